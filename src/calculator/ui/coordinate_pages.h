// The coordinates page (latitude and longitude in degrees-minutes-seconds, decimal degrees
// and radians) and the routes page (great-circle and rhumb-line lengths between two points).
#pragma once

#include <array>

#include <QObject>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {
class Calculator;
}

namespace calculator {

inline constexpr int kCoordinatesPage = 16;
inline constexpr int kRoutesPage = 17;

class CoordinatePages : public QObject {
    Q_OBJECT
public:
    explicit CoordinatePages(shell::Calculator& calc);

    // s0: 0 latitude, 1 longitude; s1: 0 from degrees-minutes-seconds, 1 from decimal
    // degrees, 2 from radians.
    void ll_convert(int s0, int s1);
    void Command9_Click();   // C1
    void Command14_Click();  // C2
    void route();

    // Coordinates: [0] latitude, [1] longitude.
    std::array<QLineEdit*, 2> deg{};  // ad, bd
    std::array<QLineEdit*, 2> min{};  // am, bm
    std::array<QLineEdit*, 2> sec{};  // ase, bse
    std::array<QLineEdit*, 2> dec{};  // adc, bdc
    std::array<QLineEdit*, 2> rad{};  // ar, br
    QPushButton* Command9 = nullptr;
    QPushButton* Command14 = nullptr;

    // Routes: point p (0, 1), coordinate c (0 latitude, 1 longitude): ad1 am1 as1, bd1 bm1 bs1...
    std::array<std::array<QLineEdit*, 2>, 2> rdeg{};
    std::array<std::array<QLineEdit*, 2>, 2> rmin{};
    std::array<std::array<QLineEdit*, 2>, 2> rsec{};
    QComboBox* orth = nullptr;
    QComboBox* loxo = nullptr;

private:
    void buildCoordinates(QWidget* page);
    void buildRoutes(QWidget* page);
    void copyTo(int point);
};

}  // namespace calculator
