// Box palettes whose text reads on the background, enabled or not, whatever colours they were
// given; and boxes that keep such a palette when a window colours them later.
#include "platform/ui/readable_boxes.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "support/contrast.h"

namespace readable_palette_test {

struct BoxCase {
    const char* name;
    QColor base, text;
    QColor disabledText = QColor(190, 190, 190);  // the style's pale grey
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

const BoxCase kCases[] = {
    {"BlackOnPaleYellow", QColor(254, 255, 227), Qt::black},
    {"BlackOnPaleOrange", QColor(255, 224, 192), Qt::black},
    {"BlackOnNavy", QColor(0, 0, 128), Qt::black},
    {"BlackOnBlack", Qt::black, Qt::black},
    {"WhiteOnWhite", Qt::white, Qt::white, Qt::white},
    // As near as black and white both come to 4.5:1.
    {"BlackOnMidGrey", QColor(118, 118, 118), Qt::black},
    {"WhiteOnMidGrey", QColor(118, 118, 118), Qt::white},
    {"GreenOnPaleYellow", QColor(254, 255, 227), QColor(0, 192, 0)},
    {"BlueWithBlackDisabledOnNavy", QColor(0, 0, 128), QColor(20, 90, 210), Qt::black},
    {"YellowOnGreen", QColor(0, 192, 0), QColor(255, 255, 192), QColor(255, 255, 192)},
};

class ReadableBoxPalette : public ::testing::TestWithParam<BoxCase> {};

// Every group reads at 4.5:1; text that read already is left as it was; mended text keeps its
// hue; the disabled text differs from the enabled one where there is room for both.
TEST_P(ReadableBoxPalette, EveryGroupReads)
{
    const BoxCase& c = GetParam();
    QPalette given = QLineEdit().palette();
    given.setColor(QPalette::Base, c.base);
    given.setColor(QPalette::Active, QPalette::Text, c.text);
    given.setColor(QPalette::Inactive, QPalette::Text, c.text);
    given.setColor(QPalette::Disabled, QPalette::Text, c.disabledText);
    const QPalette p = platform::readableBoxPalette(given);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(p.color(group, QPalette::Base), c.base);
        EXPECT_GE(testsupport::contrast(p.color(group, QPalette::Text), c.base), 4.5)
            << p.color(group, QPalette::Text).name().toStdString();
    }
    const QColor enabled = p.color(QPalette::Active, QPalette::Text);
    if (testsupport::contrast(c.text, c.base) >= 4.5) {
        EXPECT_EQ(enabled, c.text);
    } else if (c.text.hsvHue() >= 0) {
        ASSERT_GE(enabled.hsvHue(), 0) << enabled.name().toStdString();
        EXPECT_NEAR(enabled.hsvHue(), c.text.hsvHue(), 3) << enabled.name().toStdString();
    }
    if (testsupport::contrast(enabled, c.base) > 7.5) {
        EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text), enabled);
    }
    // Mending a mended palette changes nothing.
    EXPECT_EQ(platform::readableBoxPalette(p), p);
}

INSTANTIATE_TEST_SUITE_P(Colours, ReadableBoxPalette, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A box coloured after it showed, then disabled, reads in the user's colours.
TEST(ReadableBoxes, KeptWhenAWindowColoursABoxLater)
{
    platform::keepBoxTextsReadable();
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("212"), &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QColor& base : {QColor(0, 0, 128), QColor(254, 255, 227), QColor(118, 118, 118)}) {
        SCOPED_TRACE(base.name().toStdString());
        QPalette p = box->palette();
        p.setColor(QPalette::Base, base);
        box->setPalette(p);
        box->setEnabled(true);
        EXPECT_GE(testsupport::contrast(box->palette().color(QPalette::Active, QPalette::Text), base), 4.5);
        box->setEnabled(false);
        EXPECT_GE(testsupport::contrast(box->palette().color(QPalette::Disabled, QPalette::Text), base), 4.5);
    }
    // A colour given to the whole window reaches a box that has none of its own.
    auto* plain = new QLineEdit(QStringLiteral("30"), &window);
    plain->show();
    QPalette dark = window.palette();
    dark.setColor(QPalette::Base, Qt::black);
    window.setPalette(dark);
    ASSERT_EQ(plain->palette().color(QPalette::Base), QColor(Qt::black));
    for (const auto group : {QPalette::Active, QPalette::Disabled})
        EXPECT_GE(testsupport::contrast(plain->palette().color(group, QPalette::Text), Qt::black), 4.5) << group;
}

}  // namespace readable_palette_test
