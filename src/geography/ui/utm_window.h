// "Convertisseur de Coordonnées Universal Transverse Mercator": latitude and longitude to UTM
// grid coordinates and back, on five ellipsoid choices.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace geography {

class utm : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit utm(QWidget* parent = nullptr);

    // Direction 1: geographic to grid; any other: grid to geographic.
    void utms(int direction);
    void gput83();
    void utgp83();

    std::array<QRadioButton*, 5> opt;
    QLineEdit* ertxt;
    QLineEdit* rftxt;
    QLineEdit* ad;
    QLineEdit* am;
    QLineEdit* ase;
    QComboBox* ns;
    QLineEdit* bd;
    QLineEdit* bm;
    QLineEdit* bse;
    QComboBox* ew;
    std::array<QPushButton*, 3> Command1;  // ">>>", "<<<", "OFF"
    QLineEdit* nmtxt;
    QLineEdit* emtxt;
    QLineEdit* uz;
    QCheckBox* sh;

protected:
    void onUnload() override;

private:
    void optionClicked();
};

}  // namespace geography
