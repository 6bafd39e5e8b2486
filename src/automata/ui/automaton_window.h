// What the two automaton viewers share: the tool strip at the left (one generation, start,
// stop, speed, board side, rules help, reset, OFF, File, Last, view swap), the board, its run
// on a timer and hand painting while stopped.
#pragma once

#include <array>

#include "automata/automaton.h"
#include "automata/ui/board_view.h"
#include "shell/ui/tool_window.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;

namespace automata {

class AutomatonWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    struct ViewTraits {
        const char* name;       // the window's name
        const char* viewName;   // Command10's caption
        const char* otherView;  // the window Command10 opens
        const char* evolValue;  // written to "init"/"evol" at every activation
        int msPerStep;          // timer interval per step of the speed slider
        BoardView::Style style;
        platform::VbColour dead;
        int buttonLift;  // twips that Command1 to Command6 stand higher
    };

    explicit AutomatonWindow(const ViewTraits& traits, QWidget* parent = nullptr);

    QFrame* Frame1;
    QPushButton* Command1;  // one generation
    QPushButton* Command2;  // start
    QPushButton* Command3;  // stop
    QSlider* Slider1;
    std::array<QLabel*, 1> Label2;
    std::array<QScrollBar*, 1> ha;  // board side
    std::array<QLineEdit*, 1> va;   // shows the side
    QLabel* lx;
    QLabel* ly;
    QPushButton* Command6;  // rules help
    QPushButton* Command4;  // reset
    QPushButton* Command5;  // OFF
    QPushButton* Command8;  // File
    QPushButton* Command9;  // Last
    QPushButton* Command10;  // swap view
    QFrame* Picture1;
    QLabel* Label1;
    QPushButton* Command7;  // Ok
    QTimer* Timer1;
    BoardView* board;

    const Automaton& automaton() const { return m_automaton; }
    int board_max() const { return kBoardMax; }

    // The engine's operations with the view's drawing and sizing.
    void next_generation();
    void clear_board();
    void reset_automaton();
    // Loads a pattern file onto the board and remembers its path; `clearFirst` clears the
    // board before. A file of another automaton family is refused with a message naming it
    // and changes nothing (board, rule, caption, remembered path): false then.
    bool lec_file(const QString& nmf, bool clearFirst = false);

protected:
    void onActivated() override;
    void onUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kBoardMax = 100;

    void startRun();
    void stopRun();
    void applySlider();
    void tick();
    void openFile();
    void loadLast();
    void swapView();
    void paintAt(QPoint pos, Qt::MouseButtons buttons);
    void showCaption();

    ViewTraits m_traits;
    Automaton m_automaton;
    bool m_busy = false;
    bool m_sizing = false;
    QSize m_sized;  // the size the last reset gave the window
    int m_stripGrowth = 0;  // pixels the tool strip grew for its captions' translations
};

}  // namespace automata
