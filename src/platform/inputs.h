// Typed inputs: what a box holds, the values it takes, and what an empty box means. Every box a
// computation reads is declared with one of these where its window builds it, and read only
// through readInput, so that junk, a value out of its domain or an empty required box is
// refused the same way everywhere.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The largest whole number up to which every whole number is a double (2^53).
inline constexpr double kLargestWhole = 9007199254740992.0;

// An interval of the real line, each end closed, open or absent (infinite); `whole` asks for
// whole numbers. Domains are physical: a length is > 0, a friction coefficient >= 0, a
// temperature difference any real.
struct Domain {
    static constexpr double kInf = std::numeric_limits<double>::infinity();

    double lo = -kInf;
    double hi = kInf;
    bool loOpen = false;
    bool hiOpen = false;
    bool whole = false;

    // True for a finite x inside the interval (and whole when asked).
    bool contains(double x) const;

    static Domain any() { return {}; }
    static Domain positive() { return {0.0, kInf, true, false, false}; }
    static Domain nonNegative() { return {0.0, kInf, false, false, false}; }
    static Domain closed(double lo, double hi) { return {lo, hi, false, false, false}; }
    static Domain atLeast(double lo) { return {lo, kInf, false, false, false}; }
    static Domain above(double lo) { return {lo, kInf, true, false, false}; }
    static Domain atMost(double hi) { return {-kInf, hi, false, false, false}; }
    static Domain below(double hi) { return {-kInf, hi, false, true, false}; }
    // Whole numbers from lo to hi, both included.
    static Domain wholeRange(double lo, double hi) { return {lo, hi, false, false, true}; }
    // Whole numbers from 1 up: how many of something.
    static Domain count() { return wholeRange(1, kLargestWhole); }
    // The same interval, whole numbers only.
    Domain wholeOnly() const
    {
        Domain d = *this;
        d.whole = true;
        return d;
    }
};

// What a box holds: a number of some kind, or a text the window reads itself (a formula, a
// date, a name) through the check it declares.
enum class InputKind { Real, Whole, Count, Angle, Formula, Date, Text };

struct InputRule {
    InputKind kind = InputKind::Real;
    Domain domain;
    // The value of an empty box; none when the box is required.
    std::optional<double> whenEmpty;
    // An empty box is an element not given (a triangle's unknown side): taken, but read as no
    // value, so what it feeds is empty without a refusal.
    bool blankNotGiven = false;

    static InputRule real(Domain d = Domain::any()) { return {InputKind::Real, d, std::nullopt, false}; }
    static InputRule angle(Domain d = Domain::any()) { return {InputKind::Angle, d, std::nullopt, false}; }
    static InputRule whole(Domain d) { return {InputKind::Whole, d.wholeOnly(), std::nullopt, false}; }
    static InputRule count(double most = kLargestWhole) { return {InputKind::Count, Domain::wholeRange(1, most), std::nullopt, false}; }
    // A text read by a check of the window's own (formula, date, name).
    static InputRule text(InputKind kind = InputKind::Text) { return {kind, Domain::any(), std::nullopt, false}; }

    // An empty box counts `v` (a value of the domain, such as an empty coefficient's 0).
    InputRule emptyMeans(double v) const
    {
        InputRule s = *this;
        s.whenEmpty = v;
        return s;
    }
    InputRule blankMeansNotGiven() const
    {
        InputRule s = *this;
        s.blankNotGiven = true;
        return s;
    }
    bool numeric() const { return kind == InputKind::Real || kind == InputKind::Whole || kind == InputKind::Count || kind == InputKind::Angle; }
};

// A number as a user types it: readNumber's forms, and blanks (space, no-break space, narrow
// no-break space) between groups of exactly three digits of the whole part ("5 411 900",
// "1 234,5"); "2 3" and "12 34" are refused. Empty on junk or overflow.
std::optional<double> readTypedNumber(std::string_view text);

// The text trimmed, with the blanks between groups of three digits of its whole part taken
// out; empty when a blank stands where no grouping allows it ("12 34").
std::optional<std::string> ungrouped(std::string_view text);

// A typed text read under `rule`: its value, or empty when the text is refused (junk, outside
// the domain, or blank with no value for an empty box) or is a blank element not given. Text
// kinds are not read here.
std::optional<double> readInput(std::string_view text, const InputRule& rule);

// True when the text is taken under `rule`: a value, or a blank element not given.
bool takes(std::string_view text, const InputRule& rule);

// True when the text is refused for being a number past the top of the domain ("12 000" where
// the domain ends at 10000): a window may say so. Junk and blanks are not.
bool aboveDomain(std::string_view text, const InputRule& rule);

// A result checked against the domain it must lie in: empty when it is missing, not finite or
// outside (a negative length, an infinite integral).
std::optional<double> within(std::optional<double> value, const Domain& domain);

}  // namespace platform
