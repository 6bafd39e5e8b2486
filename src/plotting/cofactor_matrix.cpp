#include "plotting/cofactor_matrix.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/numtext.h"

namespace plotting {

SquareMatrix SquareMatrix::minor(int row, int col) const
{
    SquareMatrix out(m_n - 1);
    for (int r = 0, rr = 0; r < m_n; ++r) {
        if (r == row)
            continue;
        for (int c = 0, cc = 0; c < m_n; ++c) {
            if (c == col)
                continue;
            out(rr, cc++) = (*this)(r, c);
        }
        ++rr;
    }
    return out;
}

double fact1(int g)
{
    if (g <= 2)
        return 0;
    return g + g * fact1(g - 1);
}

double expansionCalls(int n) { return n <= 2 ? 1 : 1 + n * expansionCalls(n - 1); }

double determinantPlain(const SquareMatrix& m)
{
    const int n = m.size();
    if (n == 1)
        return m(0, 0);
    double det = 0;
    double sign = -1;
    for (int k = 0; k < n; ++k) {
        const SquareMatrix sub = m.minor(0, k);
        sign = -sign;
        if (n == 2)
            det = det + m(0, k) * sign * sub(0, 0);
        else
            det = det + m(0, k) * sign * determinantPlain(sub);
    }
    return det;
}

double determinant(const SquareMatrix& m)
{
    const int n = m.size();
    if (n <= 0)
        return 0;
    if (n == 1)
        return m(0, 0);
    // value[mask]: determinant of the minor made of the last popcount(mask) rows and the
    // columns in mask. A one-column minor is its single entry (the n = 2 case of the
    // recursion reads it directly); larger ones sum over their columns in ascending order.
    // Beside each minor, the same expansion of the magnitudes (every product counted
    // positive): the size the rounding of the entries and of the sums is measured against.
    const std::uint32_t full = (1u << n) - 1;
    std::vector<double> value(full + 1, 0.0);
    std::vector<double> magnitude(full + 1, 0.0);
    for (std::uint32_t mask = 1; mask <= full; ++mask) {
        const int size = std::popcount(mask);
        const int row = n - size;
        if (size == 1) {
            value[mask] = m(row, std::countr_zero(mask));
            magnitude[mask] = std::abs(value[mask]);
            continue;
        }
        double det = 0;
        double sum = 0;
        double sign = -1;
        for (std::uint32_t rest = mask; rest; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            sign = -sign;
            det = det + m(row, k) * sign * value[mask & ~(1u << k)];
            sum += std::abs(m(row, k)) * magnitude[mask & ~(1u << k)];
        }
        value[mask] = det;
        magnitude[mask] = sum;
    }
    // A determinant within the rounding of its products (n² units of the last place of their
    // sum) is that of a singular matrix whose entries binary cannot hold exactly (0,1 0,2 over
    // 0,3 0,6): it is 0, not a noise whose inverse would show 1E+17. A determinant that
    // overflows stays infinite (no value), and so does a rounding measure that overflows: it
    // measures nothing.
    const double noise = static_cast<double>(n) * n * std::numeric_limits<double>::epsilon() * magnitude[full];
    if (!std::isfinite(value[full]) || !std::isfinite(noise))
        return value[full];
    return std::abs(value[full]) <= noise ? 0.0 : value[full];
}

std::optional<double> inverseCell(const SquareMatrix& a, int k, int l, double det)
{
    const double sign = (k + l) % 2 == 0 ? 1.0 : -1.0;
    const double cofactor = a.size() == 1 ? 1.0 : determinant(a.minor(k, l));
    const double v = sign * cofactor / det;
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

double productCell(const std::vector<double>& row, const std::vector<double>& column)
{
    double sum = 0, largest = 0;
    for (std::size_t k = 0; k < std::min(row.size(), column.size()); ++k) {
        const double term = row[k] * column[k];
        sum += term;
        largest = std::max(largest, std::abs(term));
    }
    if (sum == 0 || !(largest > 0) || !std::isfinite(largest))
        return sum;
    const int decimals = 11 - static_cast<int>(std::floor(std::log10(largest)));
    return platform::roundHalfEven(sum, decimals);
}

}  // namespace plotting
