// "Chaleur": heating step response, linear expansion and the throttle's temperature rise.
#pragma once

#include "shell/ui/tool_window.h"

class QLineEdit;
class QPushButton;

namespace physics {

class CalcPanel;

class thermo : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit thermo(QWidget* parent = nullptr);

    CalcPanel* Picture1;  // heating
    CalcPanel* Picture2;  // expansion
    CalcPanel* Picture3;  // throttle
    QLineEdit *m, *c, *a, *pe, *dt, *ct, *t, *tt, *kt;
    QLineEdit *l1, *alpha, *dtl, *ml, *ctm, *l2, *dl, *ctl, *ci;
    QLineEdit *dp, *d, *cte, *ev, *di;
    QPushButton* Command1;  // expansion
    QPushButton* Command2;  // heating
    QPushButton* Command3;  // throttle

    void heating();
    void expansion();
    void throttle();
};

class hydro : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit hydro(QWidget* parent = nullptr);

    CalcPanel* Picture1;
    QLineEdit *d, *s, *l, *nu, *dp, *q;
    QPushButton* Command2;

    void leak();
};

}  // namespace physics
