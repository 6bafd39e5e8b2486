/*
 * Drives shell::ToolWindow forms through show and close to check what the shared preparation does
 * when a form opens. On opening, the preparation restores box texts from the parameter store,
 * translates captions, applies colours from the "init" settings, shrinks captions that no longer
 * fit and orders the Tab stops. Each test builds a window, shows it so the preparation runs, then
 * reads back widgets or parameters. Closing a window saves its boxes under the window's name and
 * drops it from forms_open(). SampleWindow and CrowdedWindow supply the widgets, placedWindow and
 * tabWalk build and walk a Tab layout, and the last tests cover the window registry, numeric
 * parameters, the settings file and sounds.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

// A small tool window: two boxes, a multi-line box, a three-element box array, two combos.
class SampleWindow : public shell::ToolWindow {
public:
    // Every widget exists before show(), so the preparation finds them all. The designed texts are
    // what a restore may overwrite. The three "e" boxes share one object name and differ only by
    // their "index" property. The "tag", "notrad" and "trad_ctx" properties and the tooltips set
    // up the cases that the translation test checks.
    explicit SampleWindow(shell::FormFlags flags = shell::FormFlag::None)
        : shell::ToolWindow("sample", "Degrés", flags)
    {
        // Constructing the layout with this as parent installs it on the window, which add() needs
        // because it reaches the layout through layout(); without a layout, layout() returns null.
        auto* lay = new QVBoxLayout(this);
        a = add<QLineEdit>("a", "designed a");
        b = add<QLineEdit>("b", "designed b");
        notes = new QPlainTextEdit("designed notes", this);
        notes->setObjectName("notes");
        lay->addWidget(notes);
        for (int i = 0; i < 3; ++i) {
            // All three boxes are named "e", so their stored keys differ by this index: the first
            // test reads element 1 back under "e(1)".
            e[i] = add<QLineEdit>("e", "");
            e[i]->setProperty("index", i);
        }
        units = new QComboBox(this);
        units->setObjectName("units");
        units->addItems({"Degrés", "Radians"});
        // A "non" tag keeps this combo's entries in French, while its tooltip is still translated.
        units->setProperty("tag", "non");
        units->setToolTip("Degrés");
        lay->addWidget(units);
        modes = new QComboBox(this);
        modes->setObjectName("modes");
        modes->addItems({"Degrés", "Radians"});
        lay->addWidget(modes);
        label = new QLabel("Degrés", this);
        label->setObjectName("label");
        lay->addWidget(label);
        value = new QLabel("Degrés", this);
        // A tag holding a value (here "12") together with "notrad" leaves both the text and the
        // tooltip as designed.
        value->setProperty("tag", "12");
        value->setProperty("notrad", true);
        value->setToolTip("Degrés");
        lay->addWidget(value);
        inContext = new QLabel("Radians", this);
        // Its context "angle" selects the row written "Radians [angle]" rather than the plain
        // "Radians" row.
        inContext->setProperty("trad_ctx", "angle");
        lay->addWidget(inContext);
        ok = new QPushButton("Ok", this);
        ok->setObjectName("ok");
        ok->setToolTip("Degrés");
        // The action is not in the layout; the test still expects its text translated.
        menuEntry = new QAction("Degrés", this);
        lay->addWidget(ok);
    }

    // T must take (text, parent), as QLineEdit does. The layout must already be installed, or
    // layout() is null.
    template <class T>
    T* add(const char* name, const char* text)
    {
        auto* w = new T(text, this);
        w->setObjectName(name);
        layout()->addWidget(w);
        return w;
    }

    QLineEdit *a, *b, *e[3];
    QPlainTextEdit* notes;
    QComboBox *units, *modes;
    QLabel *label, *value, *inContext;
    QPushButton* ok;
    QAction* menuEntry;
};

// Fixture whose file() resolves names inside the program folder; every test below runs on it.
class Forms : public testsupport::ProgramFolderTest {};

TEST_F(Forms, SingleLineBoxesComeBackAfterCloseAndReopen)
{
    // The window is created on the heap and not deleted here; the show() below prepares it and
    // lists it in forms_open().
    auto* w = new SampleWindow;
    w->show();
    ASSERT_TRUE(shell::forms_open().contains("sample"));
    w->a->setText("12,5");
    w->b->setText("");
    w->notes->setPlainText("typed notes");
    for (int i = 0; i < 3; ++i)
        w->e[i]->setText(QString("element %1").arg(i));
    w->close();  // deletes itself
    EXPECT_FALSE(shell::forms_open().contains("sample"));
    // The close stored each single-line box under "sample" and the box's name, keeping the comma
    // text exactly as typed.
    EXPECT_EQ(shell::get_param("sample", "a"), "12,5");
    EXPECT_EQ(shell::get_param("sample", "e(1)"), "element 1");
    // The multi-line box is not saved, so the lookup returns the given default.
    EXPECT_EQ(shell::get_param("sample", "notes", "absent"), "absent");

    auto* again = new SampleWindow;
    again->show();
    EXPECT_EQ(again->a->text(), "12,5");
    EXPECT_EQ(again->b->text(), "designed b");  // empty stored value keeps the designed text
    // The multi-line box is not restored either, so its designed text stays.
    EXPECT_EQ(again->notes->toPlainText(), "designed notes");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again->e[i]->text(), QString("element %1").arg(i));
}

TEST_F(Forms, ArrayElementsFallBackToTheSharedKey)
{
    // A file written before elements had keys of their own.
    shell::set_param("sample", "e", "shared");
    // An element's own key wins over the shared one, so e(2) gets "own".
    shell::set_param("sample", "e(2)", "own");
    // A value made only of spaces counts as nothing to restore.
    shell::set_param("sample", "a", "   ");
    auto* w = new SampleWindow;
    w->show();
    // e(0) and e(1) have no key of their own and take the shared "e".
    EXPECT_EQ(w->e[0]->text(), "shared");
    EXPECT_EQ(w->e[1]->text(), "shared");
    EXPECT_EQ(w->e[2]->text(), "own");
    EXPECT_EQ(w->a->text(), "designed a");  // blanks only: designed text stays
}

TEST_F(Forms, PreparationWorksOncePerOpening)
{
    shell::set_param("sample", "a", "stored");
    auto* w = new SampleWindow;
    w->show();
    w->a->setText("edited");
    // The window was already prepared by show(); a second preparation must not restore "stored"
    // over the user's edit.
    shell::prepare_form(w);  // a later activation changes nothing
    EXPECT_EQ(w->a->text(), "edited");
}

// A click on "OFF" of a window in the background activates it too, and that activation reaches
// the window once it is closed: it prepares nothing again, so the next opening is prepared
// (restored, translated, centred) as every opening is.
TEST_F(Forms, ActivationAfterTheCloseLeavesTheNextOpeningPrepared)
{
    shell::set_param("sample", "a", "stored");
    // The QPointer lets the test see when the closed window is finally deleted; until then it can
    // still receive the activation.
    QPointer<SampleWindow> w = new SampleWindow;
    w->show();
    w->close();
    ASSERT_FALSE(shell::forms_open().contains("sample"));
    QApplication::setActiveWindow(w);  // as the window system's late answer does
    EXPECT_FALSE(shell::forms_open().contains("sample"));
    // qWaitFor processes events until the pending deletion runs, waiting at most 60000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 60000));
    auto* again = new SampleWindow;
    again->show();
    EXPECT_EQ(again->a->text(), "stored");
    EXPECT_TRUE(shell::forms_open().contains("sample"));
}

TEST_F(Forms, ColoursComeFromTheSettingsAtOpening)
{
    shell::set_param("init", "sclrt", 255);       // red
    shell::set_param("init", "sclrl", 16711680);  // blue
    auto* w = new SampleWindow;
    w->show();
    // The "sclrt" colour goes to the single-line boxes' Base role and "sclrl" to the combos', as
    // these two checks read them.
    EXPECT_EQ(w->a->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(w->modes->palette().color(QPalette::Base), QColor(0, 0, 255));
    // The preparation also marks push buttons with a "static_edge" property.
    EXPECT_TRUE(w->ok->property("static_edge").toBool());
    // New colours do not recolour an open window; the next opening takes them.
    shell::set_param("init", "sclrt", 65280);
    // A repeated preparation on an open window keeps the colours it got at opening, so the box
    // stays red.
    shell::prepare_form(w);
    EXPECT_EQ(w->a->palette().color(QPalette::Base), QColor(255, 0, 0));
    w->close();
    auto* again = new SampleWindow;
    again->show();
    // The fresh opening reads the new "sclrt" value, which is expected as QColor(0, 255, 0).
    EXPECT_EQ(again->a->palette().color(QPalette::Base), QColor(0, 255, 0));
}

TEST_F(Forms, TranslatesEverythingButTaggedCaptionsAndBoxes)
{
    // Each row is the French text, a tab, then the English text, with rows ended by CRLF. A
    // bracketed suffix names the context a row belongs to.
    ASSERT_TRUE(useEnglishRows("Degrés\tDegrees\r\nRadians\tRadians (en)\r\nRadians [angle]\tRad\r\n"));
    auto* w = new SampleWindow;
    // The box text is set before show(), so the translation pass could see it if box texts were
    // translated.
    w->a->setText("Degrés");
    w->show();
    EXPECT_EQ(w->windowTitle(), "Degrees");
    EXPECT_EQ(w->label->text(), "Degrees");
    EXPECT_EQ(w->ok->toolTip(), "Degrees");
    EXPECT_EQ(w->menuEntry->text(), "Degrees");
    EXPECT_EQ(w->ok->text(), "Ok");  // unknown: stays, and is recorded as wanting a translation
    EXPECT_EQ(w->modes->itemText(1), "Radians (en)");
    EXPECT_EQ(w->units->itemText(0), "Degrés");  // tag "non": its entries stay
    EXPECT_EQ(w->units->toolTip(), "Degrees");   // but not its tooltip
    EXPECT_EQ(w->value->text(), "Degrés");       // its tag holds a value: "notrad"
    EXPECT_EQ(w->value->toolTip(), "Degrés");
    EXPECT_EQ(w->inContext->text(), "Rad");      // the row of its context
    EXPECT_EQ(w->a->text(), "Degrés");            // box texts are never translated
    bool recorded = false;
    // The preparation adds texts it finds no row for to the translator's rows, which is how "Ok"
    // shows up here.
    for (const auto& r : shell::translator().rows())
        recorded = recorded || r.french == "Ok";
    EXPECT_TRUE(recorded);
}

// Captions whose translations are far too long for them: two placed by hand, at 9 and 8
// points, and one in a row nested in the window's layout.
class CrowdedWindow : public shell::ToolWindow {
public:
    // The two placed labels are fixed at 30 px wide and cannot grow. The layout-managed label can
    // take the row's width up to the stretch.
    CrowdedWindow() : shell::ToolWindow("crowded", "Nom")
    {
        resize(300, 120);
        for (int i = 0; i < 2; ++i) {
            placed[i] = new QLabel("Nom", this);
            QFont f = placed[i]->font();
            f.setPointSizeF(i == 0 ? 9 : 8);
            placed[i]->setFont(f);
            // i=0 gives (4,4) and i=1 gives (4,28); both are 20 px high, so the lower one ends at
            // y=48.
            placed[i]->setGeometry(4, 4 + 24 * i, 30, 20);
        }
        auto* column = new QVBoxLayout(this);
        // The 60 px top margin keeps the layout row below the placed labels, which end at y=48, so
        // it never overlaps them.
        column->setContentsMargins(4, 60, 4, 4);
        auto* row = new QHBoxLayout();
        inLayout = new QLabel("Nom", this);
        row->addWidget(inLayout);
        row->addStretch(1);
        column->addLayout(row);
    }

    QLabel* placed[2];
    QLabel* inLayout;
};

TEST_F(Forms, TooLongTranslationsShrinkNoFurtherThanReadable)
{
    ASSERT_TRUE(useEnglishRows("Nom\tA name far longer than its room\r\n"));
    auto* w = new CrowdedWindow;
    // The size is read before show(), so the comparison below isolates what the preparation did.
    const double inLayout = w->inLayout->font().pointSizeF();
    w->show();
    // 85 % of 9 points; 7 points rather than 85 % of 8.
    const double floors[2] = {7.65, 7.0};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->placed[i]->text(), "A name far longer than its room");
        EXPECT_LT(w->placed[i]->font().pointSizeF(), i == 0 ? 9 : 8);  // smaller, as it has no room
        // For the 8-point label, 85 % would be 6.8, below the 7-point floor, so 7 is the lower
        // bound.
        EXPECT_GE(w->placed[i]->font().pointSizeF(), floors[i]);
    }
    // Its layout gives it room: never smaller.
    EXPECT_EQ(w->inLayout->font().pointSizeF(), inLayout);
    w->close();
}

TEST_F(Forms, WindowsOutsideTheConventionFollowTheirFlags)
{
    shell::set_param("sample", "a", "stored");
    {
        // NoPrepare skips the restore and leaves the window out of forms_open(), yet the close
        // below still saves its boxes.
        auto* w = new SampleWindow(shell::FormFlag::NoPrepare);
        w->show();
        EXPECT_EQ(w->a->text(), "designed a");
        EXPECT_FALSE(shell::forms_open().contains("sample"));
        w->a->setText("saved anyway");
        w->close();
        EXPECT_EQ(shell::get_param("sample", "a"), "saved anyway");
    }
    {
        // NoRestore and NoSave: the window is listed as open, but its edit is not stored, so the
        // value from the block above remains.
        auto* w = new SampleWindow(shell::FormFlag::NoRestore | shell::FormFlag::NoSave);
        w->show();
        EXPECT_EQ(w->a->text(), "designed a");
        EXPECT_TRUE(shell::forms_open().contains("sample"));
        w->a->setText("not stored");
        w->close();
        EXPECT_EQ(shell::get_param("sample", "a"), "saved anyway");
        EXPECT_FALSE(shell::forms_open().contains("sample"));
    }
}

// Controls created in one order and placed in another: "a" and "b" share the first row.
struct Placed {
    const char* name;
    int x, y, h;
};
// The array order is the creation order: d, b, notes, a, c. "b" sits 2 px higher than "a" but in
// the same row, so the Tab order takes "a" first because it lies further left.
constexpr Placed kPlaced[] = {{"d", 10, 110, 22}, {"b", 120, 10, 22}, {"notes", 10, 40, 60}, {"a", 10, 12, 22},
                              {"c", 60, 140, 22}};

shell::ToolWindow* placedWindow(shell::FormFlags flags)
{
    auto* w = new shell::ToolWindow("placed", "Placed", flags);
    for (const Placed& p : kPlaced) {
        // Only "notes", at 60 px high, becomes a QPlainTextEdit.
        QWidget* c = p.h > 22 ? static_cast<QWidget*>(new QPlainTextEdit(w)) : new QLineEdit(w);
        c->setObjectName(p.name);
        c->setGeometry(p.x, p.y, 100, p.h);
    }
    w->resize(240, 180);
    w->show();
    // The window is activated so key events reach its focus widget; each test waits for this with
    // qWaitForWindowActive.
    w->activateWindow();
    return w;
}

// The names met by pressing Tab from `first`, `count` stops.
QStringList tabWalk(QWidget* window, const char* first, int count)
{
    // The start widget must exist; findChild returns null otherwise and this line would
    // dereference it.
    window->findChild<QWidget*>(first)->setFocus();
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // The name is recorded before the key press, so the first entry is the start widget and
        // the last stop shows whether the order wraps.
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
}

TEST_F(Forms, TabGoesByRowsThenLeftToRightAndLeavesMultiLineBoxes)
{
    shell::ToolWindow* w = placedWindow(shell::FormFlag::None);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The sixth stop is "a" again, so the order wraps round. Leaving "notes" with Tab shows a
    // multi-line box does not keep plain Tab.
    EXPECT_EQ(tabWalk(w, "a", 6), (QStringList{"a", "b", "notes", "d", "c", "a"}));
    auto* notes = w->findChild<QPlainTextEdit*>("notes");
    // The plain Tab moved focus and inserted nothing.
    EXPECT_FALSE(notes->toPlainText().contains('\t'));
    // Ctrl+Tab types the tab character instead.
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(notes->toPlainText(), "\t");
    EXPECT_EQ(QApplication::focusWidget(), notes);
}

TEST_F(Forms, WindowWithItsOwnTabOrderKeepsIt)
{
    shell::ToolWindow* w = placedWindow(shell::FormFlag::OwnTabOrder);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Creation order, as Qt gives it.
    EXPECT_EQ(tabWalk(w, "d", 5), (QStringList{"d", "b", "notes", "a", "c"}));
}

TEST_F(Forms, RegistryKeepsOneInstancePerName)
{
    int made = 0;
    // The counter shows how many times the registry called the factory.
    shell::register_window("sample", [&made] {
        ++made;
        return new SampleWindow;
    });
    auto* first = static_cast<SampleWindow*>(shell::show_window("sample"));
    auto* second = shell::show_window("sample");
    // A second show_window returns the live instance instead of building another.
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shell::show_window("nothing registered"), nullptr);
    first->a->setText("kept at exit");
    // The open windows' boxes are saved without closing the windows.
    shell::save_open_windows();
    EXPECT_EQ(shell::get_param("sample", "a"), "kept at exit");
    first->close();
    // Closing removes the entry, so the next show_window calls the factory again and made reaches
    // 2.
    EXPECT_EQ(shell::open_window("sample"), nullptr);
    shell::show_window("sample");
    EXPECT_EQ(made, 2);
}

TEST_F(Forms, NumbersAreStoredAsLocaleTextAndReadEitherWay)
{
    {
        testsupport::ScopedLocale fr(QLocale(QLocale::French, QLocale::France));
        // Under the French locale the number is stored as text with a decimal comma.
        shell::set_param("init", "txd_t", 6.55957);
        EXPECT_EQ(shell::get_param("init", "txd_t"), "6,55957");
    }
    // Outside that locale, the comma text still parses back to the same value.
    EXPECT_DOUBLE_EQ(shell::get_param_num("init", "txd_t", 0), 6.55957);
    shell::set_param("init", "kk", "x");
    EXPECT_EQ(shell::get_param_int("init", "kk", 2), 2);  // junk: the default
    EXPECT_EQ(shell::get_param_int("init", "absent", 7), 7);
}

TEST_F(Forms, SettingsFileRoundTripsThroughTheProgramFolder)
{
    // A missing settings file is created empty, and the read still succeeds.
    ASSERT_TRUE(shell::read_params());  // created empty
    EXPECT_TRUE(QFile::exists(file("param_calc.txt")));
    shell::set_param("init", "fpk3", 1);
    ASSERT_TRUE(shell::write_params());
    QFile f(file("param_calc.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds one line per value: section, key and value separated by tabs, ended by CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("init\tfpk3\t1\r\n"));
    // Clearing the store first proves the value comes back from the file.
    shell::params().clear();
    ASSERT_TRUE(shell::read_params());
    EXPECT_EQ(shell::get_param("init", "fpk3"), "1");
}

TEST_F(Forms, SoundsPlayOnlyWhenSwitchedOn)
{
    QDir().mkpath(file("sounds"));
    // The file name on disk is upper case, while the calls below use lower case.
    QFile wav(file("sounds/BOING.WAV"));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.close();
    shell::play_sound("boing.wav");
    // With sound off, nothing is recorded even though the file exists.
    EXPECT_TRUE(testsupport::recorded().played.isEmpty());
    shell::set_son_actif(true);
    shell::play_sound("boing.wav");  // matched without regard to case
    shell::play_sound("absent.wav");
    ASSERT_EQ(testsupport::recorded().played.size(), 1);
    // The recorded path keeps the case of the file on disk.
    EXPECT_TRUE(testsupport::recorded().played[0].endsWith("sounds/BOING.WAV"));
}

}  // namespace
