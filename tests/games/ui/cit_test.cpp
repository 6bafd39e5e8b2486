// The cryptogram window: the quotation file of the language, the symbols, typing, the timed
// solve and its best time, help, the picks, the history reset and the statistics.
#include "games/ui/cit.h"

#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "games/program_random.h"
#include "games/quotations.h"
#include "games/ui/game_timer.h"
#include "platform/textfile.h"
#include "shell/ui/app_state.h"
#include "support/declared_inputs_check.h"
#include "support/reference_tool.h"
#include "support/test_support.h"

namespace {

using games::cit;

// Builds one fixed-width record of the quotation file: phrase padded to 100 bytes, author to 100
// and time to 21, 221 bytes in all, so each field must already fit its width once converted.
std::string record(const std::string& phrase, const std::string& author, const std::string& time)
{
    auto pad = [](std::string s, std::size_t w) { return s + std::string(w - s.size(), ' '); };
    // The fields are converted to CP1252 before padding, so the width counts CP1252 bytes: "Petit
    // à petit." is 14 bytes here (15 in UTF-8) and gets 86 spaces.
    return pad(platform::utf8ToCp1252(phrase), 100) + pad(platform::utf8ToCp1252(author), 100) + pad(time, 21);
}

// The window's clock is a lambda that reads m_now, so each test moves time by changing m_now and
// firing the timers by hand.
class CitWindow : public testsupport::ProgramFolderTest {
protected:
    void writeFile(int language, const std::string& bytes)
    {
        // Written in binary so the records land byte for byte, with no newline translation.
        std::ofstream(file(QString("cit%1.txt").arg(language)).toStdString(), std::ios::binary) << bytes;
    }
    cit* open()
    {
        auto* w = new cit([this] { return m_now; });
        w->show();
        w->activateWindow();
        // The keyboard and focus checks need the window to be active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    games::QuotationFile quotations(int language = 0)
    {
        // Reads the file from disk, apart from the window, to see what the window actually saved.
        return games::QuotationFile(file(QString("cit%1.txt").arg(language)).toStdString());
    }
    void solve(cit* w)
    {
        // Window cells are numbered from 1 and cells() from 0; cells already right are skipped, so
        // the solve goes on from what was typed before.
        for (int i = 1; i <= w->game().size(); ++i) {
            const auto& cell = w->game().cells()[static_cast<std::size_t>(i - 1)];
            if (cell.letter && cell.typed != cell.ch)
                w->typeKey(i, QChar(cell.ch).toLower());
        }
    }
    std::string bytes(int language = 0)
    {
        std::ifstream in(file(QString("cit%1.txt").arg(language)).toStdString(), std::ios::binary);
        // The whole file, raw, so a failed save can be checked to have changed no byte.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A subfolder of the test's folder that refuses new files, made the program folder.
    QString lockFolder()
    {
        // Kept so TearDown knows a locked folder exists and can give write permission back.
        m_base = folder();
        const QString locked = m_base + "locked";
        EXPECT_TRUE(QDir().mkdir(locked));
        // The window then reads and creates its cit files inside the locked folder.
        shell::set_app_path(locked);
        return locked;
    }
    // Read and enter only: no file can be created in, or removed from, the folder.
    void lock(const QString& locked) { ::chmod(QFile::encodeName(locked).constData(), 0555); }
    void TearDown() override
    {
        if (!m_base.isEmpty())
            ::chmod(QFile::encodeName(m_base + "locked").constData(), 0755);
        testsupport::ProgramFolderTest::TearDown();
    }
    // Every recorded message whose text contains the given name, such as a file name.
    QStringList toldAbout(const QString& name) const { return testsupport::recorded().messages.filter(name); }
    QDateTime m_now = QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0));
    QString m_base;
};

TEST(CitSymbols, TwentySixDistinctSymbolsDrawnByDejaVuSans)
{
    // Draws each symbol with the font the window is expected to find on a usual Linux system; the
    // test is skipped when that font is not installed.
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    SKIP_IF_ABSENT(reftool::absentFile(path.toStdString(), "fonts-dejavu-core"));
    QRawFont font(path, 18);
    ASSERT_TRUE(font.isValid());
    QSet<QString> seen;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString symbol = games::cit_symbol(c);
        ASSERT_EQ(symbol.size(), 1);
        EXPECT_TRUE(font.supportsCharacter(symbol.at(0))) << c;
        seen.insert(symbol);
    }
    EXPECT_EQ(seen.size(), 26);
    EXPECT_TRUE(games::cit_symbol('a').isEmpty());
}

TEST_F(CitWindow, SolvingIsTimedFromTheFirstLetterAndKeepsTheBest)
{
    // An empty time field: the quotation has no best time yet.
    writeFile(0, record("J'ai dit.", "Auteur", ""));
    cit* w = open();
    // One record in the file: t counts the quotations, rt those with a stored time.
    EXPECT_EQ(w->record(), 1);
    EXPECT_EQ(w->t->text(), "1");
    EXPECT_EQ(w->rt->text(), "0");
    EXPECT_EQ(w->auteur->text(), "Auteur");
    // "J'ai dit." has 9 characters, so 9 cells, one for each letter, space and punctuation mark.
    ASSERT_EQ(w->game().size(), 9);
    EXPECT_EQ(w->game().quotation(), "J'AI DIT.");
    // Letters are shown as symbols, other characters as they are.
    EXPECT_EQ(w->c[1]->text(), games::cit_symbol(w->game().cells()[0].caption));
    EXPECT_EQ(w->c[2]->text(), "'");
    EXPECT_FALSE(w->l[2]->isEnabled());
    EXPECT_TRUE(w->l[1]->hasFocus());
    // With Check1 checked, the letters are shown as their own characters instead of symbols.
    QTest::mouseClick(w->Check1, Qt::LeftButton);
    EXPECT_EQ(w->c[1]->text(), QString(QChar(w->game().cells()[0].caption)));

    // The clock holds at zero while every box is empty.
    m_now = m_now.addSecs(30);
    w->tm1->fire();
    // 30 seconds have passed, but no box holds a letter yet, so they are not counted.
    EXPECT_EQ(w->s->text(), "00:00:00");
    QTest::keyClick(w->l[1], Qt::Key_J);
    EXPECT_EQ(w->l[1]->text(), "J");
    // Box 2 holds the apostrophe and is disabled, so focus jumps to box 3.
    EXPECT_TRUE(w->l[3]->hasFocus());  // the next letter box
    QTest::keyClick(w->l[3], Qt::Key_5);  // not a letter: nothing
    EXPECT_TRUE(w->l[3]->text().isEmpty());
    m_now = m_now.addSecs(75);
    w->tm1->fire();
    // 75 seconds after the first letter; the 30 seconds before it are left out.
    EXPECT_EQ(w->s->text(), "00:01:15");
    solve(w);
    EXPECT_TRUE(w->flashing());
    EXPECT_FALSE(w->tm1->isRunning());
    const auto best = games::best_time(*quotations().read(1));
    ASSERT_TRUE(best);
    // The best time is kept as a fraction of a day: 75 s is 75 / 86400.
    EXPECT_NEAR(*best, 75.0 / 86400, 1e-9);
    EXPECT_EQ(w->rt->text(), "1");
    EXPECT_EQ(w->tm->text(), "00:01:15");
    EXPECT_TRUE(w->ms->text().isEmpty());  // the best it had when picked
    EXPECT_TRUE(w->Command2[0]->hasFocus());
    // 202 ticks of the last GameTimer created are enough to end the flashing.
    for (int k = 0; k < 202; ++k)
        w->findChildren<games::GameTimer*>().last()->fire();
    EXPECT_FALSE(w->flashing());

    // Again, in exactly the stored time: the stored best stays as written.
    ASSERT_TRUE(quotations().write_time(1, "5E-01"));
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(w->ms->text(), "12:00:00");
    w->typeKey(1, 'j');
    // Exactly 12 hours, equal to the stored best and not below it, so the record keeps its text as
    // written.
    m_now = m_now.addSecs(12 * 3600);
    solve(w);
    EXPECT_EQ(quotations().read(1)->meilleur_temps, "5E-01");
    // Help alone is timed from the first help.
    w->pick(0);
    m_now = m_now.addSecs(500);
    w->tm1->fire();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    m_now = m_now.addSecs(10);
    // One help plus five more solve it, and only the 10 seconds since the first help are stored.
    for (int k = 0; k < 5; ++k)
        QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(w->game().solved());
    EXPECT_NEAR(*games::best_time(*quotations().read(1)), 10.0 / 86400, 1e-9);

    // A letter cell of a new pick takes and refuses as declared (the program-wide check
    // cannot reach a cell past the quotation).
    w->pick(0);
    const QStringList faults = inputcheck::checkShownInputs(w, {w->l[1]});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CitWindow, PicksAndTheAuthorFilter)
{
    // Times use a decimal comma: half a day and a quarter of a day.
    writeFile(0, record("Qui vivra verra.", "", "0,5") + record("Petit à petit.", "", "0,25"));
    cit* w = open();
    EXPECT_TRUE(w->record() == 1 || w->record() == 2);
    // The slowest is record 1, 0.5 day, shown as 12:00:00.
    QTest::mouseClick(w->Command2[1], Qt::LeftButton);  // the slowest
    EXPECT_EQ(w->record(), 1);
    EXPECT_EQ(w->ms->text(), "12:00:00");
    EXPECT_EQ(w->rt->text(), "2");
    // 09:00:00 equals the mean of the two stored times, (12 h + 6 h) / 2.
    EXPECT_EQ(w->tm->text(), "09:00:00");
    // No quotation has an author: the pick shows nothing and reads no record.
    w->Check2->setChecked(true);
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    // Record 0 means no quotation is picked.
    EXPECT_EQ(w->record(), 0);
    EXPECT_EQ(w->game().size(), 0);
    EXPECT_TRUE(w->n->text().isEmpty());
    for (int i = 1; i <= cit::kCells; ++i)
        EXPECT_FALSE(w->l[i]->isVisible());
    // The slowest pick unchecks the filter.
    QTest::mouseClick(w->Command2[1], Qt::LeftButton);
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->record(), 1);
}

TEST_F(CitWindow, MessagesHistoryResetAndLanguageFile)
{
    writeFile(0, record("Un.", "A", "0,5") + record("Deux.", "B", "0,1"));
    writeFile(1, record("One.", "C", ""));
    cit* w = open();
    // Command3 tells the solution as a message.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_EQ(testsupport::recorded().messages.last(), QString::fromStdString(w->game().quotation()));

    // The confirmation is refused first, so both stored times stay.
    testsupport::recorded().answers = {false};
    QTest::mouseClick(w->razh, Qt::LeftButton);
    EXPECT_EQ(testsupport::recorded().messages.last(), "Effacer tout l'historique des temps joués ?");
    EXPECT_EQ(quotations().stats().solved, 2);
    testsupport::recorded().answers = {true};
    QTest::mouseClick(w->razh, Qt::LeftButton);
    EXPECT_EQ(quotations().stats().solved, 0);
    EXPECT_EQ(w->rt->text(), "0");
    delete w;

    // Language 1 reads cit1.txt instead of cit0.txt.
    shell::set_langue(1);
    w = open();
    EXPECT_EQ(w->game().quotation(), "ONE.");
    delete w;

    // A language without a file gets an empty one and shows nothing.
    shell::set_langue(4);
    w = open();
    EXPECT_TRUE(QFile::exists(file("cit4.txt")));
    EXPECT_EQ(w->t->text(), "0");
    EXPECT_EQ(w->game().size(), 0);
}

TEST_F(CitWindow, LongQuotationsWrapAndTheWindowGrows)
{
    const std::string phrase = "Quand on n'a pas ce que l'on aime, il faut aimer ce que l'on a, dit-il encore et encore.";
    writeFile(0, record(phrase, "X", ""));
    cit* w = open();
    // The phrase is plain ASCII, so its byte count is also its character count.
    ASSERT_EQ(w->game().size(), static_cast<int>(phrase.size()));
    const int lines = w->game().cells().back().line;
    EXPECT_GE(lines, 2);
    // Every box lies inside the window.
    for (int i = 1; i <= w->game().size(); ++i) {
        // The box's rectangle in window coordinates, compared with the window's own.
        const QRect r(w->l[i]->mapTo(w, QPoint(0, 0)), w->l[i]->size());
        EXPECT_TRUE(w->rect().contains(r)) << i;
    }
}

// Saves that fail are told, once, and leave the file as it was.
TEST_F(CitWindow, QuotationFileThatCannotBeCreatedIsTold)
{
    // The folder is locked before any file exists, so the empty file cannot be created.
    lock(lockFolder());
    {
        testsupport::AsOrdinaryUser user(m_base);
        // Two openings, yet the failure must be told only once.
        for (int opening = 0; opening < 2; ++opening) {
            cit* w = open();
            EXPECT_EQ(w->t->text(), "0");
            EXPECT_EQ(w->game().size(), 0);
            delete w;
        }
    }
    EXPECT_FALSE(QFile::exists(file("cit0.txt")));
    const QStringList told = toldAbout("cit0.txt");
    ASSERT_EQ(told.size(), 1) << testsupport::recorded().messages.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith("Ce fichier n'a pas pu être écrit :"));
}

TEST_F(CitWindow, BestTimeThatCannotBeWrittenIsToldOnce)
{
    writeFile(0, record("Ab.", "X", ""));
    ::chmod(QFile::encodeName(file("cit0.txt")).constData(), 0444);
    const std::string before = bytes();
    cit* w = open();
    for (int round = 0; round < 2; ++round) {
        w->pick(0);
        m_now = m_now.addSecs(40);
        solve(w);
        EXPECT_TRUE(w->game().solved());
        EXPECT_TRUE(w->flashing());
    }
    EXPECT_EQ(bytes(), before);
    // No time was saved, so the count of solved quotations stays at 0.
    EXPECT_EQ(w->rt->text(), "0");
    const QStringList told = toldAbout("cit0.txt");
    ASSERT_EQ(told.size(), 1) << testsupport::recorded().messages.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith("Ce fichier n'a pas pu être écrit :"));
}

TEST_F(CitWindow, HistoryResetThatCannotBeWrittenSaysNothingWasCleared)
{
    const QString locked = lockFolder();
    // The file is written before the folder is locked, so it can be read at opening.
    writeFile(0, record("Un.", "A", "0,5") + record("Deux.", "B", "0,1"));
    const std::string before = bytes();
    lock(locked);
    testsupport::AsOrdinaryUser user(m_base);
    cit* w = open();
    testsupport::recorded().answers = {true};
    QTest::mouseClick(w->razh, Qt::LeftButton);
    EXPECT_EQ(bytes(), before);
    // Nothing was cleared, so both solved quotations are still counted.
    EXPECT_EQ(w->rt->text(), "2");
    const QStringList told = toldAbout("cit0.txt");
    ASSERT_EQ(told.size(), 1) << testsupport::recorded().messages.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith("L'historique des temps n'a pas été effacé.")) << told[0].toStdString();
}

// In every language the captions keep the window's font, fit their control and lie inside
// the window.
TEST_F(CitWindow, CaptionsKeepTheirSizeInEveryLanguage)
{
    // The shipped translation table, copied into the program folder where the program reads it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/translate.txt"), file("translate.txt")));
    struct French {
        // Puts the program back in French at the end of scope, even when an assertion leaves the
        // loop early.
        ~French() { shell::set_langue(0); }
    } back;
    for (int language = 0; language < 11; ++language) {
        shell::set_langue(language);
        ASSERT_TRUE(shell::read_translations());
        cit* w = open();
        QApplication::processEvents();
        if (language > 0) {  // the window is translated
            EXPECT_NE(w->Command2[1]->text(), "Rejouer le plus mauvais score") << language;
        }
        QStringList wrong;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Hidden widgets and those tagged "non" are not checked.
            if (!c->isVisibleTo(w) || c->property("tag").toString() == "non")
                continue;
            QString text;
            int room = 0;
            if (auto* label = qobject_cast<QLabel*>(c)) {
                text = label->text();
                room = label->contentsRect().width();
            } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                text = button->text();
                QStyleOptionButton opt;
                opt.initFrom(button);
                opt.text = text;
                const auto element = qobject_cast<QCheckBox*>(c) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
                // The room is the style's contents rectangle for the button or check box, without
                // frame or indicator.
                room = button->style()->subElementRect(element, &opt, button).width();
            } else {
                continue;
            }
            const QString where = QStringLiteral("\"%1\"").arg(text);
            if (c->font().pointSizeF() != w->font().pointSizeF())
                wrong << where + " shrunk";
            if (QFontMetrics(c->font()).horizontalAdvance(text) > room)
                wrong << where + " cut";
            if (!w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())))
                wrong << where + " outside the window";
        }
        EXPECT_TRUE(wrong.isEmpty()) << "language " << language << ": " << wrong.join(", ").toStdString();
        // Closed rather than deleted; each language opens a new window.
        w->close();
    }
}

}  // namespace
