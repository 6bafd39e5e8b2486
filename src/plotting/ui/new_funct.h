// "Intégrales Elliptiques": Carlson's integrals RF, RC, RJ, RD and RG by a chosen number of
// duplication steps, the Legendre integrals derived from them, and a wire-frame surface of
// one Legendre integral over the amplitude and the modulus.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "shell/ui/tool_window.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Canvas;
class StepRunner;
}

namespace plotting {

class EllipticSurface;

class new_funct : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit new_funct(QWidget* parent = nullptr);
    ~new_funct() override;

    // The integrals with the current step count.
    std::optional<double> frf(double x, double y, double z) const;
    std::optional<double> frc(double x, double y) const;
    std::optional<double> frj(double x, double y, double z, double p) const;
    std::optional<double> frd(double x, double y, double z) const;
    std::optional<double> frg(double x, double y, double z) const;

    void Command33_Click();  // Carlson "Calc"
    void Command1_Click();   // Legendre "Calc"
    void Command3_Click();   // "Trace"
    bool busy() const;

    int nb_iter = 0;

    QLineEdit *x, *y, *z, *p, *n;
    QLineEdit *rf, *rj, *rc, *rd, *rg;
    QLineEdit *lk, *la, *ln;
    QLineEdit *k, *e, *fla, *ea, *ga, *da;
    std::array<QRadioButton*, 4> og;
    QPushButton *Command33, *Command1, *Command2, *Command3;
    platform::Canvas* gr;
    platform::StepRunner* runner;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool readSteps();  // false when the count refuses the computation

    std::unique_ptr<EllipticSurface> m_surface;
    int m_row = 0;
};

}  // namespace plotting
