// Every single-line box of the main window's pages, in each skin, and of every registered window
// reads on its own background: in the window's pixels, the text of a box reaches 4.5:1, whether
// the box can be edited or not, as the window opens and once its boxes are filled, with the
// program's box colours and with dark ones a user chose.
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include "games/ui/des.h"
#include "games/ui/yam.h"
#include "shell/ui/forms.h"
#include "shell/ui/skins.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/contrast.h"
#include "whole_program.h"

namespace readable_boxes_test {

using wholeprogram::WholeProgram;

constexpr double kLeastContrast = 4.5;

// The colours of the text boxes and of the lists ("init"/"sclrt" and "sclrl").
struct BoxColours {
    const char* name;
    int text, list;
};

const BoxColours kColours[] = {
    {"the program's colours", shell::kDefaultTextColour, shell::kDefaultListColour},
    {"navy boxes and dark green lists a user chose", 8388608, 16384},
};

void chooseBoxColours(const BoxColours& colours)
{
    shell::set_param(QStringLiteral("init"), QStringLiteral("sclrt"), colours.text);
    shell::set_param(QStringLiteral("init"), QStringLiteral("sclrl"), colours.list);
}

// The single-line boxes a user sees in `window`: its own, and the editors of its combo and spin
// boxes. A box less high than a line of its text shows none (a game's key catcher).
QList<QLineEdit*> shownBoxes(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->window() == window && e->isVisibleTo(window) && e->height() >= e->fontMetrics().height())
            boxes << e;
    return boxes;
}

// The band of a box its line of text is drawn in: inside the frame and the text margins, one
// line high about the middle.
QRect textBand(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect inside = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    const int h = e->fontMetrics().height();
    return QRect(inside.left() + 1, inside.center().y() - h / 2, inside.width() - 2, h) & inside;
}

struct Reading {
    QColor back, ink;
    double ratio = 1;
};

// The box's background is the colour most of its band shows; its text is the pixel farthest
// from that (the core of a stroke, whatever the font and its smoothing).
Reading readPixels(const QImage& shot, const QRegion& pixels)
{
    const qreal scale = shot.devicePixelRatio();
    QHash<QRgb, int> seen;
    for (const QRect& r : pixels)
        for (int y = static_cast<int>(r.top() * scale); y < static_cast<int>((r.bottom() + 1) * scale); ++y)
            for (int x = static_cast<int>(r.left() * scale); x < static_cast<int>((r.right() + 1) * scale); ++x)
                if (shot.valid(x, y))
                    ++seen[shot.pixel(x, y) | 0xFF000000u];
    Reading reading;
    int most = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.back = QColor::fromRgb(it.key());
        }
    reading.ink = reading.back;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        const double ratio = testsupport::contrast(reading.back, QColor::fromRgb(it.key()));
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.ink = QColor::fromRgb(it.key());
        }
    }
    return reading;
}

QString boxName(const QLineEdit* e)
{
    QString name = e->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        name = e->parentWidget()->objectName() + QLatin1Char('/') + QString::fromLatin1(e->parentWidget()->metaObject()->className());
    if (e->property("index").isValid())
        name += QStringLiteral("(%1)").arg(e->property("index").toInt());
    return name;
}

// The boxes of `window` whose text reads under 4.5:1, as "box "text": ratio, colours" lines.
QStringList unreadableBoxes(QWidget* window, const char* state)
{
    // A selection and the focus frame are drawn in the desktop's highlight colours, not in the
    // box's.
    for (QLineEdit* e : shownBoxes(window)) {
        e->deselect();
        if (e->hasFocus())
            e->clearFocus();
    }
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    QStringList out;
    for (QLineEdit* e : shownBoxes(window)) {
        if (e->displayText().trimmed().isEmpty())
            continue;
        const QRegion pixels = e->visibleRegion() & textBand(e);
        if (pixels.isEmpty())
            continue;
        const Reading r = readPixels(shot, pixels.translated(e->mapTo(window, QPoint(0, 0))));
        if (r.ratio < kLeastContrast)
            out << QStringLiteral("%1 \"%2\" %3 (%4): %5:1, %6 on %7")
                       .arg(boxName(e), e->displayText(), QString::fromLatin1(state),
                            QString::fromLatin1(!e->isEnabled() ? "disabled" : e->isReadOnly() ? "read-only" : "editable"))
                       .arg(r.ratio, 0, 'f', 2)
                       .arg(r.ink.name(), r.back.name());
    }
    return out;
}

// As the window shows, then with every empty box filled (the boxes' signals held back, so that
// only what is drawn changes; emptied again after).
QStringList unreadableAsShownAndFilled(QWidget* window)
{
    QStringList out = unreadableBoxes(window, "as shown");
    QList<QPointer<QLineEdit>> filled;
    for (QLineEdit* e : shownBoxes(window))
        if (e->text().trimmed().isEmpty()) {
            const QSignalBlocker hold(e);
            e->setText(QStringLiteral("28"));
            filled << e;
        }
    out << unreadableBoxes(window, "filled");
    for (const QPointer<QLineEdit>& e : filled)
        if (e) {
            const QSignalBlocker hold(e.data());
            e->clear();
        }
    return out;
}

using ReadableBoxes = WholeProgram;

// The compact window, then every top page and both launcher pages of the expanded one, in each
// of the four skins; the main window takes the box colours as the program starts.
TEST_F(ReadableBoxes, MainWindowPagesInEverySkin)
{
    for (const BoxColours& colours : kColours) {
        SCOPED_TRACE(colours.name);
        writeFile(QStringLiteral("param_calc.txt"), QStringLiteral("init\tfpk3\t1\r\ninit\tdes_trad\t0\r\n"
                                                                   "init\tsclrt\t%1\r\ninit\tsclrl\t%2\r\n")
                                                        .arg(colours.text)
                                                        .arg(colours.list)
                                                        .toLatin1());
        shell::Calculator* main = startAsIs();
        {
            SCOPED_TRACE("compact window");
            const QStringList bad = unreadableAsShownAndFilled(main);
            EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
        }
        main->switch_size();
        for (int skin = 0; skin < shell::kSkinCount; ++skin) {
            main->apply_skin(skin);
            for (int top = 0; top < 4; ++top) {
                main->show_top_page(top);
                SCOPED_TRACE(::testing::Message() << "skin " << skin << ", top page " << top);
                const QStringList bad = unreadableAsShownAndFilled(main);
                EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
            }
            for (int launcher : {28, 31}) {
                main->choose_launcher_page(launcher);
                SCOPED_TRACE(::testing::Message() << "skin " << skin << ", launcher page " << launcher);
                const QStringList bad = unreadableAsShownAndFilled(main);
                EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
            }
        }
        // Quitting stores the settings; the next start reads the file written above.
        main->close();
        QApplication::processEvents();
    }
}

// Every window the launcher and the shell can open; a window takes the box colours as it opens.
TEST_F(ReadableBoxes, EveryRegisteredWindow)
{
    start();
    for (const BoxColours& colours : kColours) {
        chooseBoxColours(colours);
        SCOPED_TRACE(::testing::Message() << "in " << colours.name);
        wholeprogram::forEachRegisteredWindow([](const QString&, QPointer<shell::ToolWindow>& w) {
            const QStringList bad = unreadableAsShownAndFilled(w);
            EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
        });
    }
}

// A box the window disables once the player has used it: Yam's row, once scored, keeps its
// score readable.
TEST_F(ReadableBoxes, YamRowScoredDuringTheGame)
{
    start();
    for (const BoxColours& colours : kColours) {
        SCOPED_TRACE(colours.name);
        chooseBoxColours(colours);
        QPointer<shell::ToolWindow> shown = shell::show_window(QStringLiteral("yam"));
        auto* w = qobject_cast<games::yam*>(shown.data());
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [w] {
                for (int i = 0; i < 5; ++i)
                    if (w->d[i]->rolling() || w->lr[i]->text().isEmpty())
                        return false;
                return true;
            },
            60000));
        const int mini = 9;  // scores any dice
        ASSERT_TRUE(w->tf[mini]->isEnabled());
        QTest::mouseClick(w->tf[mini], Qt::LeftButton);
        ASSERT_FALSE(w->tf[mini]->isEnabled());
        ASSERT_FALSE(w->tf[mini]->text().isEmpty());
        const QStringList bad = unreadableBoxes(w, "during the game");
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
        w->close();
        QApplication::processEvents();
    }
}

}  // namespace readable_boxes_test
