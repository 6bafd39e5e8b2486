// A chart control over Qt Charts: a grid whose columns are series and whose rows are points,
// each cell a number or empty, a label per row (the abscissa text) and per column (the
// series name), a legend, and a switch that suspends repainting while the grid is filled.
// Rows and columns count from 1; row and column 0 mean "none".
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

class QChartView;

namespace platform {

class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);

    // Changing a count keeps the cells and labels that remain inside the grid.
    int rowCount() const { return m_rows; }
    void setRowCount(int rows);
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    void setColumnCount(int columns);

    // The current cell, which setData() writes.
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setRow(int row);
    void setColumn(int column);
    // A number as text (either decimal separator); any other text leaves the cell empty.
    void setData(const QString& text);

    void setCell(int row, int column, double value);
    void setCellText(int row, int column, const QString& text);
    void clearCell(int row, int column);
    std::optional<double> cell(int row, int column) const;

    QString rowLabel(int row) const;
    void setRowLabel(int row, const QString& label);
    QString columnLabel(int column) const;
    void setColumnLabel(int column, const QString& label);

    bool showLegend() const { return m_legend; }
    void setShowLegend(bool on);

    // While off, changes are kept but not drawn; turning it on draws the grid.
    bool repaint() const { return m_repaint; }
    void setRepaint(bool on);

    // Draws any pending change now (otherwise drawn once control returns to the event loop).
    void refresh();

    // The series as drawn: per column, the (row, value) points of its non-empty cells.
    std::vector<std::vector<std::pair<int, double>>> drawnSeries() const { return m_drawn; }

    QChartView* view() const { return m_view; }

private:
    struct Column {
        QString label;
        std::vector<std::optional<double>> cells;
    };

    bool inGrid(int row, int column) const;
    void changed();
    void rebuild();

    QChartView* m_view;
    int m_rows = 0;
    std::vector<Column> m_columns;
    QStringList m_rowLabels;
    int m_row = 0;
    int m_column = 0;
    bool m_legend = false;
    bool m_repaint = true;
    bool m_pending = false;
    std::vector<std::vector<std::pair<int, double>>> m_drawn;
};

}  // namespace platform
