// The vector editor window: creation and placing with the mouse, the rows shown per kind, the
// palette, drawings saved, reloaded and deleted through the id box, refused ids, the copy to
// the clipboard, the background picture and what the settings keep.
#include "graphics/ui/desvect.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "graphics/ui/palette_couleurs.h"
#include "graphics/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"
#include "support/declared_inputs_check.h"
#include "support/state_change.h"
#include "support/test_support.h"

namespace {

using graphics::desvect;
using graphics::ObjectKind;

constexpr int kRedCell = 325;  // "red" in the palette's named block

class DesvectWindowTest : public testsupport::ProgramFolderTest {
protected:
    desvect* open()
    {
        auto* w = new desvect();
        w->Timer1->stop();  // ticks are driven by hand where a test needs them
        w->show();
        return w;
    }

    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Pixel positions on the canvas: 1 pixel is 15 twips.
    static void press(desvect* w, QPoint at) { QTest::mousePress(w->Picture2, Qt::LeftButton, {}, at + border(w)); }
    static void move(desvect* w, QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(at + border(w)), w->Picture2->mapToGlobal(QPointF(at + border(w))),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->Picture2, &e);
    }
    static void release(desvect* w, QPoint at)
    {
        QTest::mouseRelease(w->Picture2, Qt::LeftButton, {}, at + border(w));
    }
    static QPoint border(desvect* w) { return w->Picture2->contentsRect().topLeft(); }

    // A new object placed from `from` to `to` (pixels).
    static void draw(desvect* w, int button, QPoint from, QPoint to)
    {
        click(w->Command1[static_cast<std::size_t>(button)]);
        press(w, from);
        move(w, to);
        release(w, to);
    }

    static QWidget* rowEditor(desvect* w, int row)
    {
        const auto k = static_cast<std::size_t>(row);
        return w->tp[k] ? static_cast<QWidget*>(w->tp[k]) : w->cp[k];
    }

    static QString rowText(desvect* w, int row)
    {
        const auto k = static_cast<std::size_t>(row);
        return w->tp[k] ? w->tp[k]->text() : w->cp[k]->currentText();
    }
};

TEST_F(DesvectWindowTest, LauncherOpensTheEditor)
{
    graphics::register_windows();
    auto* w = qobject_cast<desvect*>(shell::show_window("desvect"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Dessin Vectoriel");
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 300);
}

TEST_F(DesvectWindowTest, CreatesAndPlacesObjectsAndShowsTheirRows)
{
    desvect* w = open();
    draw(w, 2, {20, 30}, {120, 90});  // shape 0
    const auto& shape = w->editor().pools.shapes[0];
    EXPECT_TRUE(shape.inUse);
    EXPECT_EQ(shape.object.left, 300);
    EXPECT_EQ(shape.object.top, 450);
    EXPECT_EQ(shape.object.width, 1500);
    EXPECT_EQ(shape.object.height, 900);
    ASSERT_EQ(w->Picture2->shapeElements().size(), 1u);
    EXPECT_EQ(w->Picture2->shapeElements()[0].width, 1500);
    EXPECT_TRUE(w->os[2]->isChecked());
    EXPECT_EQ(w->ns->text(), "0");
    EXPECT_EQ(w->lxy->text(), "1800-1350");

    draw(w, 1, {10, 200}, {300, 250});  // line 0
    draw(w, 0, {200, 20}, {260, 40});   // label 0
    EXPECT_TRUE(w->b[0]->isVisible());
    EXPECT_EQ(w->b[0]->geometry().topLeft(), QPoint(200, 20) + border(w));
    EXPECT_EQ(w->b[0]->width(), 60);

    struct RowCase {
        const char* what;
        QPoint press;  // a press that selects the object
        std::vector<int> rows;
    };
    const RowCase cases[] = {
        {"line", {150, 225}, {2, 3, 4, 12, 13, 14, 15}},
        {"shape", {50, 50}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        press(w, c.press);
        release(w, c.press);
        for (int r = 0; r < graphics::kPropertyRows; ++r) {
            const bool shown = std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end();
            EXPECT_EQ(rowEditor(w, r)->isVisible(), shown) << "row " << r;
            EXPECT_TRUE(w->lp[static_cast<std::size_t>(r)]->isVisible());
            if (!shown) {
                EXPECT_EQ(rowText(w, r), "") << "row " << r;
            }
        }
    }
    EXPECT_EQ(rowText(w, graphics::kRowWidth), "1500");
    EXPECT_EQ(w->cp[graphics::kRowBorderStyle]->count(), 7);

    QTest::mousePress(w->b[0], Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->b[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w->os[0]->isChecked());
    EXPECT_EQ(w->cp[graphics::kRowBorderStyle]->count(), 2);
    EXPECT_TRUE(rowEditor(w, graphics::kRowCaption)->isVisible());
    EXPECT_FALSE(rowEditor(w, graphics::kRowBorderWidth)->isVisible());
    EXPECT_EQ(rowText(w, graphics::kRowLeft), "3000");
}

TEST_F(DesvectWindowTest, PanelEditsApplyAndListsReadTheirItems)
{
    desvect* w = open();
    draw(w, 0, {20, 20}, {120, 60});
    w->tp[graphics::kRowCaption]->setText("Titre");
    EXPECT_EQ(w->b[0]->text(), "Titre");

    // The Boolean lists are read by position, whatever their items say.
    QComboBox* bold = w->cp[graphics::kRowFontBold];
    bold->setItemText(1, "Vrai");
    bold->setCurrentIndex(1);
    EXPECT_TRUE(w->b[0]->font().bold());
    bold->setEditText("false");  // typed in lower case: read as its item
    EXPECT_FALSE(w->b[0]->font().bold());
    bold->setEditText("vrai");  // no item of the list: the bold stays as it was
    EXPECT_FALSE(w->b[0]->font().bold());
    bold->setCurrentIndex(1);
    EXPECT_TRUE(w->b[0]->font().bold());
    bold->setItemText(0, "Faux");
    bold->setCurrentIndex(0);
    EXPECT_FALSE(w->b[0]->font().bold());

    // A letter leaves a label's border, and a line's border style too.
    w->cp[graphics::kRowBorderStyle]->setCurrentIndex(1);
    EXPECT_EQ(w->b[0]->frameShape(), QFrame::Box);
    w->cp[graphics::kRowBorderStyle]->setEditText("x");
    EXPECT_EQ(w->editor().pools.labels[0].object.borderStyle, 1);
    draw(w, 1, {10, 200}, {300, 250});
    w->cp[graphics::kRowBorderStyle]->setCurrentIndex(2);
    w->cp[graphics::kRowBorderStyle]->setEditText("x");
    EXPECT_EQ(w->editor().pools.lines[0].object.borderStyle, 2);
    EXPECT_EQ(w->Picture2->lineElements().at(0).style, platform::LineStyle::Dash);

    // A shape made a circle shows the item; the next fill shows the bare number.
    draw(w, 2, {20, 100}, {120, 160});
    w->cp[graphics::kRowShape]->setCurrentIndex(3);
    EXPECT_EQ(w->Picture2->shapeElements().at(0).kind, platform::ShapeElement::Circle);
    EXPECT_EQ(rowText(w, graphics::kRowShape), "3 - Circle");
    press(w, {50, 120});
    release(w, {50, 120});
    EXPECT_EQ(rowText(w, graphics::kRowShape), "3");
}

TEST_F(DesvectWindowTest, PaletteFillsTheBoxThatOpenedIt)
{
    desvect* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    draw(w, 2, {20, 20}, {120, 60});
    QTest::mouseClick(w->tp[graphics::kRowFillColor], Qt::LeftButton);
    EXPECT_TRUE(w->pclr->isVisible());
    EXPECT_EQ(w->cible_couleur(), graphics::kRowFillColor);
    QTest::mouseClick(w->pclr->clr[kRedCell], Qt::LeftButton);
    EXPECT_FALSE(w->pclr->isVisible());
    EXPECT_EQ(w->tp[graphics::kRowFillColor]->text(), "255");
    EXPECT_EQ(w->editor().pools.shapes[0].object.fillColor, 255u);
    EXPECT_EQ(w->tp[graphics::kRowFillColor]->palette().color(QPalette::Base), QColor(255, 0, 0));

    // Focus on a row that is no colour row changes nothing.
    QTest::mouseClick(w->tp[graphics::kRowLeft], Qt::LeftButton);
    EXPECT_FALSE(w->pclr->isVisible());

    QTest::mouseClick(w->bc, Qt::LeftButton);
    EXPECT_TRUE(w->pclr->isVisible());
    EXPECT_EQ(w->cible_couleur(), -1);
    QTest::mouseClick(w->pclr->clr[kRedCell], Qt::LeftButton);
    EXPECT_EQ(w->bc->text(), "255");
    EXPECT_EQ(w->canvasColour(), 255u);
    EXPECT_EQ(w->Picture2->pixel(5000, 5000), 255u);

    QTest::mouseClick(w->tp[graphics::kRowBorderColor], Qt::LeftButton);
    EXPECT_TRUE(w->pclr->isVisible());
    click(w->Command5);
    EXPECT_FALSE(w->pclr->isVisible());
}

TEST_F(DesvectWindowTest, DeletionSelectsNothing)
{
    desvect* w = open();
    EXPECT_FALSE(w->prp->isEnabled());  // label 0, selected at the opening, is no object yet
    draw(w, 2, {20, 20}, {120, 60});
    EXPECT_TRUE(w->prp->isEnabled());
    draw(w, 2, {20, 100}, {120, 160});
    click(w->Command1[3]);
    EXPECT_EQ(w->ns->text(), "");
    EXPECT_FALSE(w->prp->isEnabled());
    EXPECT_FALSE(w->editor().pools.shapes[1].inUse);
    EXPECT_TRUE(w->Picture2->shapeElements().size() == 1);
    w->tp[graphics::kRowLeft]->setText("4000");
    EXPECT_EQ(w->editor().pools.shapes[0].object.left, 300);
    w->ns->setText("0");
    EXPECT_TRUE(w->prp->isEnabled());
    w->tp[graphics::kRowLeft]->setText("4100");
    EXPECT_EQ(w->editor().pools.shapes[0].object.left, 4100);
    w->ns->setText("500");  // outside 0..127: nothing is selected
    w->tp[graphics::kRowLeft]->setText("10");
    EXPECT_EQ(w->editor().pools.shapes[0].object.left, 4100);
}

// Each property row reads its whole text at every key: a text that is not a value of the row
// changes nothing (never style 0, never object 0), grouped digits read whole.
TEST_F(DesvectWindowTest, RowsReadTheirWholeTextAsItIsTyped)
{
    desvect* w = open();
    draw(w, 2, {20, 20}, {120, 60});    // shape 0
    draw(w, 2, {20, 100}, {120, 160});  // shape 1, selected
    // The first key replaces the whole text, as over a selected text (an emptied style row is
    // style 0, as the reset makes it).
    const auto typeInto = [](QWidget* box, const QString& text) {
        auto* line = qobject_cast<QLineEdit*>(box);
        if (!line)
            line = static_cast<QComboBox*>(box)->lineEdit();
        line->selectAll();
        QTest::keyClicks(line, text);
    };
    const auto& shapes = w->editor().pools.shapes;
    w->cp[graphics::kRowFillStyle]->setCurrentIndex(3);
    ASSERT_EQ(shapes[1].object.fillStyle, 3);
    // Typed key by key (a digit of an item would complete to the item, a style of the row).
    for (const char* junk : {"abc", "9", "-1", "8"}) {
        SCOPED_TRACE(junk);
        typeInto(rowEditor(w, graphics::kRowFillStyle), QString::fromLatin1(junk));
        EXPECT_EQ(shapes[1].object.fillStyle, 3);
        EXPECT_EQ(rowText(w, graphics::kRowFillStyle), QString::fromLatin1(junk));  // as typed
    }
    for (const char* junk : {"2,5", "3 x", "3 -"}) {
        SCOPED_TRACE(junk);
        w->cp[graphics::kRowFillStyle]->setEditText(QString::fromLatin1(junk));
        EXPECT_EQ(shapes[1].object.fillStyle, 3);
    }
    typeInto(rowEditor(w, graphics::kRowFillStyle), QStringLiteral("6"));
    EXPECT_EQ(shapes[1].object.fillStyle, 6);
    EXPECT_EQ(w->Picture2->shapeElements().at(1).fillStyle, platform::FillStyle::Cross);

    // Grouped digits typed key by key end as the number they write; junk leaves the width.
    typeInto(w->tp[graphics::kRowWidth], QStringLiteral("1 234"));
    EXPECT_EQ(shapes[1].object.width, 1234);
    typeInto(w->tp[graphics::kRowWidth], QStringLiteral("12abc"));
    EXPECT_EQ(shapes[1].object.width, 12);  // "12" acted; "12a" and after change nothing
    EXPECT_EQ(w->tp[graphics::kRowWidth]->text(), "12abc");
    typeInto(w->tp[graphics::kRowBackColor], QStringLiteral("rouge"));
    EXPECT_EQ(shapes[1].object.backColor, 0xFFFFFFu);

    // A selection box that names no object: the rows change no object, object 0 least of all.
    const float width0 = shapes[0].object.width, width1 = shapes[1].object.width;
    for (const char* junk : {"abc", "0,5", "1 2"}) {
        SCOPED_TRACE(junk);
        typeInto(w->ns, QString::fromLatin1(junk));
        EXPECT_FALSE(w->editor().selected.has_value());
        typeInto(w->tp[graphics::kRowWidth], QStringLiteral("777"));
        EXPECT_EQ(shapes[0].object.width, width0);
        EXPECT_EQ(shapes[1].object.width, width1);
        EXPECT_EQ(w->ns->text(), QString::fromLatin1(junk));
    }
    typeInto(w->ns, QStringLiteral("0"));
    typeInto(w->tp[graphics::kRowWidth], QStringLiteral("777"));
    EXPECT_EQ(shapes[0].object.width, 777);
    EXPECT_EQ(shapes[1].object.width, width1);
}

TEST_F(DesvectWindowTest, DrawingSavesReloadsAndDeletes)
{
    desvect* w = open();
    w->id->setText("plan");
    w->bc->setText("65280");
    w->w->setText("6000");
    w->h->setText("4500");
    draw(w, 0, {20, 20}, {120, 60});
    w->tp[graphics::kRowCaption]->setText("Entrée");
    w->tp[graphics::kRowFontSize]->setText("8,25");
    draw(w, 1, {10, 200}, {300, 250});
    draw(w, 2, {40, 40}, {80, 80});
    w->cp[graphics::kRowFillStyle]->setCurrentIndex(0);
    click(w->Command1[4]);
    QFile saved(file("drw_plan"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), (1 + 3 + 127) * 2002);
    saved.close();

    click(w->Command1[8]);  // CLS
    EXPECT_FALSE(w->editor().pools.labels[0].inUse);
    EXPECT_EQ(w->canvasWidth(), 10000);
    EXPECT_EQ(w->w->text(), "10000");

    w->id->setText("plan");
    // Leaving the window does not read the drawing; leaving the box does.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->id, &away);
    EXPECT_FALSE(w->editor().pools.labels[0].inUse);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w->id, &tab);
    const auto& pools = w->editor().pools;
    EXPECT_TRUE(pools.labels[0].inUse && pools.lines[0].inUse && pools.shapes[0].inUse);
    EXPECT_EQ(pools.labels[0].object.caption, "Entrée    ");
    EXPECT_EQ(pools.labels[0].object.fontSize, 8.25f);
    EXPECT_EQ(pools.shapes[0].object.fillStyle, 0);
    EXPECT_EQ(pools.lines[0].object.x2, 4500);
    EXPECT_EQ(w->b[0]->text(), "Entrée    ");
    EXPECT_EQ(w->id->text(), QString("plan").leftJustified(50));
    EXPECT_EQ(w->bc->text(), "65280");
    EXPECT_EQ(w->canvasColour(), 65280u);
    EXPECT_EQ(w->canvasWidth(), 6000);
    EXPECT_EQ(w->canvasHeight(), 4500);
    EXPECT_EQ(w->Picture2->width(), 400);
    EXPECT_EQ(w->ns->text(), "0");
    EXPECT_FALSE(w->editor().clignote);

    // "Suppr" empties the file and resets; loading the empty file then changes nothing.
    click(w->Command1[6]);
    EXPECT_EQ(QFile(file("drw_plan")).size(), 0);
    EXPECT_FALSE(w->editor().pools.shapes[0].inUse);
    draw(w, 2, {40, 40}, {80, 80});
    w->loadDrawing();
    EXPECT_TRUE(w->editor().pools.shapes[0].inUse);
}

TEST_F(DesvectWindowTest, MissingFileChangesNothingButStopsTheBlink)
{
    desvect* w = open();
    draw(w, 2, {20, 20}, {120, 60});
    press(w, {50, 50});
    release(w, {50, 50});
    ASSERT_TRUE(w->editor().clignote);
    w->id->setText("absent");
    w->loadDrawing();
    EXPECT_FALSE(w->editor().clignote);
    EXPECT_TRUE(w->editor().pools.shapes[0].inUse);
    EXPECT_EQ(w->id->text(), "absent");
}

TEST_F(DesvectWindowTest, RefusedIdReadsAndWritesNothing)
{
    desvect* w = open();
    draw(w, 2, {20, 20}, {120, 60});
    for (const char* bad : {"../evil", "a/b", "a\\b"}) {
        SCOPED_TRACE(bad);
        w->id->setText(bad);
        testsupport::recorded().messages.clear();
        click(w->Command1[5]);
        EXPECT_EQ(testsupport::recorded().messages.size(), 1);
        click(w->Command1[6]);
        EXPECT_TRUE(w->editor().pools.shapes[0].inUse);  // no reset either
    }
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    w->id->setText(QString(60, 'a'));
    EXPECT_EQ(w->id->text().size(), 50);
}

TEST_F(DesvectWindowTest, CopyPutsEveryObjectOnTheClipboard)
{
    desvect* w = open();
    draw(w, 2, {20, 20}, {120, 60});
    w->cp[graphics::kRowFillStyle]->setCurrentIndex(0);  // solid
    w->tp[graphics::kRowFillColor]->setText("255");
    press(w, {50, 50});  // selected: it blinks
    release(w, {50, 50});
    w->Timer1->start();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->Picture2->shapeElements().at(0).visible; }, 60000));
    w->Timer1->stop();
    QApplication::clipboard()->clear();
    click(w->Command1[9]);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), w->Picture2->contentsRect().size());
    EXPECT_EQ(copied.pixelColor(70, 40), QColor(255, 0, 0));
    EXPECT_EQ(copied.pixelColor(300, 300), QColor(255, 255, 255));
}

TEST_F(DesvectWindowTest, BackgroundPictureAndAutoSize)
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(file("fond.png")));
    desvect* w = open();
    w->vas->setChecked(true);
    w->p->setText(file("fond.png") + "  ");
    EXPECT_EQ(w->Picture2->contentsRect().size(), QSize(120, 80));
    EXPECT_EQ(w->Picture2->pixel(15, 15), 0xFF0000u);
    // Unchecking keeps the picture-sized canvas.
    QTest::mouseClick(w->vas, Qt::LeftButton);
    EXPECT_FALSE(w->vas->isChecked());
    EXPECT_EQ(w->Picture2->contentsRect().size(), QSize(120, 80));

    // A cancelled "?" keeps the picture; a chosen file replaces it.
    auto answer = [](bool accept, const QString& name) {
        QTimer::singleShot(0, [accept, name] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            if (accept) {
                d->selectFile(name);
                static_cast<QDialog*>(d)->accept();
            } else {
                d->reject();
            }
        });
    };
    answer(false, QString());
    click(w->Command1[7]);
    EXPECT_EQ(w->p->text(), file("fond.png") + "  ");
    EXPECT_EQ(w->Picture2->pixel(15, 15), 0xFF0000u);
    picture.fill(QColor(255, 0, 0));
    ASSERT_TRUE(picture.save(file("rouge.png")));
    answer(true, file("rouge.png"));
    click(w->Command1[7]);
    EXPECT_EQ(w->p->text(), file("rouge.png"));
    EXPECT_EQ(w->Picture2->pixel(15, 15), 0x0000FFu);

    // An unreadable path leaves the canvas without a picture.
    w->bc->setText("65280");
    w->p->setText(file("nothing.png"));
    EXPECT_EQ(w->Picture2->pixel(15, 15), 0x00FF00u);
}

// "Auto Size" ticked without a mouse click fits the canvas to the picture already shown, as a
// click does; a drawing saved with it comes back picture-sized, and the reset unticks it.
TEST_F(DesvectWindowTest, AutoSizeActsOnAnyChangeOfItsValue)
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(file("fond.png")));
    for (const auto way : {testsupport::StateChange::Accessibility, testsupport::StateChange::Code}) {
        SCOPED_TRACE(testsupport::stateChangeName(way));
        desvect* w = open();
        w->p->setText(file("fond.png"));
        ASSERT_EQ(w->canvasWidth(), 10000);  // the picture alone does not size the canvas
        ASSERT_EQ(w->Picture2->pixel(15, 15), 0xFF0000u);
        testsupport::flipWithoutTheMouse(w->vas, way);
        EXPECT_EQ(w->Picture2->contentsRect().size(), QSize(120, 80));
        EXPECT_EQ(w->Picture2->pixel(15, 15), 0xFF0000u);

        w->id->setText("fond");
        click(w->Command1[4]);
        click(w->Command1[8]);  // CLS
        EXPECT_FALSE(w->vas->isChecked());
        EXPECT_EQ(w->canvasWidth(), 10000);
        EXPECT_EQ(w->p->text(), "");
        w->id->setText("fond");
        w->loadDrawing();
        EXPECT_TRUE(w->vas->isChecked());
        EXPECT_EQ(w->Picture2->contentsRect().size(), QSize(120, 80));
        EXPECT_EQ(w->Picture2->pixel(15, 15), 0xFF0000u);
        delete w;
    }
}

// The property rows are enabled only with an object selected: with a shape, a line and a label
// selected in turn, each row takes what its declaration must take and refuses the rest, as the
// program-wide check does for the boxes a window opens with. A row shared by several kinds is
// checked with the first that draws it on the canvas (a label's place moves no pixel of it).
TEST_F(DesvectWindowTest, EveryPropertyRowTakesAndRefusesAsDeclared)
{
    desvect* w = open();
    struct KindCase {
        const char* what;
        int button;
        QPoint from, to;
        std::vector<int> rows;
    };
    const KindCase cases[] = {
        {"shape", 2, {20, 20}, {160, 100}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"line", 1, {20, 150}, {220, 230}, {2, 3, 4, 12, 13, 14, 15}},
        {"label", 0, {260, 20}, {420, 80}, {16, 17, 18, 19, 20, 21, 22, 23}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        draw(w, c.button, c.from, c.to);
        ASSERT_TRUE(w->prp->isEnabled());
        if (c.button == 0)
            w->tp[graphics::kRowCaption]->setText(QStringLiteral("Texte"));  // a caption that the font rows draw
        for (int r : c.rows) {
            const QStringList faults = inputcheck::checkShownInputs(w, {rowEditor(w, r)});
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
        }
    }
}

TEST_F(DesvectWindowTest, SettingsKeepTheBoxesButNotThePropertyRows)
{
    shell::set_param("desvect", "tp", "99");
    shell::set_param("desvect", "w", "3000");
    shell::set_param("desvect", "bc", "255");
    desvect* w = open();
    EXPECT_EQ(w->canvasWidth(), 3000);
    EXPECT_EQ(w->canvasColour(), 255u);
    for (int r = 0; r < graphics::kPropertyRows; ++r)
        if (w->tp[static_cast<std::size_t>(r)]) {
            EXPECT_EQ(w->tp[static_cast<std::size_t>(r)]->text(), "") << r;
        }
    draw(w, 0, {20, 20}, {120, 60});
    w->id->setText("dessin");
    w->close();
    EXPECT_EQ(shell::get_param("desvect", "id"), "dessin");
    EXPECT_EQ(shell::get_param("desvect", "w"), "3000");
    EXPECT_FALSE(shell::params().find("desvect", "tp(0)").has_value());
    EXPECT_FALSE(shell::params().find("desvect", "tp(16)").has_value());
}

}  // namespace
