// "Poutres": twenty beam cases on two rows of tabs, each with its title and two drawings;
// the inputs and results shown follow the selected case, and "Ok" computes them.
#pragma once

#include <array>

#include "physics/beam_cases.h"
#include "shell/ui/tool_window.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace platform {
class Canvas;
class TabRows;
}  // namespace platform

namespace physics {

class poutres : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit poutres(QWidget* parent = nullptr);

    platform::TabRows* tb;
    QStackedWidget* pages;
    std::array<QFrame*, kBeamCaseCount> Picture1;
    std::array<QLabel*, kBeamCaseCount> titre;
    std::array<platform::Canvas*, kBeamCaseCount> Image1;  // beam, supports, load, dimensions
    std::array<platform::Canvas*, kBeamCaseCount> Image2;  // deflected beam

    QFrame* separ;
    QLabel* Label11;
    QFrame* Picture2;
    QLabel* Label12;

    // Inputs, in the order of BeamInput, with their caption and unit labels.
    QLineEdit *l, *p, *a, *c, *e, *iz;
    QLabel *ll, *lp, *la, *lc, *le, *liz;
    QLabel *ul, *up, *ua, *uc, *ue, *uiz;
    // Results, in the order of BeamBox; mmax has no unit label.
    QLineEdit *ra, *rb, *ma, *mb, *mmax, *xmax, *f, *xf, *f1, *t1, *t2, *m1, *m2, *defo1, *defo2;
    QLabel *lra, *lrb, *lma, *lmb, *lmmax, *lxmax, *lf, *lxf, *lf1, *lt1, *lt2, *lm1, *lm2, *ldefo1, *ldefo2;
    QLabel *ura, *urb, *uma, *umb, *uxmax, *uf, *uxf, *uf1, *ut1, *ut2, *um1, *um2, *udefo1, *udefo2;
    QPushButton* Command1;  // "Ok"

    // The boxes by their place in the case table.
    QLineEdit* inputBox(BeamInput b) const { return m_inputs[static_cast<std::size_t>(b)]; }
    QLineEdit* resultBox(BeamBox b) const { return m_results[static_cast<std::size_t>(b)]; }

    // Computes the selected case from the input boxes into the result boxes.
    void compute();

protected:
    void onUnload() override;

private:
    void selectCase(int caseNo);
    void drawFigures();

    std::array<QLineEdit*, kBeamInputCount> m_inputs{};
    std::array<QLabel*, kBeamInputCount> m_inputCaptions{};
    std::array<QLabel*, kBeamInputCount> m_inputUnits{};
    std::array<QLineEdit*, kBeamBoxCount> m_results{};
    std::array<QLabel*, kBeamBoxCount> m_resultCaptions{};
    std::array<QLabel*, kBeamBoxCount> m_resultUnits{};  // null for mmax
};

}  // namespace physics
