// The two automaton viewers: `evolution` (Std view, cells as dots of a picture) and
// `evolution1` (Graph view, cells as a grid of squares). Each has its own board and run.
#pragma once

#include "automata/ui/automaton_window.h"

namespace automata {

class evolution : public AutomatonWindow {
    Q_OBJECT
public:
    explicit evolution(QWidget* parent = nullptr);
};

class evolution1 : public AutomatonWindow {
    Q_OBJECT
public:
    explicit evolution1(QWidget* parent = nullptr);
};

}  // namespace automata
