#include "plotting/lyapunov.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

#include "plotting/fractal_colours.h"
#include "plotting/parallel_rows.h"

namespace plotting {

namespace {

constexpr double kLn2 = 1.0 / 1.442695;  // the picture's own factor
constexpr int kLastIndex = 2000;

// The plain form: the logarithm of each factor added to the sum.
template <class X>
double plain_log_sum(X a, X b, const SequenceTable& table, int warm_end, int sum_end)
{
    warm_end = std::clamp(warm_end, 1, kLastIndex + 1);
    sum_end = std::clamp(sum_end, warm_end, kLastIndex + 1);
    constexpr X kMax = std::numeric_limits<X>::max();
    X x = X(0.5);
    double sum = 0;
    for (int j = 1; j < sum_end; ++j) {
        const X r = table[static_cast<std::size_t>(j)] == 1 ? a : b;
        const X nx = r * x * (X(1) - x);
        x = std::abs(nx) <= kMax ? nx : x;
        if (j >= warm_end) {
            const double d = static_cast<double>(r * std::abs(X(1) - X(2) * x));
            if (d > 0 && d <= std::numeric_limits<double>::max())
                sum += std::log(d);
        }
    }
    return sum;
}

// Eight single-precision orbits side by side, in the compiler's vector types (SSE, or AVX2
// where the processor has it).
constexpr int kLanes = 8;
typedef float Floats __attribute__((vector_size(4 * kLanes)));
typedef std::int32_t Ints __attribute__((vector_size(4 * kLanes)));

// Factors the running product takes: one of them times a number in [1, 2) stays a normal float.
constexpr float kLowFactor = 1e-30f, kHighFactor = 1e30f;

// The log sums of eight orbits sharing a and the word, each with its own b. The sum is kept as
// a product whose binary exponent is moved aside at every step (a product in [1, 2) and a
// count of powers of 2), which is as exact as a single-precision sum of logarithms and needs
// no logarithm inside the loop. An orbit with a factor out of the product's range is summed
// again in the plain form.
__attribute__((target_clones("avx2", "default")))
void log_sums8(float a, const float* b, const SequenceTable& table, int warm_end, int sum_end, double* out)
{
    warm_end = std::clamp(warm_end, 1, kLastIndex + 1);
    sum_end = std::clamp(sum_end, warm_end, kLastIndex + 1);
    const float kMax = std::numeric_limits<float>::max();
    const Ints absMask = Ints{} + 0x7FFFFFFF;
    Floats rb;
    for (int l = 0; l < kLanes; ++l)
        rb[l] = b[l];
    const Floats ra = Floats{} + a;
    Floats x = Floats{} + 0.5f;
    Floats prod = Floats{} + 1.0f;
    Ints e = Ints{};
    Ints odd = Ints{};
    for (int j = 1; j < warm_end; ++j) {
        const Floats r = table[static_cast<std::size_t>(j)] == 1 ? ra : rb;
        const Floats nx = r * x * (1.0f - x);
        x = (Floats)((Ints)nx & absMask) <= kMax ? nx : x;
    }
    for (int j = warm_end; j < sum_end; ++j) {
        const Floats r = table[static_cast<std::size_t>(j)] == 1 ? ra : rb;
        const Floats nx = r * x * (1.0f - x);
        x = (Floats)((Ints)nx & absMask) <= kMax ? nx : x;
        const Floats d = (Floats)((Ints)(r * (1.0f - 2.0f * x)) & absMask);
        const Ints inRange = (d >= kLowFactor) & (d <= kHighFactor);
        // 0 (a superstable point: ln 0 adds nothing) and values that are not numbers add
        // nothing; any other factor out of range sends the orbit to the plain form.
        odd |= ~inRange & (d > 0.0f);
        prod *= inRange ? d : 1.0f;
        Ints bits = (Ints)prod;
        e += ((bits >> 23) & 0xFF) - 127;
        bits = (bits & static_cast<std::int32_t>(0x807FFFFF)) | 0x3F800000;
        prod = (Floats)bits;
    }
    for (int l = 0; l < kLanes; ++l)
        out[l] = odd[l] ? plain_log_sum<float>(a, b[l], table, warm_end, sum_end)
                        : std::log(static_cast<double>(prod[l])) + static_cast<double>(e[l]) * std::numbers::ln2;
}

float to_lambda(double sum, int total) { return static_cast<float>(sum * kLn2 / total); }

float clipped(float lambda) { return std::abs(lambda) > 2 ? 0.0f : lambda; }

}  // namespace

double unit_random(std::mt19937& rng) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }

Iterations lyapunov_iterations(int slider)
{
    const int v = std::clamp(slider, 1, 200);
    return {10 * v / 3, 10 * v};
}

SequenceTable sequence_table(std::string_view word)
{
    SequenceTable t{};
    const std::size_t n = word.size();
    if (n == 0)
        return t;
    for (std::size_t i = 1; i < t.size(); ++i)
        t[i] = word[i % n] == 'a' ? 1 : 2;
    return t;
}

std::string random_word(std::mt19937& rng, int span)
{
    for (;;) {
        const int length = static_cast<int>(span * unit_random(rng) + 2);
        std::string w;
        for (int k = 0; k < length; ++k)
            w += unit_random(rng) <= 0.5 ? 'a' : 'b';
        if (w.find('a') != std::string::npos && w.find('b') != std::string::npos)
            return w;
    }
}

LyapunovRanges random_ranges(std::mt19937& rng)
{
    LyapunovRanges r;
    r.a_max = static_cast<float>(3.5 + 0.5 * unit_random(rng));
    do
        r.a_min = static_cast<float>(3 + 0.5 * unit_random(rng));
    while (r.a_min >= r.a_max);
    r.b_max = static_cast<float>(3.5 + 0.5 * unit_random(rng));
    do
        r.b_min = static_cast<float>(3 + 0.5 * unit_random(rng));
    while (r.b_min >= r.b_max);
    return r;
}

template <class X>
double lyapunov_log_sum(float a, float b, const SequenceTable& table, int warm_end, int sum_end)
{
    if constexpr (std::is_same_v<X, float>) {
        // The lanes' path, so that a single pixel gets the very value it gets in a picture.
        float lanes[kLanes];
        std::fill(std::begin(lanes), std::end(lanes), b);
        double out[kLanes];
        log_sums8(a, lanes, table, warm_end, sum_end, out);
        return out[0];
    } else {
        return plain_log_sum<X>(X(a), X(b), table, warm_end, sum_end);
    }
}
template double lyapunov_log_sum<float>(float, float, const SequenceTable&, int, int);
template double lyapunov_log_sum<double>(float, float, const SequenceTable&, int, int);

float lyapunov_exponent(float a, float b, const SequenceTable& table, Iterations it)
{
    return to_lambda(lyapunov_log_sum<float>(a, b, table, it.warmup, it.total), it.total);
}

float lyapunov_exponent_double(float a, float b, const SequenceTable& table, Iterations it)
{
    return to_lambda(lyapunov_log_sum<double>(a, b, table, it.warmup, it.total), it.total);
}

double lyapunov_prepass_exponent(double a, double b, const SequenceTable& table, Iterations it)
{
    // Double precision throughout: x, r and the sum.
    double x = 0.5, sum = 0;
    const int last = std::min(it.total, kLastIndex);
    for (int i = 1; i <= last; ++i) {
        const double r = table[static_cast<std::size_t>(i)] == 1 ? a : b;
        const double nx = r * x * (1 - x);
        if (std::isfinite(nx))
            x = nx;
        if (i > it.warmup) {
            const double d = r * std::abs(1 - 2 * x);
            if (d > 0 && std::isfinite(d))
                sum += std::log(d);
        }
    }
    return sum / it.total;
}

std::vector<std::uint32_t> place_cells(const ColourBuffer& buffer, double width, double height, int pixel_width,
                                       int pixel_height, std::uint32_t back)
{
    std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(pixel_width, 0)) * std::max(pixel_height, 0), back);
    const int rows = std::min(static_cast<int>(std::floor(height)), buffer.rows);
    const int cols = std::min(static_cast<int>(std::floor(width)), buffer.columns);
    for (int r = 1; r <= rows; ++r) {
        const int y = static_cast<int>(std::floor(height - r + 1));
        if (y < 0 || y >= pixel_height)
            continue;
        for (int c = 1; c <= cols && c < pixel_width; ++c)
            out[static_cast<std::size_t>(y) * pixel_width + c] = buffer.at(r, c);
    }
    return out;
}

namespace {
// The count of whole numbers k >= 1 with k < v.
int count_below(double v) { return v > 1 ? static_cast<int>(std::ceil(v)) - 1 : 0; }
}  // namespace

LyapunovImage::LyapunovImage(LyapunovSetup setup) : m_setup(std::move(setup)), m_table(sequence_table(m_setup.word))
{
    m_setup.width = std::clamp(m_setup.width, 0.0, 1000.0);
    m_setup.height = std::clamp(m_setup.height, 0.0, 1000.0);
    m_rows = count_below(m_setup.height);
    m_columns = count_below(m_setup.width);
    const LyapunovRanges& g = m_setup.ranges;
    const float da = m_setup.height > 0 ? static_cast<float>((g.a_max - g.a_min) / m_setup.height) : 0.0f;
    const float db = m_setup.width > 0 ? static_cast<float>((g.b_max - g.b_min) / m_setup.width) : 0.0f;
    // a and b grow by their steps in single precision, as the rows and columns are walked.
    m_a.assign(static_cast<std::size_t>(m_rows) + 1, g.a_min);
    for (int r = 1; r <= m_rows; ++r)
        m_a[static_cast<std::size_t>(r)] = m_a[static_cast<std::size_t>(r - 1)] + da;
    m_b.assign(static_cast<std::size_t>(m_columns) + 1, g.b_min);
    for (int c = 1; c <= m_columns; ++c)
        m_b[static_cast<std::size_t>(c)] = m_b[static_cast<std::size_t>(c - 1)] + db;
    m_lambda.assign(static_cast<std::size_t>(m_rows) * m_columns, 0.0f);
}

std::pair<double, double> LyapunovImage::prepass() const
{
    double lmin = 0, lmax = 0;
    const double H = m_setup.height, W = m_setup.width;
    const int s = std::max(1, static_cast<int>(H / 10));
    const LyapunovRanges& g = m_setup.ranges;
    const double da = H > 0 ? (static_cast<double>(g.a_max) - g.a_min) / H : 0;
    const double db = W > 0 ? (static_cast<double>(g.b_max) - g.b_min) / W : 0;
    double a = g.a_min;
    for (int w = 1; w <= H; w += s) {
        a += da;
        double b = g.b_min;
        for (int c = 1; c <= W; c += s) {
            b += db;
            double l = lyapunov_prepass_exponent(a, b, m_table, m_setup.it);
            if (!std::isfinite(l) || std::abs(l) > 2)
                l = 0;
            lmin = std::min(lmin, l);
            lmax = std::max(lmax, l);
        }
    }
    return {lmin, lmax};
}

void LyapunovImage::compute_row(int r)
{
    if (r < 1 || r > m_rows)
        return;
    const float a = m_a[static_cast<std::size_t>(r)];
    float* out = &m_lambda[static_cast<std::size_t>(r - 1) * m_columns];
    const Iterations it = m_setup.it;
    for (int c = 1; c <= m_columns; c += kLanes) {
        // The last group of a row repeats its last column in the lanes beyond the picture.
        float b[kLanes];
        for (int l = 0; l < kLanes; ++l)
            b[l] = m_b[static_cast<std::size_t>(std::min(c + l, m_columns))];
        double sums[kLanes];
        log_sums8(a, b, m_table, it.warmup, it.total, sums);
        for (int l = 0; l < kLanes && c + l <= m_columns; ++l)
            out[c - 1 + l] = clipped(to_lambda(sums[l], it.total));
    }
}

bool LyapunovImage::compute(int threads, const std::atomic<bool>& stop, std::atomic<int>& done)
{
    return parallel_rows(m_rows, threads, stop, done, [this](int k) { compute_row(k + 1); });
}

ColourBuffer LyapunovImage::colour() const
{
    ColourBuffer buffer(static_cast<int>(std::floor(m_setup.height)), static_cast<int>(std::floor(m_setup.width)));
    const auto [lmin, lmax] = prepass();
    LyapunovPalette palette(lmin, lmax, m_setup.scheme);
    for (int r = 1; r <= m_rows; ++r)
        for (int c = 1; c <= m_columns; ++c)
            buffer.at(r, c) = palette.next(exponent(r, c));
    return buffer;
}

bool zoom_ready(const LyapunovRanges& g) { return g.a_min + g.a_max + g.b_min + g.b_max != 0; }

ZoomPoint zoom_point(const LyapunovRanges& g, double x, double y, double width, double height)
{
    ZoomPoint p;
    if (height != 0)
        p.a = static_cast<float>(g.a_max - (static_cast<double>(g.a_max) - g.a_min) * y / height);
    if (width != 0)
        p.b = static_cast<float>(g.b_min + (static_cast<double>(g.b_max) - g.b_min) * x / width);
    return p;
}

LyapunovRanges zoom_rectangle(ZoomPoint press, ZoomPoint release)
{
    return {std::min(press.a, release.a), std::max(press.a, release.a), std::min(press.b, release.b),
            std::max(press.b, release.b)};
}

}  // namespace plotting
