// The translation editor over a "translate.txt" in a fresh program folder.
#include "shell/ui/ztrad.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/textfile.h"
#include "shell/ui/app_state.h"
#include "support/contrast.h"
#include "support/test_support.h"

namespace {

class ZtradTest : public testsupport::ProgramFolderTest {
protected:
    void writeFile(const std::vector<std::string>& lines)
    {
        ASSERT_TRUE(platform::writeTextLines(file("translate.txt").toStdString(), lines));
    }
    // An unreadable file gives a one-line marker, so comparisons fail instead of matching an empty
    // list.
    std::vector<std::string> fileLines()
    {
        return platform::readTextLines(file("translate.txt").toStdString()).value_or(std::vector<std::string>{"<unreadable>"});
    }
    QByteArray fileBytes()
    {
        QFile f(file("translate.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Picks language `position` of the list `l` as a user would.
    static void choose(shell::ztrad& w, int position)
    {
        // Setting the index by code does not emit activated, so the signal is emitted by hand, as
        // a user's choice would emit it.
        w.l->setCurrentIndex(position);
        emit w.l->activated(position);
    }
    static std::vector<std::string> sample()
    {
        return {"Français\tEnglish\tDeutsch", "Fichier\tFile\tDatei", "Quitter\tQuit\tBeenden", "Aide\tHelp\tHilfe"};
    }
};

// 3500 rows by 13 columns, with a non-ASCII character in every row. Opening the editor and leaving
// with OFF, with no edit made, must give back the very same bytes.
TEST_F(ZtradTest, LargeFileRoundTripsByteForByte)
{
    std::vector<std::string> lines{"Français"};
    for (int lang = 1; lang <= 12; ++lang)
        lines[0] += "\tLangue " + std::to_string(lang);
    for (int r = 0; r < 3500; ++r) {
        std::string line = "Texte é " + std::to_string(r);
        for (int lang = 1; lang <= 12; ++lang)
            line += "\tT" + std::to_string(lang) + "-" + std::to_string(r);
        lines.push_back(line);
    }
    writeFile(lines);
    const QByteArray before = fileBytes();
    auto* w = new shell::ztrad;
    w->show();
    // The chooser lists the 12 translation columns but not the French one, and l1 lists the rows
    // without the header.
    EXPECT_EQ(w->l->count(), 12);
    EXPECT_EQ(w->l1->count(), 3500);
    w->Command4->click();  // "OFF"
    EXPECT_EQ(fileBytes(), before);
}

// Position 1 in l is the file's third column, German: l starts at the first translation column,
// since French is not listed. OK then fills l2 with that column's three rows.
TEST_F(ZtradTest, OkListsTheChosenColumn)
{
    writeFile(sample());
    shell::ztrad w;
    w.show();
    EXPECT_EQ(w.pth->text(), QDir::toNativeSeparators(file("translate.txt")));
    choose(w, 1);
    w.Command2->click();
    ASSERT_EQ(w.l2->count(), 3);
    EXPECT_EQ(w.l2->item(0)->text(), "Datei");
    EXPECT_EQ(w.l2->item(2)->text(), "Hilfe");
}

// Before a language is chosen, OK lists nothing and Command1 changes nothing, although a click on
// a row still shows its French text.
TEST_F(ZtradTest, NothingHappensBeforeALanguageIsChosen)
{
    writeFile(sample());
    auto* w = new shell::ztrad;
    w->show();
    w->Command2->click();
    EXPECT_EQ(w->l2->count(), 0);
    QTest::mouseClick(w->l1->viewport(), Qt::LeftButton, {}, w->l1->visualItemRect(w->l1->item(0)).center());
    EXPECT_EQ(w->t1->toPlainText(), "Fichier");
    w->t2->setPlainText("Registre");
    w->Command1->click();
    w->Command4->click();
    EXPECT_EQ(fileLines(), sample());
}

// The French text, in a box the user cannot type in, still reads on its background: in the
// box's own pixels, its darkest ink against the colour most of the box shows.
TEST_F(ZtradTest, TheFrenchTextReadsThoughItCannotBeEdited)
{
    writeFile(sample());
    auto* w = new shell::ztrad;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->l1->viewport(), Qt::LeftButton, {}, w->l1->visualItemRect(w->l1->item(0)).center());
    ASSERT_EQ(w->t1->toPlainText(), "Fichier");
    ASSERT_FALSE(w->t1->isEnabled());
    const QImage shot = w->t1->viewport()->grab().toImage();
    QHash<QRgb, int> seen;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++seen[shot.pixel(x, y) | 0xFF000000u];
    // The background is the colour that most pixels have.
    QRgb back = 0;
    for (auto it = seen.begin(); it != seen.end(); ++it)
        if (it.value() > seen.value(back))
            back = it.key();
    // Starts at 1, the contrast of a colour with itself. The best contrast of any colour seen
    // against the background must reach 4.5.
    double best = 1;
    for (auto it = seen.begin(); it != seen.end(); ++it)
        best = std::max(best, testsupport::contrast(QColor::fromRgb(back), QColor::fromRgb(it.key())));
    EXPECT_GE(best, 4.5);
}

// A click on a row of l2 also selects that row in l1. A tab or newline typed in the translation
// becomes a space, since either would break the file's tab-separated lines. Only the chosen column
// of that row changes in the file.
TEST_F(ZtradTest, CorrectingARowChangesItInPlace)
{
    writeFile(sample());
    auto* w = new shell::ztrad;
    w->show();
    choose(*w, 0);
    w->Command2->click();
    QTest::mouseClick(w->l2->viewport(), Qt::LeftButton, {}, w->l2->visualItemRect(w->l2->item(0)).center());
    EXPECT_EQ(w->t1->toPlainText(), "Fichier");
    EXPECT_EQ(w->t2->toPlainText(), "File");
    EXPECT_EQ(w->l1->currentRow(), 0);
    w->t2->setPlainText("File\tmenu\nopen");
    w->Command1->click();
    EXPECT_EQ(w->l2->item(0)->text(), "File menu open");
    EXPECT_EQ(w->l1->count(), 3);
    w->Command4->click();
    auto expected = sample();
    expected[1] = "Fichier\tFile menu open\tDatei";
    EXPECT_EQ(fileLines(), expected);
}

// "Aide" exists already, so its German is changed in place. Surrounding spaces are trimmed, a
// blank translation adds no row, and CR LF in the French becomes one space. A new row leaves the
// other columns empty, so three rows plus two new ones make five.
TEST_F(ZtradTest, AddAppendsNewPairsOrUpdatesKnownOnes)
{
    writeFile(sample());
    auto* w = new shell::ztrad;
    w->show();
    choose(*w, 1);
    w->Command2->click();
    const struct {
        const char* french;
        const char* translation;
    } typed[] = {{"Aide", "Hilfe!"}, {" Nouveau ", " Neu "}, {"Vide", "   "}, {"Deux\r\nlignes", "Zwei\tZeilen"}};
    for (const auto& t : typed) {
        // Add (Command3) makes t1 editable for the French text, and Command1 makes it read-only
        // again.
        w->Command3->click();  // "Add"
        EXPECT_TRUE(w->t1->isEnabled());
        w->t1->setPlainText(t.french);
        w->t2->setPlainText(t.translation);
        w->Command1->click();
        EXPECT_FALSE(w->t1->isEnabled());
    }
    EXPECT_EQ(w->l1->count(), 5);
    EXPECT_EQ(w->l2->count(), 5);
    w->Command4->click();
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"Français\tEnglish\tDeutsch", "Fichier\tFile\tDatei",
                                                     "Quitter\tQuit\tBeenden", "Aide\tHelp\tHilfe!",
                                                     "Nouveau\t\tNeu", "Deux lignes\t\tZwei Zeilen"}));  // the box keeps CR LF as one break
}

// Without translate.txt, the chooser holds one empty language column, and OFF writes only the
// header line: Français, a tab, then CR LF.
TEST_F(ZtradTest, MissingFileGivesAHeaderOnlyFile)
{
    auto* w = new shell::ztrad;
    w->show();
    EXPECT_EQ(w->l->count(), 1);
    w->Command4->click();
    EXPECT_EQ(fileBytes(), QByteArray("Fran\xc3\xa7" "ais\t\r\n"));
}

// Leaving with OFF reloads the translations. A row added in this session translates at once under
// des_trad 1, and the rows that were there before still translate.
TEST_F(ZtradTest, ClosingReloadsTheTranslationTable)
{
    writeFile(sample());
    shell::set_param("init", "des_trad", 1);
    auto* w = new shell::ztrad;
    w->show();
    choose(*w, 0);
    w->Command2->click();
    w->Command3->click();
    w->t1->setPlainText("Annuler");
    w->t2->setPlainText("Cancel");
    w->Command1->click();
    w->Command4->click();
    EXPECT_EQ(shell::langue(), 1);
    EXPECT_EQ(shell::traduit("Annuler"), "Cancel");
    EXPECT_EQ(shell::traduit("Quitter"), "Quit");
}

}  // namespace
