// The frame of the surface viewers (`vue_3d`): a panel across the top (list, draw, "<" ">",
// "OFF", speed and axis bars, optional scale bar, range box and spinners), caption rows
// under it, and the turning GL view filling the rest. A window built on it supplies the
// ranges and the evaluation of a grid point; the frame evaluates the 51 x 51 grid, keeps its
// cache and fit, and draws a frame on every tick of `Timer2` once the draw button was pressed.
//
// Use: derive, create the optional controls (makeList, makeScale, makeRange, spinner),
// place them on Picture1 in twips, and override ranges() and evaluator() (called once per
// frame), showEntry() (the entry the list names shown: boxes, captions), nmc_Click() (a choice
// of an entry: shown, with the defaults it brings) and afterChoice() where the window has them.
// The draw button reads the boxes as they stand: it shows the entry but writes no box.
// Every change handler calls markStale(). A window with a drawing of its own (quadrics,
// fractal view) overrides frameStep() and fills m_scene instead.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "shell/ui/tool_window.h"
#include "viewer3d/grid_frame.h"
#include "viewer3d/scene.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class GlViewer;
struct InputRule;
}

namespace viewer3d {

// Table 2 of each window: clear colour, axis half-length, bounding-box fit.
struct FrameLook {
    std::array<float, 3> clear{0.1f, 0.3f, 0.2f};
    double axisLength = 10000;
    bool fitting = false;
    Colour surface = kPaleYellow;
};

class vue_3d : public shell::ToolWindow {
    Q_OBJECT
public:
    vue_3d(const QString& name, const QString& caption, const FrameLook& look, QWidget* parent = nullptr);

    QWidget* Picture1;
    QComboBox* nmc = nullptr;                 // with makeList()
    QPushButton* Command1;                    // draw (picture)
    std::array<QPushButton*, 2> Command4{};   // "<" and ">", with makeList()
    QPushButton* Command2;                    // "OFF"
    QScrollBar* vit;                          // -100..100, 100
    QScrollBar* vx;                           // 0..360, 0
    QScrollBar* vy;                           // 0..360, 0
    QScrollBar* vz;                           // 0..360, 100
    QScrollBar* scl = nullptr;                // 0..1000, with makeScale()
    QLineEdit* tx = nullptr;                  // range multiplier, with makeRange()
    platform::GlViewer* view;                 // owns Timer2, busy and the rotation

    void affiche();                  // one tick of Timer2
    void Command1_Click();           // draw
    void Command4_Click(int index);  // 0 "<", 1 ">"
    void markStale() { m_grid.markStale(); }
    // Once drawing has started: this frame's content built now, from the inputs as they stand
    // (the draw button and Return in a box), without turning the view.
    void redrawNow();

    bool busy() const;
    double rotation() const;
    int entryNumber() const { return m_entryNumber; }
    const GridFrame& grid() const { return m_grid; }
    const Scene& scene() const { return m_scene; }

protected:
    // The entry the list's text names shown (which boxes, its captions), no box written.
    virtual void showEntry() {}
    // A choice of an entry (the list's activation, "<", ">"): shown, with its own defaults.
    virtual void nmc_Click() { showEntry(); }
    // What the draw button refreshes after showing the entry.
    virtual void afterChoice() {}
    virtual GridRanges ranges() { return {}; }
    virtual GridEvaluator evaluator() { return {}; }
    // One frame's content, built in the tick: the grid by default; a window with a drawing of
    // its own fills `m_scene` itself.
    virtual void frameStep();

    // The list, declared as a text that `namesEntry` takes (the window's own matching of an
    // entry); the draw button computes from it.
    void makeList(std::function<bool(const QString&)> namesEntry);
    // Two entries of the list that draw differently, for the checks of the declarations.
    void listSamples(int first, int second);
    // The boxes a choice writes besides the list's text ("<" and ">" write them).
    void choiceSets(std::initializer_list<QWidget*> boxes);
    void makeScale(bool marksStale = true);
    void makeRange(double step);     // tx "1" and its spinner hs (or hs(4), see rangeSpinnerIndex)
    QScrollBar* makeBar(const char* name, Qt::Orientation orientation, int min, int max, int value,
                        int index = -1);
    // A number box declared under `rule`; Return in it draws the frame again at once.
    QLineEdit* makeBox(const char* name, const QString& text, const platform::InputRule& rule);
    // tx "1", the range's multiplier: any sign; a range of no width draws no surface.
    QLineEdit* makeRangeBox();
    QLabel* makeLabel(const QString& text, const char* name, int index = -1, QWidget* parent = nullptr);
    // A spinner bar (-100..100 at 0) that steps `box` by `step`, one step per action.
    QScrollBar* spinner(QLineEdit* box, double step, int index = -1);
    // The four parameter boxes named `names`, their labels Label1(0..3) ("a".."d" unless
    // given) and spinners hs(0..3) stepping by `steps`, in two columns at the panel's left.
    void makeParameters(const std::array<const char*, 4>& names, std::span<QLineEdit*> boxes,
                        std::span<QLabel*> labels, std::span<QScrollBar*> spinners, const platform::InputRule& rule,
                        const std::array<double, 4>& steps = {0.1, 0.1, 0.1, 0.1},
                        const std::array<const char*, 4>& letters = {"a", "b", "c", "d"});
    // The values of the parameter boxes (a box the entry hides and that is refused counts 0);
    // empty when a box shown is refused.
    static std::optional<std::array<double, 4>> shownParameters(std::span<QLineEdit* const> boxes);
    // The blend bars rx, ry, rz (0..1000 at `value`) one under the other from (left, top), with
    // "Rx" and "Ix", "Ry" and "Iy", "Rz" and "Iz" at their ends; each change marks the grid stale.
    std::array<QScrollBar*, 3> makeBlendBars(int value, int leftTwips, int topTwips);
    // The speed and axis bars and "OFF" from `leftTwips` on.
    void placeTurnControls(int leftTwips, int axisBarHeightTwips = 735);

    // Layout: the panel is `panelHeightTwips` high and the window's width less
    // `panelInsetTwips`; caption rows stack under it; the view takes the rest.
    void setPanel(int panelHeightTwips, int panelInsetTwips);
    void setCaptionRows(std::vector<QLabel*> rows, int rowHeightTwips);
    void relayout();

    void resizeEvent(QResizeEvent* event) override;
    void onUnload() override;

    QScrollBar* rangeSpinner = nullptr;

    Scene m_scene;

private:
    FrameLook m_look;
    GridFrame m_grid;
    std::vector<QLabel*> m_rows;
    int m_rowHeightPx = 21;
    int m_panelHeightPx = 75;
    int m_panelInsetPx = 0;
    int m_entryNumber = 0;
};

}  // namespace viewer3d
