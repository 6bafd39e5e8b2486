// The chart control: grid of series (columns) and points (rows), empty cells, labels and
// the repaint switch.
#include "platform/ui/chart.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>

#include <gtest/gtest.h>

namespace {

using platform::Chart;

TEST(Chart, CellsTakeNumbersAndEmptyTextsBreakTheSeries)
{
    Chart c;
    c.setColumnCount(2);
    c.setRowCount(5);
    c.setColumn(2);
    const struct {
        int row;
        const char* text;
        bool number;
        double value;
    } cells[] = {
        {1, "1.5", true, 1.5}, {2, "2,5", true, 2.5}, {3, "", false, 0},
        {4, "abc", false, 0},  {5, "-1E+03", true, -1000},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.text);
        c.setRow(cell.row);
        c.setData(cell.text);
        const auto v = c.cell(cell.row, 2);
        ASSERT_EQ(v.has_value(), cell.number);
        if (cell.number) {
            EXPECT_EQ(*v, cell.value);
        }
    }
    c.refresh();
    const auto drawn = c.drawnSeries();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[0].empty());
    EXPECT_EQ(drawn[1], (std::vector<std::pair<int, double>>{{1, 1.5}, {2, 2.5}, {5, -1000}}));
    // Outside the grid nothing happens.
    c.setCell(6, 1, 3);
    c.setCell(1, 3, 3);
    EXPECT_FALSE(c.cell(6, 1).has_value());
    EXPECT_FALSE(c.cell(0, 1).has_value());
}

TEST(Chart, CountsKeepWhatRemainsAndLabelsFollow)
{
    Chart c;
    c.setRowCount(3);
    c.setColumnCount(3);
    c.setCell(2, 3, 7);
    c.setRowLabel(2, "0.5");
    c.setColumnLabel(3, "sin(x)");
    c.setRowCount(10);
    EXPECT_EQ(*c.cell(2, 3), 7);
    EXPECT_EQ(c.rowLabel(2), "0.5");
    EXPECT_EQ(c.columnLabel(3), "sin(x)");
    c.setColumnCount(2);
    EXPECT_EQ(c.columnLabel(3), "");
    c.setColumnCount(3);  // a column taken away comes back empty
    EXPECT_FALSE(c.cell(2, 3).has_value());
    EXPECT_EQ(c.columnLabel(3), "");
    c.setColumnCount(0);
    EXPECT_EQ(c.column(), 0);
}

TEST(Chart, NothingIsDrawnWhileRepaintIsOff)
{
    Chart c;
    c.setRepaint(false);
    c.setColumnCount(1);
    c.setRowCount(2);
    c.setCell(1, 1, 4);
    c.setCell(2, 1, 5);
    c.refresh();
    EXPECT_TRUE(c.drawnSeries().empty());
    c.setRepaint(true);
    c.refresh();
    ASSERT_EQ(c.drawnSeries().size(), 1u);
    EXPECT_EQ(c.drawnSeries()[0].size(), 2u);
    // The pending drawing also happens by itself once events run.
    c.setCell(1, 1, 6);
    QApplication::processEvents();
    EXPECT_EQ(c.drawnSeries()[0][0].second, 6);
}

}  // namespace

namespace {

// A hundred columns with gaps: one line per run of numbers, one legend entry per column.
TEST(Chart, GapsSplitSeriesButKeepOneLegendEntryPerColumn)
{
    platform::Chart c;
    c.setShowLegend(true);
    c.setRowCount(10);
    c.setColumnCount(100);
    for (int col = 1; col <= 100; ++col) {
        c.setColumnLabel(col, QString("f%1").arg(col));
        for (int r = 1; r <= 10; ++r)
            if (r != 5 && !(col % 2 == 0 && r == 8))
                c.setCell(r, col, col + r);
    }
    c.refresh();
    QChart* chart = c.view()->chart();
    // Odd columns: rows 1-4 and 6-10; even columns also break at 8.
    EXPECT_EQ(chart->series().size(), 50 * 2 + 50 * 3);
    int shown = 0;
    QStringList names;
    for (QLegendMarker* m : chart->legend()->markers())
        if (m->isVisible()) {
            ++shown;
            names << m->label();
        }
    EXPECT_EQ(shown, 100);
    EXPECT_EQ(names.first(), "f1");
    EXPECT_EQ(names.last(), "f100");
    EXPECT_EQ(c.drawnSeries()[1].size(), 8u);
}

// The vertical scale shows round numbers; the zero of an uneven range reads "0", not "-0.0".
TEST(Chart, ScaleNumbersAreRoundAndZeroHasNoSign)
{
    Chart c;
    c.setColumnCount(1);
    c.setRowCount(3);
    c.setCell(1, 1, -0.2);
    c.setCell(2, 1, 0.01);
    c.setCell(3, 1, 0.05);
    c.refresh();
    const auto axes = c.view()->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    auto* scale = qobject_cast<QCategoryAxis*>(axes[0]);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->categoriesLabels(), (QStringList{"-0.2", "-0.1", "0"}));
    EXPECT_EQ(scale->endValue("0"), 0.0);
}

}  // namespace
