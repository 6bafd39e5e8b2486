// Font family lists with a family far longer than the box: the open list holds it whole, the
// closed box elides it (or shows its start when editable) and names it in its tooltip.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/font_family_box.h"

namespace {

// A family name that the assertion below requires to be wider than the text room of a 120-pixel
// box.
const QString kLong = QStringLiteral("Nimbus Sans Narrow Extra Condensed Oblique Display [urw]");

class FontFamilyBoxTest : public ::testing::TestWithParam<bool> {
protected:
    // The source gives fontFamilies() exactly two names in this order: index 0 is the short "Sans"
    // and index 1 is kLong. TearDown hands setFontFamilySource an empty function after each test.
    void SetUp() override { platform::setFontFamilySource([] { return QStringList{"Sans", kLong}; }); }
    void TearDown() override { platform::setFontFamilySource({}); }
};

TEST_P(FontFamilyBoxTest, LongFamilyWholeInTheOpenListElidedWithTooltipWhenClosed)
{
    const bool editable = GetParam();
    QWidget window;
    window.resize(300, 200);
    auto* box = new platform::FontFamilyBox(&window);
    box->setEditable(editable);
    box->setGeometry(10, 10, 120, 24);
    box->addItems(platform::fontFamilies());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without this guard, a font narrow enough to fit kLong would skip every elision branch, and
    // the test would still pass.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(kLong), box->textRoom()) << "the name must be too long for the box";

    // Chosen as the windows choose: without signals.
    for (int index : {1, 0, 1}) {
        const QString family = platform::fontFamilies().at(index);
        SCOPED_TRACE(family.toStdString());
        {
            // With signals blocked, the checks below show that the tooltip and text follow the
            // index even when no change signal is emitted.
            const QSignalBlocker block(box);
            box->setCurrentIndex(index);
        }
        // Lets any update the box queued run before the checks.
        QApplication::processEvents();
        // This uses the same metrics and room as the box, so "Sans" expects no tooltip and kLong
        // expects its full name. The index order 1, 0, 1 checks the tooltip being set, cleared and
        // set again.
        const bool fits = box->fontMetrics().horizontalAdvance(family) <= box->textRoom();
        EXPECT_EQ(box->toolTip(), fits ? QString() : family);
        if (editable) {
            EXPECT_EQ(box->lineEdit()->text(), family);
            // The line edit keeps the whole name, and the cursor at 0 scrolls its start into view
            // rather than its end.
            EXPECT_EQ(box->lineEdit()->cursorPosition(), 0) << "the start of the name shows";
        } else if (fits) {
            EXPECT_EQ(box->shownText(), family);
        } else {
            // The closed box elides on the right: the shown text fits, ends in an ellipsis, and
            // the part before the ellipsis is a prefix of the name.
            const QString shown = box->shownText();
            EXPECT_LE(box->fontMetrics().horizontalAdvance(shown), box->textRoom());
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(family.startsWith(shown.chopped(1))) << shown.toStdString();
        }
    }

    // A wider box holds the name: the tooltip goes.
    box->resize(box->fontMetrics().horizontalAdvance(kLong) + 80, 24);
    // Only the width changes here, with no new selection, so the resize alone must clear the
    // tooltip and then restore it.
    QApplication::processEvents();
    EXPECT_EQ(box->toolTip(), QString());
    box->resize(120, 24);
    QApplication::processEvents();
    EXPECT_EQ(box->toolTip(), kLong);

    // Each name in the open list must fit within the viewport, less a 4-pixel margin, so nothing
    // there is elided.
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QFontMetrics fm(list->font());
    for (const QString& family : platform::fontFamilies())
        EXPECT_LE(fm.horizontalAdvance(family), list->viewport()->width() - 4) << family.toStdString();
    box->hidePopup();
}

// The lambda names the two instances Closed (false) and Editable (true).
INSTANTIATE_TEST_SUITE_P(ClosedAndEditable, FontFamilyBoxTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Editable" : "Closed"; });

}  // namespace
