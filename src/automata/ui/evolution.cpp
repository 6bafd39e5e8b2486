#include "automata/ui/evolution.h"

namespace automata {

namespace {

// Std view: the timer interval is the slider's value in ms; black empty cells.
const AutomatonWindow::ViewTraits kStd = {"evolution", "Std", "evolution1", "0", 1,
                                          BoardView::Style::Dots, platform::vbRgb(0, 0, 0), 0};
// Graph view: 20 ms a slider step; empty squares in dark grey.
const AutomatonWindow::ViewTraits kGraph = {"evolution1", "Graph", "evolution", "1", 20,
                                            BoardView::Style::Squares, platform::vbRgb(64, 64, 64), 30};

}  // namespace

evolution::evolution(QWidget* parent) : AutomatonWindow(kStd, parent) {}

evolution1::evolution1(QWidget* parent) : AutomatonWindow(kGraph, parent) {}

}  // namespace automata
