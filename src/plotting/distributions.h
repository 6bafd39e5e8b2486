// Random samples of five laws built from uniform draws, their 20-bar histograms over the
// standard variate, and the theoretical density and distribution curves drawn beside them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/inputs.h"
#include "platform/uniform_source.h"

namespace plotting {

enum class Law { Uniforme = 0, Normale, LogNormale, Cauchy, Exponentielle };
inline constexpr int kLawCount = 5;
inline constexpr int kBars = 20;

struct LawInfo {
    const char* name;  // list entry
    const char* la;    // caption of the first parameter (empty: none)
    const char* lb;    // caption of the second
    int barScale;      // density bar height = barScale · count / sample size
    // The values the second parameter takes: any Max, a spread >= 0, a rate Lambda > 0.
    platform::Domain bDomain;
};
// Laws by list position; positions outside 0..4 give the first.
const LawInfo& lawInfo(int position);

// The sample size from the leading number of the "Nb items" box: rounded halves to even;
// empty when outside the 16-bit range (the previous size then stays).
std::optional<int> sampleSize(double leadingValue);

struct Sample {
    std::vector<double> values;           // the n draws x
    std::array<int, kBars + 1> counts{};  // per bar 1..20 (bar 0 counted, never drawn)
    std::array<int, kBars + 1> cumulative{};
    // False when a value could not be computed (Lambda 0, an overflow): the sample then holds
    // the previous value in its place and is no sample of the law.
    bool complete = true;
};

// n draws of the law with parameters a and b (Min and Max; mean and standard deviation of
// the normal variate; Lambda in b for Exponentielle). Each draw takes one uniform value
// (two for Normale and LogNormale). A draw whose logarithm or tangent is infinite (a uniform 0)
// reuses the previous standard variate; a value that cannot be computed (Lambda 0, an overflow) keeps
// the previous value, 0 at first. The bars count the standard variate, so they do not
// depend on a and b.
Sample drawSample(Law law, int n, double a, double b, const platform::UniformDraw& draw);

// The sample as a series list in the general number format (15 digits).
std::string sampleText(const std::vector<double>& values, char decimalSep);

// Top of a bar of `count` among n in a picture of height h: (1 - scale·count/n)·h; a sample
// of no items gives flat bars (h).
double barTop(int count, int n, int scale, double h);

// Theoretical curves at x positions 1..width: the density d(i) (its height fraction in the
// density picture) and the running sum of the densities over their total. Empty for
// Uniforme, which draws its expected bars instead.
struct TheoryCurves {
    std::vector<double> density;
    std::vector<double> cumulative;
};
TheoryCurves theoryCurves(Law law, int width);

}  // namespace plotting
