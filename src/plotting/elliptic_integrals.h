// Carlson's symmetric elliptic integrals RF, RC, RJ, RD and RG by a fixed number of
// duplication steps and a Taylor remainder (Carlson, "Numerical computation of real or
// complex elliptic integrals", 1995), and the Legendre integrals derived from them.
#pragma once

#include <optional>

namespace plotting {

// Every routine performs exactly `steps` duplication steps (none when steps <= 0). Empty
// when a step fails: the square root of a negative number, a division by zero, an overflow.
std::optional<double> carlsonRF(double x, double y, double z, int steps);
std::optional<double> carlsonRC(double x, double y, int steps);
std::optional<double> carlsonRJ(double x, double y, double z, double p, int steps);
std::optional<double> carlsonRD(double x, double y, double z, int steps);
std::optional<double> carlsonRG(double x, double y, double z, int steps);

// The step count read from its box: the number rounded half to even; 30 when it is 0 or
// less; `previous` (30 when it is not positive) when the box cannot be read or holds more
// than a 16-bit count.
int readStepCount(std::optional<double> boxValue, int previous);

// Which Legendre integral: F(a,k), E(a,k), G(a,k,n) = Π(-n; a, k), D(a,k).
enum class LegendreKind { F = 0, E = 1, G = 2, D = 3 };

// An incomplete integral at amplitude `a` (radians). The amplitude unfolds: with
// a = mπ + a0, |a0| <= π/2, the value is 2m times the complete integral plus sgn(a0) times
// the value at |a0|, so F(-a) = -F(a); a = 0 gives 0.
std::optional<double> legendre(LegendreKind kind, double a, double k, double n, int steps);

// Complete integrals K(k) = RF(0, 1-k², 1) and E(k) = 2 RG(0, 1-k², 1).
std::optional<double> completeK(double k, int steps);
std::optional<double> completeE(double k, int steps);

}  // namespace plotting
