// The multi-row tab strip: clicks and arrow keys select, the selected row moves next to the page.
#include "platform/ui/tab_rows.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList names(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("Tab %1").arg(i);
    return l;
}

TEST(TabRows, ClickSelectsAndBringsItsRowNextToThePage)
{
    platform::TabRows tabs(names(20), 10);
    tabs.resize(tabs.sizeHint());
    tabs.show();
    QSignalSpy changed(&tabs, &platform::TabRows::currentChanged);
    EXPECT_EQ(tabs.rowCount(), 2);
    EXPECT_EQ(tabs.visualRow(3), 0);
    EXPECT_EQ(tabs.visualRow(13), 1);
    EXPECT_LT(tabs.tabRect(13).top(), tabs.tabRect(3).top());

    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(13).center());
    EXPECT_EQ(tabs.currentIndex(), 13);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 13);
    EXPECT_EQ(tabs.visualRow(13), 0);
    EXPECT_EQ(tabs.visualRow(3), 1);
    EXPECT_GT(tabs.tabRect(13).top(), tabs.tabRect(3).top());
    // Same column, now in the back row: clicking there picks tab 3.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
    EXPECT_EQ(tabs.currentIndex(), 3);
    // A click on the selected tab changes nothing.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
    EXPECT_EQ(changed.count(), 2);
}

TEST(TabRows, ArrowKeysAndIndexesStayInRange)
{
    platform::TabRows tabs(names(20), 10);
    tabs.show();
    tabs.setCurrentIndex(19);
    QTest::keyClick(&tabs, Qt::Key_Right);
    EXPECT_EQ(tabs.currentIndex(), 19);
    QTest::keyClick(&tabs, Qt::Key_Left);
    EXPECT_EQ(tabs.currentIndex(), 18);
    tabs.setCurrentIndex(20);
    tabs.setCurrentIndex(-1);
    EXPECT_EQ(tabs.currentIndex(), 18);
    tabs.setTabText(2, "Other");
    EXPECT_EQ(tabs.tabText(2), "Other");
}

}  // namespace
