/*
 * Implements the chart control: the grid of optional numbers lives in one vector of cells per
 * column, with the row labels alongside. Every setter that alters the grid calls changed(), which
 * schedules at most one zero-delay refresh. refresh() then rebuilds a whole new QChart from the
 * grid and swaps it into the view. A rebuild turns each run of filled cells into its own line
 * series and records the drawn points for drawnSeries(). It also fits a vertical scale with round
 * ticks and a horizontal axis that shows row labels when any sampled row has one.
 */
#include "platform/ui/chart.h"

#include <algorithm>
#include <cmath>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include "platform/scale_ticks.h"
#include "platform/ui/qt_helpers.h"

namespace platform {

namespace {

constexpr int kAxisLabels = 10;  // row labels shown along the horizontal axis, at most
constexpr int kScaleLabels = 5;  // steps of the vertical scale, at most

// Colours go by column index and wrap around, so the ninth column (index 8) gets the first colour
// again.
const QColor kSeriesColours[] = {
    QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 160, 0), QColor(200, 120, 0),
    QColor(128, 0, 128), QColor(0, 150, 150), QColor(100, 100, 100), QColor(0, 0, 0),
};

}  // namespace

Chart::Chart(QWidget* parent) : QWidget(parent), m_view(new QChartView(this))
{
    // The view fills the widget edge to edge and starts with an empty chart without a legend, so
    // it holds a chart before the first rebuild.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setChart(new QChart());
    m_view->chart()->legend()->setVisible(false);
}

bool Chart::inGrid(int row, int column) const
{
    // Rows and columns count from 1, so 0 and anything past the counts fall outside the grid.
    return row >= 1 && row <= m_rows && column >= 1 && column <= columnCount();
}

void Chart::setRowCount(int rows)
{
    // Negative counts become 0, and every column keeps exactly m_rows cells. Row labels are
    // trimmed or padded with empty strings to match. Shrinking from 10 rows to 4 with row 7
    // current leaves row 4 current; shrinking to 0 leaves 0, meaning none.
    m_rows = std::max(rows, 0);
    for (Column& c : m_columns)
        c.cells.resize(static_cast<std::size_t>(m_rows));
    while (m_rowLabels.size() > m_rows)
        m_rowLabels.removeLast();
    while (m_rowLabels.size() < m_rows)
        m_rowLabels.append(QString());
    m_row = std::min(m_row, m_rows);
    changed();
}

void Chart::setColumnCount(int columns)
{
    // New columns start with an empty label and m_rows empty cells, and existing columns keep
    // their cells.
    m_columns.resize(static_cast<std::size_t>(std::max(columns, 0)));
    for (Column& c : m_columns)
        c.cells.resize(static_cast<std::size_t>(m_rows));
    m_column = std::min(m_column, columnCount());
    changed();
}

void Chart::setRow(int row)
{
    // Values out of range are ignored and the current row stays, so row 0 cannot be chosen again
    // here.
    if (row >= 1 && row <= m_rows)
        m_row = row;
}

void Chart::setColumn(int column)
{
    if (column >= 1 && column <= columnCount())
        m_column = column;
}

// When row or column is 0, inGrid refuses the write and nothing changes.
void Chart::setData(const QString& text) { setCellText(m_row, m_column, text); }

void Chart::setCell(int row, int column, double value)
{
    if (!inGrid(row, column))
        return;
    auto& cell = m_columns[static_cast<std::size_t>(column - 1)].cells[static_cast<std::size_t>(row - 1)];
    // NaN and infinities are stored as empty cells, so they break the line instead of stretching
    // the vertical range.
    cell = std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    changed();
}

void Chart::setCellText(int row, int column, const QString& text)
{
    if (const auto v = readNumber(text))
        setCell(row, column, *v);
    else
        clearCell(row, column);
}

void Chart::clearCell(int row, int column)
{
    if (!inGrid(row, column))
        return;
    // This calls changed() even when the cell was already empty.
    m_columns[static_cast<std::size_t>(column - 1)].cells[static_cast<std::size_t>(row - 1)].reset();
    changed();
}

std::optional<double> Chart::cell(int row, int column) const
{
    if (!inGrid(row, column))
        return std::nullopt;
    return m_columns[static_cast<std::size_t>(column - 1)].cells[static_cast<std::size_t>(row - 1)];
}

QString Chart::rowLabel(int row) const
{
    // at() is in range because m_rowLabels is kept exactly m_rows long.
    return row >= 1 && row <= m_rows ? m_rowLabels.at(row - 1) : QString();
}

void Chart::setRowLabel(int row, const QString& label)
{
    if (row < 1 || row > m_rows)
        return;
    m_rowLabels[row - 1] = label;
    changed();
}

QString Chart::columnLabel(int column) const
{
    return column >= 1 && column <= columnCount() ? m_columns[static_cast<std::size_t>(column - 1)].label : QString();
}

void Chart::setColumnLabel(int column, const QString& label)
{
    if (column < 1 || column > columnCount())
        return;
    m_columns[static_cast<std::size_t>(column - 1)].label = label;
    changed();
}

void Chart::setShowLegend(bool on)
{
    m_legend = on;
    changed();
}

void Chart::setRepaint(bool on)
{
    m_repaint = on;
    // Turning repainting off only blocks later refreshes, and pending changes stay pending.
    // Turning it on with something pending queues a draw.
    if (on && m_pending)
        QTimer::singleShot(0, this, &Chart::refresh);
}

void Chart::changed()
{
    // Many cells change in a row: draw once, when control is back in the event loop.
    if (!m_pending && m_repaint)
        QTimer::singleShot(0, this, &Chart::refresh);
    // This is set even while repainting is off, so setRepaint(true) knows there is something to
    // draw. Only the first change after a draw starts a timer.
    m_pending = true;
}

void Chart::refresh()
{
    // A direct call clears m_pending, so the timer already queued returns here at once.
    if (!m_pending || !m_repaint)
        return;
    m_pending = false;
    rebuild();
}

void Chart::rebuild()
{
    // Each rebuild makes a complete new chart instead of editing the series of the old one.
    auto* chart = new QChart();
    // Axis numbers in the program's number format: the locale's separator, no grouping.
    QLocale numbers;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(numbers);
    chart->setLocalizeNumbers(true);
    chart->legend()->setVisible(m_legend);
    chart->legend()->setAlignment(Qt::AlignRight);

    // m_drawn gets one entry per column, left empty for a column that has no numbers.
    m_drawn.assign(m_columns.size(), {});
    double lo = 0, hi = 0;
    bool any = false;
    QList<QLineSeries*> all;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const QColor colour = kSeriesColours[c % std::size(kSeriesColours)];
        // An empty cell breaks the line: one segment per run of numbers.
        QLineSeries* segment = nullptr;
        // Later segments of a column hide their legend markers, so each column appears once in the
        // legend. For example, cells 1, empty, 3, 4 give the series [(1,1)] and [(3,3),(4,4)].
        bool first = true;
        for (int r = 1; r <= m_rows; ++r) {
            const auto& v = m_columns[c].cells[static_cast<std::size_t>(r - 1)];
            if (!v) {
                segment = nullptr;
                continue;
            }
            m_drawn[c].emplace_back(r, *v);
            // The first value seeds both lo and hi; after that, they span all columns.
            lo = any ? std::min(lo, *v) : *v;
            hi = any ? std::max(hi, *v) : *v;
            any = true;
            if (!segment) {
                segment = new QLineSeries();
                segment->setName(m_columns[c].label);
                segment->setPen(QPen(colour, 2));
                chart->addSeries(segment);
                all << segment;
                if (!first)
                    chart->legend()->markers(segment).value(0)->setVisible(false);
                first = false;
            }
            segment->append(r, *v);
        }
    }

    // Examples: no numbers gives -1 to 1, all values 5 gives 4 to 6, and values from 0 to 10 get a
    // margin of 0.5, giving -0.5 to 10.5.
    if (!any) {
        lo = -1;
        hi = 1;
    } else if (hi - lo < 1e-12) {
        lo -= 1;
        hi += 1;
    } else {
        const double margin = (hi - lo) * 0.05;
        lo -= margin;
        hi += margin;
    }
    // Round scale numbers in the program's number format ("0", never "-0.0").
    auto* yAxis = new QCategoryAxis();
    // Labels sit on their values, so each tick from scaleTicks appears at its own value with its
    // preformatted text.
    yAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    yAxis->setTruncateLabels(false);
    yAxis->setStartValue(lo);
    for (const ScaleTick& t : scaleTicks(lo, hi, kScaleLabels, decimalSeparator()))
        yAxis->append(QString::fromStdString(t.text), t.value);
    yAxis->setRange(lo, hi);
    chart->addAxis(yAxis, Qt::AlignLeft);

    QAbstractAxis* xAxis = nullptr;
    // Row labels are sampled every m_rows / 10 rows, at least every row. With 25 rows the step is
    // 2, so rows 1, 3, …, 25 are tried.
    const int step = std::max(1, m_rows / kAxisLabels);
    auto* labelled = new QCategoryAxis();
    labelled->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    labelled->setTruncateLabels(false);
    for (int r = 1; r <= m_rows; r += step)
        if (!m_rowLabels.at(r - 1).isEmpty())
            labelled->append(m_rowLabels.at(r - 1), r);
    // When no sampled row has a label, a plain value axis numbers the rows instead.
    if (labelled->count() > 0) {
        xAxis = labelled;
    } else {
        delete labelled;
        xAxis = new QValueAxis();
    }
    // The range is at least 1 to 2, so a grid with 0 or 1 rows still has an axis of nonzero width.
    xAxis->setRange(1, std::max(m_rows, 2));
    chart->addAxis(xAxis, Qt::AlignBottom);
    for (QLineSeries* s : all) {
        s->attachAxis(xAxis);
        s->attachAxis(yAxis);
    }

    // The new chart is installed before the old one is deleted, and the series and axes owned by
    // the old chart go with it.
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
}

}  // namespace platform
