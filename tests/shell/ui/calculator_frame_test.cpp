// The main window's frame: top pages, sizes, skins, colours, sound, help, OFF, language.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/forms.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using shell::Calculator;

// The colours come from platform::toQColor, so every comparison uses the same integer-to-colour
// rule as the code under test.
const QColor kOrange = platform::toQColor(33023);
const QColor kDarkBlue = platform::toQColor(12582912);
const QColor kPaleYellow = platform::toQColor(12648447);

// A tool window with one text box and one list.
class BoxWindow : public shell::ToolWindow {
public:
    // The box and list get object names because stored parameter lines identify a widget by its
    // window name and object name, as in "boxwin\tx1\tstill open".
    BoxWindow() : ToolWindow(QStringLiteral("boxwin"), QStringLiteral("Boîte")), box(new QLineEdit(this)), list(new QComboBox(this))
    {
        box->setObjectName("x1");
        list->setObjectName("c1");
        list->move(0, 30);
    }
    QLineEdit* box;
    QComboBox* list;
};

// A keypad stand-in that other tests do not see.
bool g_withReadout = false;

// Each test runs inside the program folder set up by ProgramFolderTest; file() and folder() give
// paths in it, such as param_calc.txt.
class CalculatorFrame : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Startup hooks are reset before "boxwin" is registered, and again in TearDown, so that
        // hooks set by one test do not reach the next.
        shell::reset_startup_hooks();
        shell::register_window("boxwin", [] { return new BoxWindow; });
        // An empty colour-dialog function clears any answer function a previous test installed.
        Calculator::set_colour_dialog({});
    }
    void TearDown() override
    {
        // The part added in LanguageSwitchReloadsWithStoredBoxes stays added for the rest of the
        // run. Clearing this flag is what keeps it from adding a readout box to later windows.
        g_withReadout = false;
        Calculator::set_colour_dialog({});
        shell::reset_startup_hooks();
        ProgramFolderTest::TearDown();
    }
    // Creates and shows a Calculator with no parent widget.
    static Calculator* shown()
    {
        auto* c = new Calculator;
        c->show();
        return c;
    }
};

// Returns the file's text read as UTF-8, or an empty string when the file cannot be opened, so a
// missing param_calc.txt makes the contains() checks fail.
QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// After a click on bpage[0], bpage[2] reads "Page 4". Clicking it then shows page 2 only, paints
// only its own button with kOrange, and stores 2 under init/bpage.
TEST_F(CalculatorFrame, PageFourShowsPageTwoAndIsStored)
{
    Calculator* c = shown();
    QTest::mouseClick(c->bpage[0], Qt::LeftButton);
    ASSERT_EQ(c->bpage[2]->text(), "Page 4");
    QTest::mouseClick(c->bpage[2], Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c->page(i)->isVisibleTo(c), i == 2);
        EXPECT_EQ(c->bpage[i]->palette().color(QPalette::Button) == kOrange, i == 2);
    }
    EXPECT_EQ(shell::get_param("init", "bpage"), "2");
    EXPECT_EQ(c->top_page(), 2);
    // Left to right the buttons read Page 1, Page 2, Page 3, Page 4.
    EXPECT_LT(c->bpage[1]->x(), c->bpage[3]->x());
    // bpage[3] lies left of bpage[2], so the array index is not the order on screen.
    EXPECT_LT(c->bpage[3]->x(), c->bpage[2]->x());
}

// The page number stored under init/bpage picks the visible page when the window is built.
TEST_F(CalculatorFrame, StoredTopPageComesBackAtLoad)
{
    shell::set_param("init", "bpage", 1);
    Calculator* c = shown();
    EXPECT_TRUE(c->page(1)->isVisibleTo(c));
    EXPECT_FALSE(c->page(2)->isVisibleTo(c));
}

// A label tagged "Non" keeps its own red text through every skin, while an untagged label on page
// 15 takes the skin's ink: kDarkBlue for skins 0 and 1, kPaleYellow for 2 and 3. The cases
// alternate between the two inks, so each click really changes the colour.
TEST_F(CalculatorFrame, SkinsColourLabelsNotTaggedNon)
{
    Calculator* c = shown();
    auto* plain = new QLabel("plain", c->page(15));
    auto* kept = new QLabel("kept", c->page(15));
    kept->setProperty("tag", "Non");
    QPalette red = kept->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    kept->setPalette(red);
    struct Case {
        int skin;
        QColor ink;
    };
    const Case cases[] = {{0, kDarkBlue}, {2, kPaleYellow}, {1, kDarkBlue}, {3, kPaleYellow}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.skin);
        QTest::mouseClick(c->look[k.skin], Qt::LeftButton);
        EXPECT_EQ(c->skin(), k.skin);
        EXPECT_EQ(shell::get_param_int("init", "kk", -1), k.skin);
        EXPECT_EQ(plain->palette().color(QPalette::WindowText), k.ink);
        EXPECT_EQ(kept->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Only one launcher page shows after a skin change.
        EXPECT_NE(c->page(28)->isVisibleTo(c), c->page(31)->isVisibleTo(c));
        EXPECT_FALSE(c->page(26)->isVisibleTo(c));
    }
}

// A stored skin number of 7 lies outside the four look buttons and loads as skin 2.
TEST_F(CalculatorFrame, SkinOutOfRangeIsSkinTwo)
{
    shell::set_param("init", "kk", 7);
    Calculator* c = shown();
    EXPECT_EQ(c->skin(), 2);
}

// Command25 replaces the stored text and list colours with fixed defaults, writes them to
// init/sclrt and init/sclrl, and updates the eclrt and eclrl samples. A window opened afterwards
// paints its text box with the first colour and its list with the second.
TEST_F(CalculatorFrame, DefaultColoursReachTheNextWindowOpened)
{
    shell::set_param("init", "sclrt", 255);
    shell::set_param("init", "sclrl", 65280);
    Calculator* c = shown();
    EXPECT_EQ(c->eclrt->palette().color(QPalette::Window), platform::toQColor(255));
    QTest::mouseClick(c->Command25, Qt::LeftButton);
    EXPECT_EQ(shell::get_param_int("init", "sclrt", 0), 14942206);
    EXPECT_EQ(shell::get_param_int("init", "sclrl", 0), 12640511);
    EXPECT_EQ(c->eclrt->palette().color(QPalette::Window), platform::toQColor(14942206));
    EXPECT_EQ(c->eclrl->palette().color(QPalette::Window), platform::toQColor(12640511));
    auto* w = static_cast<BoxWindow*>(shell::show_window("boxwin"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->box->palette().color(QPalette::Base), platform::toQColor(14942206));
    EXPECT_EQ(w->list->palette().color(QPalette::Base), platform::toQColor(12640511));
}

// The colour dialog is replaced by a function that records the colour offered and returns answer.
// Command19 asks for the text colour, Command28 for the list colour, and only Command23 stores the
// pending choice.
TEST_F(CalculatorFrame, ColourDialogChoiceIsStoredByOkAndCancelChangesNothing)
{
    Calculator* c = shown();
    std::optional<QColor> answer = QColor(10, 20, 30);
    QColor offered;
    Calculator::set_colour_dialog([&](QWidget*, const QColor& initial) {
        offered = initial;
        return answer;
    });
    QTest::mouseClick(c->Command19, Qt::LeftButton);
    EXPECT_EQ(offered, platform::toQColor(14942206));
    EXPECT_FALSE(shell::params().find("init", "sclrt")) << "nothing stored before Ok";
    QTest::mouseClick(c->Command23, Qt::LeftButton);
    EXPECT_EQ(shell::get_param_int("init", "sclrt", 0), static_cast<int>(platform::vbRgb(10, 20, 30)));

    // With no answer the dialog counts as cancelled, so Ok leaves init/sclrl and couleur_listes()
    // at their default value.
    answer.reset();  // cancelled
    QTest::mouseClick(c->Command28, Qt::LeftButton);
    QTest::mouseClick(c->Command23, Qt::LeftButton);
    EXPECT_EQ(shell::get_param_int("init", "sclrl", 0), 12640511);
    EXPECT_EQ(c->couleur_listes(), platform::toQColor(12640511));
}

// Command5 toggles between the compact and expanded sizes, and the window's x position stays at
// calc_left() across both switches.
TEST_F(CalculatorFrame, SizeSwitchKeepsTheLeftEdge)
{
    Calculator* c = shown();
    EXPECT_FALSE(c->expanded());
    EXPECT_EQ(c->size(), QSize(213, 387));  // 3200 x 5800 twips
    const int left = c->x();
    EXPECT_EQ(left, c->calc_left());
    QTest::mouseClick(c->Command5, Qt::LeftButton);
    EXPECT_TRUE(c->expanded());
    EXPECT_EQ(c->size(), QSize(803, 547));  // 12050 x 8200 twips
    EXPECT_EQ(c->x(), left);
    QTest::mouseClick(c->Command5, Qt::LeftButton);
    EXPECT_FALSE(c->expanded());
    EXPECT_EQ(c->size(), QSize(213, 387));
    EXPECT_EQ(c->x(), left);
    // The compact window shows the keypad area and nothing of the pages.
    const QRect client = c->rect();
    EXPECT_TRUE(client.contains(c->keypadArea()->geometry()));
    EXPECT_FALSE(client.intersects(c->page(c->top_page())->geometry()));
    EXPECT_FALSE(client.intersects(c->page(4)->geometry()));
}

// os flips son_actif() and changes init/os in the parameters at once, while param_calc.txt itself
// stays unwritten.
TEST_F(CalculatorFrame, SoundButtonStoresTheFlagAtOnce)
{
    shell::set_param("init", "os", 1);
    Calculator* c = shown();
    EXPECT_TRUE(shell::son_actif());
    QTest::mouseClick(c->os, Qt::LeftButton);
    EXPECT_FALSE(shell::son_actif());
    EXPECT_EQ(shell::get_param("init", "os"), "0");
    QTest::mouseClick(c->os, Qt::LeftButton);
    EXPECT_TRUE(shell::son_actif());
    EXPECT_EQ(shell::get_param("init", "os"), "1");
    EXPECT_FALSE(QFile::exists(file("param_calc.txt"))) << "written only at the end of the run";
}

// The help button opens help/help_N.htm in the program folder, where N is the language number
// stored under init/des_trad; testsupport records the path opened.
TEST_F(CalculatorFrame, HelpOpensThePageOfTheLanguage)
{
    shell::set_param("init", "des_trad", 3);
    Calculator* c = shown();
    QTest::mouseClick(c->hclc, Qt::LeftButton);
    ASSERT_EQ(testsupport::recorded().opened.size(), 1);
    EXPECT_EQ(testsupport::recorded().opened.first(), folder() + "help/help_3.htm");
}

// The title gains " - 1.0.0" only at the expanded size.
TEST_F(CalculatorFrame, CaptionIsTitleAndVersionWhenExpanded)
{
    Calculator* c = shown();
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Boîte à outils"));  // the compact frame's room
    c->switch_size();
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Boîte à outils - 1.0.0"));
    EXPECT_EQ(c->objectName(), "Calculator");
}

// Command59 opens the "ztrad" editor, Command29 opens the "zliens1" links window, and fp reopens
// "zliens1" after it was closed. Placeholders and shell windows are registered first so that
// open_window can find them.
TEST_F(CalculatorFrame, FrameButtonsOpenTheTranslationEditorAndTheLinksWindow)
{
    shell::register_placeholders();
    shell::register_shell_windows();
    Calculator* c = shown();
    c->switch_size();
    QTest::mouseClick(c->Command59, Qt::LeftButton);
    ASSERT_NE(shell::open_window("ztrad"), nullptr);
    EXPECT_EQ(shell::open_window("ztrad")->windowTitle(), "Traduction");
    QTest::mouseClick(c->Command29, Qt::LeftButton);
    shell::ToolWindow* links = shell::open_window("zliens1");
    ASSERT_NE(links, nullptr);
    links->close();
    // Sending the posted DeferredDelete events destroys the closed window, so open_window no
    // longer reports it before fp is clicked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(shell::open_window("zliens1"), nullptr);
    QTest::mouseClick(c->fp, Qt::LeftButton);
    EXPECT_NE(shell::open_window("zliens1"), nullptr);
}

// OFF stores each named box of the main window and of open tool windows as "window TAB box TAB
// text" lines ending in CR LF, then writes them to param_calc.txt.
TEST_F(CalculatorFrame, OffStoresMainAndOpenWindowsBeforeWriting)
{
    Calculator* c = shown();
    auto* readout = new QLineEdit(c->keypadArea());
    readout->setObjectName("readout");
    readout->setText("42");
    auto* w = static_cast<BoxWindow*>(shell::show_window("boxwin"));
    w->box->setText("still open");
    QTest::mouseClick(c->off, Qt::LeftButton);
    const QString text = fileText(file("param_calc.txt"));
    EXPECT_TRUE(text.contains("Calculator\treadout\t42\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("boxwin\tx1\tstill open\r\n")) << text.toStdString();
}

// Closing through the window's close box writes the readout's line to param_calc.txt just as OFF
// does.
TEST_F(CalculatorFrame, CloseBoxStoresLikeOff)
{
    Calculator* c = shown();
    auto* readout = new QLineEdit(c->keypadArea());
    readout->setObjectName("readout");
    readout->setText("7");
    c->close();
    EXPECT_TRUE(fileText(file("param_calc.txt")).contains("Calculator\treadout\t7\r\n"));
}

TEST_F(CalculatorFrame, LanguageSwitchReloadsWithStoredBoxes)
{
    // The static flag adds the part only once in the run. g_withReadout, cleared in TearDown,
    // keeps the part inert in every other test.
    static bool partAdded = false;
    if (!partAdded) {
        partAdded = true;
        // The part's first function runs while a Calculator is being built and, when enabled, adds
        // a "readout" box to its keypad area; its other three slots are left empty.
        Calculator::add_part({[](Calculator& calc) {
                                  if (!g_withReadout)
                                      return;
                                  auto* e = new QLineEdit(calc.keypadArea());
                                  e->setObjectName("readout");
                              },
                              {}, {}, {}});
    }
    g_withReadout = true;
    int chooserCalls = 0;
    // The chooser installed here sets language 2 and stores it under init/des_trad, and the ln
    // click must call it exactly once.
    shell::set_language_chooser([&](QWidget*) {
        ++chooserCalls;
        shell::set_langue(2);
        shell::set_param("init", "des_trad", 2);
    });
    Calculator* first = shown();
    auto* readout = first->findChild<QLineEdit*>("readout");
    ASSERT_NE(readout, nullptr);
    readout->setText("12,5");
    auto* w = static_cast<BoxWindow*>(shell::show_window("boxwin"));
    QTest::mouseClick(first->ln, Qt::LeftButton);
    EXPECT_EQ(chooserCalls, 1);
    // The switch replaces the main window: instance() now returns a new, visible Calculator rather
    // than first.
    Calculator* second = Calculator::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(shell::langue(), 2);
    // Stored before the file was written, and restored by the new window's preparation.
    EXPECT_TRUE(fileText(file("param_calc.txt")).contains("Calculator\treadout\t12,5\r\n"));
    auto* again = second->findChild<QLineEdit*>("readout");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), "12,5");
    // Tool windows stay open across the switch.
    EXPECT_EQ(shell::open_window("boxwin"), w);
}

}  // namespace
