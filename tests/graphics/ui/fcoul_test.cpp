// The colour converter window: its opening state, named colours, bar changes through every
// model, the wheel and its marker, a dragged thumb, and the hexadecimal box kept in the settings.
#include "graphics/ui/fcoul.h"

#include <optional>

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "graphics/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using graphics::fcoul;

// Fixture whose helpers open the window and read its state back through its members, so each test
// can set one value and then compare every other member that should follow.
class FcoulWindowTest : public testsupport::ProgramFolderTest {
protected:
    fcoul* open()
    {
        // The window is shown at once, so the mouse and key events the tests send reach a visible
        // widget.
        auto* w = new fcoul();
        w->show();
        return w;
    }

    // Gathers the value of each of the kColourBars hs entries in index order, so one EXPECT_EQ can
    // compare the whole state, as the opening test does with its 16-value array.
    static std::array<int, graphics::kColourBars> bars(const fcoul* w)
    {
        std::array<int, graphics::kColourBars> v{};
        for (int n = 0; n < graphics::kColourBars; ++n)
            v[static_cast<std::size_t>(n)] = w->hs[static_cast<std::size_t>(n)]->value();
        return v;
    }

    // Returns x1 of the last line element of pc[n], or -1 when there is none; at opening it equals
    // the matching hs value, e.g. 255 for index 9.
    static double marker(const fcoul* w, int n)
    {
        const auto& lines = w->pc[static_cast<std::size_t>(n)]->lineElements();
        return lines.empty() ? -1 : lines.back().x1;
    }

    // Record numbers count from 1, so record 106 is row 105; scrolling first brings the item into
    // the viewport, so the centre of its visual rectangle is a point the click can hit.
    static void pick(fcoul* w, int record)  // numbered from 1
    {
        QListWidget* list = w->dlp;
        list->scrollToItem(list->item(record - 1));
        // The click goes through the viewport, as a user's would, rather than setting the current
        // row directly.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(record - 1)).center());
    }
};

TEST_F(FcoulWindowTest, LauncherOpensTheConverterInItsOpeningState)
{
    // register_windows runs first, so show_window can look the window up by the name "fcoul".
    graphics::register_windows();
    auto* w = qobject_cast<fcoul*>(shell::show_window("fcoul"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Couleurs");
    // At black every index is 0 except 9, 10, 11 and 15, which open at 255.
    const std::array<int, 16> expected{0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255};
    EXPECT_EQ(bars(w), expected);
    for (int n = 0; n < graphics::kColourBars; ++n) {
        EXPECT_EQ(marker(w, n), expected[static_cast<std::size_t>(n)]) << n;
        EXPECT_EQ(w->pc[static_cast<std::size_t>(n)]->toolTip(), "") << n;
    }
    // The HLS hue runs 0 to 359, while the red entry stops at 255.
    EXPECT_EQ(w->hs[graphics::kHlsHue]->maximum(), 359);
    EXPECT_EQ(w->hs[graphics::kRed]->maximum(), 255);
    EXPECT_EQ(w->hx->text(), "#000000");
    EXPECT_EQ(w->dlp->count(), 207);
    EXPECT_EQ(w->dlp->item(0)->text(), "alice_blue");
    EXPECT_EQ(w->dlp->item(206)->text(), "zinc_white");
    // The strips: the hue strip starts and ends red, the black strip ends black.
    EXPECT_EQ(w->pc[graphics::kHsvHue]->pixel(0.5, 10), platform::vbRgb(255, 0, 0));
    // Sampling at x 0.5 and 255.5 hits the centres of the first and last columns.
    EXPECT_EQ(w->pc[graphics::kHsvHue]->pixel(255.5, 10), platform::vbRgb(255, 0, 0));
    EXPECT_EQ(w->pc[graphics::kCmykBlack]->pixel(255.5, 10), platform::vbRgb(0, 0, 0));
}

TEST_F(FcoulWindowTest, NamedColoursSetEveryModel)
{
    fcoul* w = open();
    // Record 106 gives RGB 176, 48, 96, hex #B03060, and a CMY cyan of 255 - 176 = 79.
    pick(w, 106);
    EXPECT_EQ(w->hs[0]->value(), 176);
    EXPECT_EQ(w->hs[1]->value(), 48);
    EXPECT_EQ(w->hs[2]->value(), 96);
    EXPECT_EQ(w->hx->text(), "#B03060");
    EXPECT_EQ(w->hs[graphics::kCmyCyan]->value(), 79);
    EXPECT_EQ(w->rpic->backColour(), platform::vbRgb(176, 48, 96));
    pick(w, 107);
    EXPECT_EQ(w->hs[0]->value(), 128);
    EXPECT_EQ(w->hs[1]->value(), 0);
    EXPECT_EQ(w->hs[2]->value(), 0);
    EXPECT_EQ(w->hx->text(), "#800000");
    // For #800000 the HSV value is max(128, 0, 0) = 128, and pc shows that number as its tooltip.
    EXPECT_EQ(w->hs[graphics::kHsvValue]->value(), 128);
    EXPECT_EQ(w->pc[graphics::kHsvValue]->toolTip(), "128");
    EXPECT_DOUBLE_EQ(marker(w, graphics::kHsvValue), 128);
    // Pure red has hue 0, so its marker sits at x 0.
    EXPECT_DOUBLE_EQ(marker(w, graphics::kHlsHue), 0);
}

TEST_F(FcoulWindowTest, BarsConvertThroughTheirModel)
{
    fcoul* w = open();
    // A grey snaps the moved hue bar back to 0.
    for (int n : {0, 1, 2})
        w->hs[static_cast<std::size_t>(n)]->setValue(128);
    // On a grey of 128, 128, 128 the hue has no meaning, so 200 is undone and the hex stays
    // #808080.
    w->hs[graphics::kHlsHue]->setValue(200);
    EXPECT_EQ(w->hs[graphics::kHlsHue]->value(), 0);
    EXPECT_EQ(w->hs[graphics::kHsvHue]->value(), 0);
    EXPECT_EQ(w->hx->text(), "#808080");

    // HSV value 0 is black, with HSV saturation and hue 0.
    w->hs[graphics::kHsvSaturation]->setValue(255);
    // Saturation 255 at value 128 and hue 0 gives #800000; hue 120 then gives #008000.
    EXPECT_EQ(w->hx->text(), "#800000");
    w->hs[graphics::kHsvHue]->setValue(120);
    EXPECT_EQ(w->hx->text(), "#008000");
    w->hs[graphics::kHsvValue]->setValue(0);
    EXPECT_EQ(w->hx->text(), "#000000");
    EXPECT_EQ(w->hs[graphics::kHsvSaturation]->value(), 0);
    EXPECT_EQ(w->hs[graphics::kHsvHue]->value(), 0);

    // CMYK to RGB; on black the cyan bar goes back to 0 at once.
    w->hs[graphics::kCmykCyan]->setValue(255);
    EXPECT_EQ(w->hs[graphics::kCmykCyan]->value(), 0);
    // With black at 0 the colour is white, and only then does cyan 255 take, removing the red to
    // leave #00FFFF.
    w->hs[graphics::kCmykBlack]->setValue(0);
    EXPECT_EQ(w->hx->text(), "#FFFFFF");
    w->hs[graphics::kCmykCyan]->setValue(255);
    EXPECT_EQ(w->hx->text(), "#00FFFF");

    // A hue of 359.76 shows 0 on both hue bars.
    w->hs[graphics::kHsvHue]->setValue(100);
    // The HSV hue is first moved to 100 so the check below shows it was reset. RGB 255, 0, 1 has
    // hue 360 - 60 × 1/255 ≈ 359.76, and both bars read 0, not 359, so the hue is rounded and
    // wrapped rather than truncated.
    w->hs[0]->setValue(255);
    w->hs[1]->setValue(0);
    w->hs[2]->setValue(1);
    EXPECT_EQ(w->hs[graphics::kHlsHue]->value(), 0);
    EXPECT_EQ(w->hs[graphics::kHsvHue]->value(), 0);
    EXPECT_EQ(w->hx->text(), "#FF0001");
}

TEST_F(FcoulWindowTest, WheelAndMarker)
{
    fcoul* w = open();
    // Hue 0 at radius 255 is red; the centre is white.
    EXPECT_EQ(w->dts->pixel(510, 255), platform::vbRgb(255, 0, 0));
    EXPECT_EQ(w->dts->pixel(255, 255), platform::vbRgb(255, 255, 255));
    EXPECT_EQ(w->dts->pixel(255, 510), platform::vbRgb(128, 255, 0));  // 90 degrees, below
    // Exactly one shape element, the marker.
    ASSERT_EQ(w->dts->shapeElements().size(), 1u);

    // The marker's centre is its bounding box's left and top plus half its width and height.
    auto centre = [w] {
        const auto& sh = w->dts->shapeElements()[0];
        return QPointF(sh.left + sh.width / 2, sh.top + sh.height / 2);
    };
    EXPECT_EQ(centre(), QPointF(255, 255));  // black: saturation 0
    // Hue 180 at full saturation puts the marker 255 to the left of centre: x = 255 + 255·cos 180°
    // = 0. The 1e-9 margin allows for rounding in the trigonometry.
    pick(w, 45);                             // cyan: hue 180, saturation 1
    EXPECT_NEAR(centre().x(), 0, 1e-9);
    EXPECT_NEAR(centre().y(), 255, 1e-9);
    w->hs[graphics::kHsvSaturation]->setValue(0);  // white at the centre
    EXPECT_NEAR(centre().x(), 255, 1e-9);
    EXPECT_NEAR(centre().y(), 255, 1e-9);
}

TEST_F(FcoulWindowTest, DraggedThumbCountsOnRelease)
{
    fcoul* w = open();
    // The thumb's rectangle comes from the style, with an option filled from the bar's own state,
    // since the thumb's size and place depend on the style.
    QScrollBar* bar = w->hs[graphics::kRed];
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    ASSERT_TRUE(thumb.isValid());
    const QPoint from = thumb.center();
    // The target is the bar's horizontal middle at the same y, so the drag moves the thumb only
    // along the bar.
    const QPoint to(bar->width() / 2, from.y());
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), bar->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // A move with the left button held drags the thumb: sliderPosition changes, but value stays 0
    // until release, so nothing else follows the drag.
    QApplication::sendEvent(bar, &drag);
    EXPECT_GT(bar->sliderPosition(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(w->hx->text(), "#000000");
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    EXPECT_EQ(bar->value(), bar->sliderPosition());
    EXPECT_GT(bar->value(), 0);
    // After release, CMY cyan is 255 minus red, and the hex text is what hexText gives with green
    // and blue at 0.
    EXPECT_EQ(w->hs[graphics::kCmyCyan]->value(), 255 - bar->value());
    EXPECT_EQ(w->hx->text(), QString::fromStdString(graphics::hexText(bar->value(), 0, 0)));
}

TEST_F(FcoulWindowTest, HexTextIsKeptBetweenOpenings)
{
    fcoul* w = open();
    pick(w, 13);  // blue
    // Closing stores the hex text in the settings under "fcoul" and "hx"; the next opening
    // restores that text only.
    w->close();
    EXPECT_EQ(shell::get_param("fcoul", "hx"), "#0000FF");
    fcoul* again = open();
    EXPECT_EQ(again->hx->text(), "#0000FF");
    EXPECT_EQ(again->hs[graphics::kBlue]->value(), 0);  // the colour itself starts at black
}

// A code typed in the hexadecimal box (six digits, or the three of the short form) sets the
// colour on Return, in either case, with or without its "#"; a text that is no such code changes
// nothing and stays as typed.
TEST_F(FcoulWindowTest, HexCodeTypedSetsTheColourOnReturn)
{
    fcoul* w = open();
    pick(w, 106);  // #B03060
    // The reference state for every case is record 106, #B03060.
    const auto before = bars(w);
    struct Case {
        const char* typed;
        std::optional<std::array<int, 3>> rgb;  // none: refused
    };
    const Case cases[] = {
        {"#1e90ff", std::array{30, 144, 255}},
        {"1E90FF", std::array{30, 144, 255}},
        {" #FF8000 ", std::array{255, 128, 0}},
        {"#12345G", std::nullopt},
        {"#F80", std::array{255, 136, 0}},
        {"fff", std::array{255, 255, 255}},
        {"#FFFF", std::nullopt},
        {"#FG0", std::nullopt},
        {"#1E90FF00", std::nullopt},
        {"abc", std::array{170, 187, 204}},  // the short form of #AABBCC
        {"xyz", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clearing the current row makes the click on record 106 a change of row again, so each
        // case restarts from #B03060 even after an earlier case changed the colour.
        w->dlp->setCurrentRow(-1);
        pick(w, 106);
        w->hx->selectAll();
        // selectAll followed by Backspace empties the box before the case is typed.
        QTest::keyClick(w->hx, Qt::Key_Backspace);
        QTest::keyClicks(w->hx, QString::fromLatin1(c.typed));
        EXPECT_EQ(bars(w), before);  // nothing acts before Return
        QTest::keyClick(w->hx, Qt::Key_Return);
        // A refused code leaves every bar, the rpic colour and the typed text unchanged.
        if (!c.rgb) {
            EXPECT_EQ(w->hx->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(bars(w), before);
            EXPECT_EQ(w->rpic->backColour(), platform::vbRgb(176, 48, 96));
            continue;
        }
        const auto [r, g, b] = *c.rgb;
        EXPECT_EQ(w->hs[graphics::kRed]->value(), r);
        EXPECT_EQ(w->hs[graphics::kGreen]->value(), g);
        EXPECT_EQ(w->hs[graphics::kBlue]->value(), b);
        EXPECT_EQ(w->rpic->backColour(), platform::vbRgb(r, g, b));
        EXPECT_EQ(w->hx->text(), QString::fromLatin1(c.typed));  // kept as typed
        // No accepted case has red 176, so cyan always moves off 79; "abc", for example, gives red
        // 170 and so cyan 85.
        EXPECT_NE(w->hs[graphics::kCmyCyan]->value(), before[graphics::kCmyCyan]);  // every model follows
    }
}

}  // namespace
