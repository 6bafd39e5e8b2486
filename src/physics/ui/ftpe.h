// "Tableau Périodique des Éléments": the element grid coloured by state, the properties of the
// element clicked, and the molar-mass panel with its formula history (tpef.txt).
#pragma once

#include <array>

#include <QPoint>

#include "physics/molar_mass.h"
#include "physics/periodic_table.h"
#include "platform/colours.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace physics {

class ftpe : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit ftpe(QWidget* parent = nullptr);

    // Cells by element index (null where there is no cell).
    std::array<QFrame*, kCellCount> fe{};
    std::array<QLabel*, kCellCount> le{};
    std::array<QLabel*, kCellCount> ne{};
    std::array<QLabel*, kCellCount> lm{};
    std::array<QLabel*, 4> lg{};
    QLabel* nce;
    QListWidget* vel;
    QListWidget* vev;
    QListWidget* veu;
    QPushButton* Command2;
    QFrame* Frame4;
    QComboBox* f;
    QPlainTextEdit* r;
    QToolButton* Command3;  // compute
    QToolButton* Command4;  // clear the history
    QToolButton* Command1;  // close the panel
    QLabel* examples;
    QPushButton* off;

    // Fills the property lists with element e; while the panel is open, adds its symbol to
    // the formula.
    void rempl(int e);
    // "Compute": the molar mass of the formula, then the history.
    void computeMass();
    void clearHistory();

    // Cell colour of each state (red, green, blue as &HBBGGRR).
    static platform::VbColour stateColour(int state);

protected:
    void onActivated() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCell(int e);
    void refreshCells();
    // The width of the widest element name or property value in `list`'s font.
    static int widestValue(const QListWidget* list);
    void syncLists(QListWidget* from);
    void addHistoryItem(const QString& formula);

    FormulaHistory m_history;
    bool m_syncing = false;
    QPoint m_dragStart;
};

}  // namespace physics
