// The bitrate window: the worked example through its boxes, boxes that rewrite each other
// and come to rest, the unit and height boxes, and the saving without restoring.
#include "calculator/ui/divx.h"

#include <cmath>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using calculator::divx;

// Fixture that opens a divx window per call and types into it through simulated keys, so the
// window's text-changed handlers run as they would for a user.
class DivxWindowTest : public testsupport::ProgramFolderTest {
protected:
    // 90 minutes, one 700 Mo CD, one "128 Kbit/s Stereo" track, as the user would enter them.
    divx* openWithExample()
    {
        // The window is never deleted here; each test leaves it open, and the case loop below
        // closes each one it opens.
        auto* w = new divx();
        w->show();
        // Picking entries with findText relies on the combo boxes holding those exact labels;
        // findText returns -1 if a label is missing, which would leave the box unselected.
        w->dvx_pa[0]->setCurrentIndex(w->dvx_pa[0]->findText("128 Kbit/s Stereo"));
        w->dvx_cd[1]->setCurrentIndex(w->dvx_cd[1]->findText("700"));
        // Clearing first, then typing "90" key by key, fires one textChanged per character, so the
        // duration passes through "9" before reaching 90.
        w->dvx_dt->clear();
        QTest::keyClicks(w->dvx_dt, "90");
        return w;
    }

    static void retype(QLineEdit* box, const QString& text)
    {
        // selectAll makes the first typed character replace the whole text, so the box is never
        // empty in between and no answer is computed from an empty box.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(DivxWindowTest, WorkedExampleThroughTheBoxes)
{
    divx* w = openWithExample();
    // The duration of 90 splits as 1 h, 30 min, 0 s, since 90 = 60 + 30.
    EXPECT_EQ(w->dvx_cd[0]->currentText(), "1");  // the window opens on one medium
    EXPECT_EQ(w->dvx_fps->currentText(), "25.000 F/s (PAL/SECAM)");
    EXPECT_EQ(w->dvx_dh->text(), "1");
    EXPECT_EQ(w->dvx_dm->text(), "30");
    EXPECT_EQ(w->dvx_ds->text(), "0");
    struct Expect {
        int box;
        const char* text;
    };
    // Box 3 holds the frame count: 90 min x 60 s x 25 frames/s = 135000, matching the single range
    // 0 - 135000 checked below.
    const Expect divx3[] = {{0, "84.38"}, {1, "615.01"}, {2, "699.39"}, {3, "135000"},
                            {4, "933"},   {5, "933"},    {6, "615.01"}};
    for (const Expect& e : divx3) {
        SCOPED_TRACE(e.box);
        // dvx_r is indexed by the box number in each Expect entry.
        EXPECT_EQ(w->dvx_r[static_cast<std::size_t>(e.box)]->text(), e.text);
    }
    // The scroll bar's value tracks the bitrate in box 4, so both read 933.
    EXPECT_EQ(w->dvx_hs->value(), 933);
    ASSERT_EQ(w->dvx_sf->count(), 1);
    EXPECT_EQ(w->dvx_sf->item(0)->text(), "0 - 135000");

    // The second radio button changes boxes 1, 2, 4, 5 and 6 while the audio (box 0) and the frame
    // count (box 3) stay as they were.
    QTest::mouseClick(w->dvx[1], Qt::LeftButton);
    ASSERT_TRUE(w->dvx[1]->isChecked());
    const Expect divx45[] = {{1, "614.76"}, {2, "699.14"}, {4, "955"}, {5, "955"}, {6, "614.76"}};
    for (const Expect& e : divx45) {
        SCOPED_TRACE(e.box);
        EXPECT_EQ(w->dvx_r[static_cast<std::size_t>(e.box)]->text(), e.text);
    }

    // Two 650 Mo CDs share the frames.
    w->dvx[0]->setChecked(true);
    w->dvx_cd[1]->setCurrentIndex(w->dvx_cd[1]->findText("650"));
    w->dvx_cd[0]->setCurrentIndex(w->dvx_cd[0]->findText("2"));
    // Splitting the same 135000 frames over two media gives the two consecutive ranges checked
    // next, the first ending at 67505 and the second starting one frame later.
    EXPECT_EQ(w->dvx_r[4]->text(), "1844");
    ASSERT_EQ(w->dvx_sf->count(), 2);
    EXPECT_EQ(w->dvx_sf->item(0)->text(), "0 - 67505");
    EXPECT_EQ(w->dvx_sf->item(1)->text(), "67506 - 135000");
}

TEST_F(DivxWindowTest, FrenchLocaleShowsCommas)
{
    // Under the French locale the window both shows and reads a comma as the decimal separator.
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    divx* w = openWithExample();
    EXPECT_EQ(w->dvx_r[0]->text(), "84,38");
    EXPECT_EQ(w->dvx_r[1]->text(), "615,01");
    retype(w->dvx_dt, "90,5");
    // 90,5 minutes is 90 min 30 s, so the seconds box shows 30.
    EXPECT_EQ(w->dvx_ds->text(), "30");
}

TEST_F(DivxWindowTest, DurationBoxesComeToRest)
{
    divx* w = openWithExample();
    // The spy counts every textChanged on the duration box, so it also counts rewrites made by the
    // hour, minute and second boxes.
    QSignalSpy durationWrites(w->dvx_dt, &QLineEdit::textChanged);

    // A whole second survives the round trip through the minutes.
    retype(w->dvx_ds, "7");
    // 1 h + 30 min + 7/60 min = 90.1166..., shown to 15 significant digits.
    EXPECT_EQ(w->dvx_dt->text(), "90.1166666666667");
    EXPECT_EQ(w->dvx_ds->text(), "7");
    EXPECT_EQ(w->dvx_dm->text(), "30");

    // Seconds past a minute count in the duration; the box being typed in keeps its text.
    retype(w->dvx_ds, "75");
    // 60 + 30 + 75/60 = 91.25 minutes, and 91.25 x 60 x 25 = 136875 frames.
    EXPECT_EQ(w->dvx_dt->text(), "91.25");
    EXPECT_EQ(w->dvx_dm->text(), "30");
    EXPECT_EQ(w->dvx_ds->text(), "75");
    EXPECT_EQ(w->dvx_r[3]->text(), "136875");

    // Each keystroke wrote the duration once at most: "7", then "7" again (the selected text
    // replaced), "75".
    EXPECT_LE(durationWrites.count(), 3);

    // The duration typed writes its parts.
    retype(w->dvx_dt, "91.25");
    // Retyping the duration normalises the parts: 91.25 min becomes 1 h 31 min 15 s.
    EXPECT_EQ(w->dvx_dm->text(), "31");
    EXPECT_EQ(w->dvx_ds->text(), "15");
}

// After the worked example, each input given a text that is not a number, or a value out of
// its range, empties every answer it feeds, and keeps what was typed.
TEST_F(DivxWindowTest, RefusedInputsLeaveNoEarlierAnswer)
{
    // The first five values must keep their order: the default branch of text() uses them as dvx_r
    // indices 0 to 4.
    enum Answer { Audio, Video, Total, Frames, Bitrate, Ranges, ScrollSize, Hours, Minutes, Seconds, Duration,
                  Height, Height16, Go, Ko, Octets };
    struct Case {
        const char* what;
        QWidget* (*input)(divx*);
        const char* typed;
        std::vector<Answer> emptied;
    };
    // Each case names its input through a function, because the widgets exist only once a window
    // has been opened inside the loop.
    const auto duration = [](divx* w) -> QWidget* { return w->dvx_dt; };
    const std::vector<Answer> all = {Audio, Video, Total, Frames, Bitrate, Ranges, ScrollSize, Hours, Minutes, Seconds};
    const std::vector<Answer> fromParts = {Audio, Video, Total, Frames, Bitrate, Ranges, ScrollSize, Duration};
    const std::vector<Answer> media = {Video, Total, Bitrate, Ranges};
    const Case cases[] = {
        {"duration junk", duration, "abc", all},
        {"negative duration", duration, "-5", all},
        {"zero duration", duration, "0", all},  // a time is above 0 (frames and audio 0 stayed)
        {"hours junk", [](divx* w) -> QWidget* { return w->dvx_dh; }, "x", fromParts},
        {"minutes negative", [](divx* w) -> QWidget* { return w->dvx_dm; }, "-5", fromParts},
        {"seconds by their leading number", [](divx* w) -> QWidget* { return w->dvx_ds; }, "12s", fromParts},
        {"seconds junk", [](divx* w) -> QWidget* { return w->dvx_ds; }, "abc", fromParts},
        {"frame rate junk", [](divx* w) -> QWidget* { return w->dvx_fps; }, "abc", {Frames, Ranges}},
        {"frame rate by its leading number", [](divx* w) -> QWidget* { return w->dvx_fps; }, "25 fps", {Frames, Ranges}},
        {"frame rate 0", [](divx* w) -> QWidget* { return w->dvx_fps; }, "0", {Frames, Ranges}},
        {"audio track below 0", [](divx* w) -> QWidget* { return w->dvx_pa[0]; }, "-128", {Audio, Video, Total, Bitrate, Ranges, ScrollSize}},
        {"audio track junk", [](divx* w) -> QWidget* { return w->dvx_pa[0]; }, "abc", {Audio, Video, Total, Bitrate, Ranges}},
        {"media count junk", [](divx* w) -> QWidget* { return w->dvx_cd[0]; }, "abc", media},
        {"media count 0", [](divx* w) -> QWidget* { return w->dvx_cd[0]; }, "0", media},
        {"media size junk", [](divx* w) -> QWidget* { return w->dvx_cd[1]; }, "abc", media},
        {"width junk", [](divx* w) -> QWidget* { return w->dvx_w; }, "wide", {Height, Height16}},
        {"aspect 0", [](divx* w) -> QWidget* { return w->dvx_as; }, "0", {Height, Height16}},
        {"size junk", [](divx* w) -> QWidget* { return w->dvx_tc[1]; }, "junk", {Go, Ko, Octets}},
        {"size below 0", [](divx* w) -> QWidget* { return w->dvx_tc[1]; }, "-1", {Go, Ko, Octets}},
        {"size beyond any double", [](divx* w) -> QWidget* { return w->dvx_tc[1]; }, "1E308", {Go, Ko, Octets}},
    };
    // Maps an answer to the text it shows; Ranges reads only the first line of the range list, and
    // an empty list reads as an empty string.
    const auto text = [](divx* w, Answer a) {
        switch (a) {
        case Ranges: return w->dvx_sf->count() ? w->dvx_sf->item(0)->text() : QString();
        case ScrollSize: return w->dvx_r[6]->text();
        case Hours: return w->dvx_dh->text();
        case Minutes: return w->dvx_dm->text();
        case Seconds: return w->dvx_ds->text();
        case Duration: return w->dvx_dt->text();
        case Height: return w->dvx_h1->text();
        case Height16: return w->dvx_h2->text();
        case Go: return w->dvx_tc[0]->text();
        case Ko: return w->dvx_tc[2]->text();
        case Octets: return w->dvx_tc[3]->text();
        default: return w->dvx_r[static_cast<std::size_t>(a)]->text();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        divx* w = openWithExample();
        // Aspect, width and a size are set so that the height and unit answers exist before the
        // bad input is typed.
        w->dvx_as->setCurrentIndex(w->dvx_as->findText("1.25"));
        w->dvx_w->setCurrentIndex(w->dvx_w->findText("720"));
        QTest::keyClicks(w->dvx_tc[1], "1");
        // Precondition: each answer a case expects to be emptied must hold text first, or the
        // later check would pass without proving anything.
        for (Answer a : c.emptied)
            ASSERT_FALSE(text(w, a).isEmpty()) << "no answer to the good input: " << a;
        QWidget* input = c.input(w);
        // Editable combo boxes are typed into through their own line edit.
        auto* box = qobject_cast<QLineEdit*>(input);
        if (auto* list = qobject_cast<QComboBox*>(input))
            box = list->lineEdit();
        ASSERT_NE(box, nullptr);
        box->setFocus();
        retype(box, QString::fromLatin1(c.typed));
        // An empty typed text leaves the selection in place after retype, so a backspace is needed
        // to clear it.
        if (!*c.typed)
            QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        for (Answer a : c.emptied)
            EXPECT_EQ(text(w, a), QString()) << a;
        // Closed before the next case opens a fresh window, so each case starts from the worked
        // example alone.
        w->close();
    }
}

TEST_F(DivxWindowTest, UnitAndHeightBoxes)
{
    auto* w = new divx();
    w->show();
    // Each unit box is 1024 times the next larger one: 1 in box 0 gives 1024, 1024², then 1024³.
    QTest::keyClicks(w->dvx_tc[0], "1");
    EXPECT_EQ(w->dvx_tc[1]->text(), "1024");
    EXPECT_EQ(w->dvx_tc[2]->text(), "1048576");
    EXPECT_EQ(w->dvx_tc[3]->text(), "1073741824");
    retype(w->dvx_tc[3], "1536");
    // 1536 bytes / 1024 = 1.5, then 1.5 / 1024 = 0.00146484375, and once more 1.43...E-06.
    EXPECT_EQ(w->dvx_tc[2]->text(), "1.5");
    EXPECT_EQ(w->dvx_tc[1]->text(), "0.00146484375");
    EXPECT_EQ(w->dvx_tc[0]->text(), "1.43051147460938E-06");

    w->dvx_as->setCurrentIndex(w->dvx_as->findText("1.78 (16/9)"));
    w->dvx_w->setCurrentIndex(w->dvx_w->findText("720"));
    // 720 / 1.78 = 404.49, shown as 404; the second height box shows 400, a lower value.
    EXPECT_EQ(w->dvx_h1->text(), "404");
    EXPECT_EQ(w->dvx_h2->text(), "400");
    w->dvx_as->setEditText("1.25");
    EXPECT_EQ(w->dvx_h1->text(), "576");
    EXPECT_EQ(w->dvx_h2->text(), "576");
    w->dvx_w->setEditText("360,5");
    EXPECT_EQ(w->dvx_h1->text(), "288");
    // Typing a width leaves the list unchanged: it keeps 44 entries, the last being "32".
    EXPECT_EQ(w->dvx_w->count(), 44);
    EXPECT_EQ(w->dvx_w->itemText(43), "32");
}

// The DVD entry is what a 4.7 GB disc (10^9 bytes to the GB) holds in the window's Mo of
// 1024 x 1024 bytes, as its own unit boxes count it; a film sized for it stays on the disc.
TEST_F(DivxWindowTest, DvdEntryFitsOnTheDisc)
{
    divx* w = openWithExample();
    QTest::keyClicks(w->dvx_tc[3], "4700000000");
    // 4700000000 / 1048576 ≈ 4482.3, which the two assertions bound.
    const double discMo = w->dvx_tc[1]->text().toDouble();
    ASSERT_GT(discMo, 4482);
    ASSERT_LT(discMo, 4483);
    QComboBox* size = w->dvx_cd[1];
    const QString dvd = size->itemText(size->count() - 1);
    // The last size entry is that figure with its fraction dropped.
    EXPECT_EQ(dvd, QString::number(static_cast<int>(std::floor(discMo))));

    size->setCurrentIndex(size->count() - 1);
    // 150 minutes on the DVD entry still gives a total that is no larger than the disc's size.
    retype(w->dvx_dt, "150");
    ASSERT_FALSE(w->dvx_r[2]->text().isEmpty());
    EXPECT_LE(w->dvx_r[2]->text().toDouble(), discMo);
}

TEST_F(DivxWindowTest, SavedOnCloseButNeverRestored)
{
    divx* w = openWithExample();
    retype(w->dvx_dt, "75");
    // The off button closes the window, and closing writes the boxes under the "divx" section.
    QTest::mouseClick(w->off, Qt::LeftButton);
    EXPECT_EQ(shell::get_param("divx", "dvx_dt"), "75");
    EXPECT_FALSE(shell::get_param("divx", "dvx_r(4)").isEmpty());

    auto* again = new divx();
    again->show();
    // A new window opens on its own 90-minute example, not on the 75 that was stored.
    EXPECT_EQ(again->dvx_dt->text(), "90");  // its opening film, not the one stored
}

}  // namespace
