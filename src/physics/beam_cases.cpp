/*
 * Holds the fixed table of the twenty beam cases and turns a case number into the captions the
 * window shows. beamCase checks the number and returns its row of kCases. beamCaptions reads that
 * row to caption the inputs by load kind, the result boxes the row's flags and caption pointers
 * select, and the six law boxes from the kLawCaptions row chosen by the case's LawSet.
 * beamInputRule gives, for each input, the numeric domain a typed value must fall in, which the
 * solver uses to decide when every box is emptied.
 */
#include "physics/beam_cases.h"

#include <stdexcept>

namespace physics {

namespace {

using S = Support;
using L = BeamLoad;
using M = MarkAt;
using W = LawSet;

// Deflection captions shared by several rows of kCases. kMaxima and kMaximum differ only in
// wording, and each is used by different cases, so they stay two separate keys.
constexpr const char* kFreeEnd = "Flèche en B, f";
constexpr const char* kAtC = "Flèche en C, f";
constexpr const char* kMid = "Flèche au milieu, f";
constexpr const char* kMaxima = "Flèche maximale, f";
constexpr const char* kMaximum = "Flèche maximum, f";

// Cases 2, 6, 10 and 18 have A pinned and B fixed: their fixed-end moment is shown in mb.
// Titles keep their original spelling: they are translation keys.
constexpr BeamCase kCases[kBeamCaseCount] = {
    // title, A, B, load, symbol, ra rb ma mb mmax, f, xf, f1, laws, f mark, f1 mark
    {"Calcul d'une poutre console chargée ponctuellement", S::Fixed, S::Free, L::Point, "P",
     true, false, true, false, false, kFreeEnd, false, "Flèche en C, f1", W::TwoSegments, M::B, M::C},
    {"Calcul d'une poutre en liaisons pivot et ponctuelle chargée ponctuellement", S::Pin, S::Roller, L::Point, "P",
     true, true, false, false, false, kAtC, false, "Flèche au milieu, f1", W::TwoSegments, M::C, M::Mid},
    {"Calcul d'une poutre en liaisons encastrement et ponctuelle chargée ponctuellement", S::Pin, S::Fixed, L::Point,
     "P", true, true, false, true, false, kMid, false, nullptr, W::TwoSegments, M::Mid, M::None},
    {"Calcul d'une poutre en liaisons encastrements chargée ponctuellement", S::Fixed, S::Fixed, L::Point, "P",
     true, true, true, true, true, kMaxima, false, nullptr, W::TwoSegments, M::Max, M::None},
    {"Calcul d'une poutre console chargée uniformément", S::Fixed, S::Free, L::Uniform, "p",
     true, false, true, false, false, kFreeEnd, false, nullptr, W::OneSegment, M::B, M::None},
    {"Calcul d'une poutre en liaisons pivot et ponctuelle chargée uniformément", S::Pin, S::Roller, L::Uniform, "p",
     true, true, false, false, false, kMid, false, nullptr, W::OneSegment, M::Mid, M::None},
    {"Calcul d'une poutre en liaisons encastrement et ponctuelle chargée uniformément", S::Pin, S::Fixed, L::Uniform,
     "p", true, true, false, true, true, kMaximum, true, nullptr, W::OneSegment, M::Max, M::None},
    {"Calcul d'une poutre en liaisons encastrements chargée uniformément", S::Fixed, S::Fixed, L::Uniform, "p",
     true, true, true, true, true, kMaximum, true, nullptr, W::OneSegment, M::Max, M::None},
    {"Calcul d'une poutre console chargée linéairement", S::Fixed, S::Free, L::Falling, "pm",
     true, false, true, false, false, kFreeEnd, false, nullptr, W::OneSegment, M::B, M::None},
    {"Calcul d'une poutre en liaisons pivot et ponctuelle chargée triangulairement", S::Pin, S::Roller,
     L::Triangular, "pm", true, true, false, false, false, kMid, false, nullptr, W::Halves, M::Mid, M::None},
    {"Calcul d'une poutre en liaisons encastrement et pivot chargée linéairement", S::Pin, S::Fixed, L::Rising, "pm",
     true, true, false, true, true, kMaxima, true, nullptr, W::OneSegment, M::Max, M::None},
    {"Calcul d'une poutre en liaisons encastrements chargée triangulairement", S::Fixed, S::Fixed, L::Triangular,
     "p", true, true, true, true, true, kMaximum, true, nullptr, W::LeftHalf, M::Max, M::None},
    {"Calcul d'une poutre console chargée linéairement", S::Fixed, S::Free, L::Rising, "pm",
     true, false, true, false, false, kFreeEnd, false, nullptr, W::OneSegment, M::B, M::None},
    {"Calcul d'une poutre en liaisons pivot et ponctuelle chargée linéairement", S::Pin, S::Roller, L::Rising, "pm",
     true, true, false, false, false, kMaxima, true, nullptr, W::OneSegment, M::Max, M::None},
    {"Calcul d'une poutre en liaisons encastrement et ponctuelle chargée linéairement", S::Fixed, S::Roller,
     L::Rising, "pm", true, true, true, false, true, kMaxima, true, nullptr, W::OneSegment, M::Max, M::None},
    {"Calcul d'une poutre en liaisons encastrements chargée linéairement", S::Fixed, S::Fixed, L::Rising, "p",
     true, true, true, true, true, kMaximum, true, nullptr, W::OneSegment, M::Max, M::None},
    {"Calcul d'une poutre chargée par un couple ponctuel", S::Fixed, S::Free, L::Couple, "C",
     true, false, true, false, false, kFreeEnd, false, "Flèche en C, f1", W::TwoSegments, M::B, M::C},
    {"Calcul d'une poutre en liaisons pivot et ponctuelle chargée par un couple ponctuel", S::Pin, S::Roller,
     L::Couple, "C", true, true, false, false, false, kAtC, false, nullptr, W::TwoSegments, M::C, M::None},
    {"Calcul d'une poutre en liaisons encastrement et ponctuelle chargée par un couple ponctuel", S::Pin, S::Fixed,
     L::Couple, "C", true, true, false, true, false, nullptr, false, nullptr, W::TwoSegments, M::None, M::None},
    {"Calcul d'une poutre en liaisons encastrements chargée par un couple ponctuel", S::Fixed, S::Fixed, L::Couple,
     "C", true, true, true, true, false, nullptr, false, nullptr, W::TwoSegments, M::None, M::None},
};

// Law captions: t1, t2, m1, m2, defo1, defo2; every caption ends with one blank.
struct LawCaptions {
    // Captions for the two segments of a law; in rows whose law covers the whole span, the
    // second-segment captions are empty strings.
    const char* t1;
    const char* t2;
    const char* m1;
    const char* m2;
    const char* defo1;
    const char* defo2;
};

// beamCaptions indexes this array with static_cast<int>(k.laws), so the row order must follow the
// values of LawSet's enumerators, and every LawSet value used in kCases needs a row here.
constexpr LawCaptions kLawCaptions[] = {
    {"Effort tranchant entre A et C ", "Effort tranchant entre C et B ", "Moment fléchissant entre A et C ",
     "Moment fléchissant entre C et B ", "Équation de la déformée entre A et C ",
     "Équation de la déformée entre C et B "},
    {"Effort tranchant ", "", "Moment fléchissant ", "", "Équation de la déformée ", ""},
    {"Effort tranchant (moitié gauche ", "Effort tranchant (moitié droite ", "Moment fléchissant (moitié gauche ",
     "Moment fléchissant (moitié droite ", "Équation de la déformée ", ""},
    {"Effort tranchant pour 0 < x < L/2 ", "", "Moment fléchissant pour 0 < x < L/2 ", "",
     "Équation de la déformée pour 0 < x < L/2 ", ""},
};

// Builds a Caption from its text and unit. The unit defaults to empty for the "en x = " boxes, the
// maximum moment and the law captions, none of which shows a unit.
Caption cap(const char* text, const char* unit = "") { return {text, unit}; }

}  // namespace

// Returns the table row for a case. Every other function here that takes a case number goes
// through it, so all of them share its range check.
const BeamCase& beamCase(int caseNo)
{
    // Valid numbers are 0 to kBeamCaseCount - 1. For example, caseNo 20 or -1 throws
    // std::out_of_range, and beamCaptions lets the exception propagate to its caller.
    if (caseNo < 0 || caseNo >= kBeamCaseCount)
        throw std::out_of_range("beam case");
    return kCases[caseNo];
}

BeamCaptions beamCaptions(int caseNo)
{
    const BeamCase& k = beamCase(caseNo);
    BeamCaptions c;
    // These lambdas turn the enum values into array slots and return references, so each
    // assignment below writes directly into c.
    auto in = [&c](BeamInput b) -> Caption& { return c.inputs[static_cast<std::size_t>(b)]; };
    auto out = [&c](BeamBox b) -> Caption& { return c.results[static_cast<std::size_t>(b)]; };

    in(BeamInput::l) = cap("Longueur de la poutre l", "mm");
    in(BeamInput::e) = cap("Module d'Young du matériau E", "MPa");
    in(BeamInput::iz) = cap("Inertie de la poutre Iz", "mm4");
    // The load kind decides which inputs get a caption. A point force or a couple also asks for
    // its position a. Distributed loads ask only for the line load, and their p or c input keeps
    // the caption BeamCaptions starts with.
    switch (k.load) {
    case BeamLoad::Point:
        in(BeamInput::p) = cap("Force ponctuelle P", "N");
        in(BeamInput::a) = cap("Position de la force ponctuelle a", "mm");
        break;
    case BeamLoad::Couple:
        in(BeamInput::c) = cap("Couple ponctuel C", "Nmm");
        in(BeamInput::a) = cap("Position du couple ponctuel a", "mm");
        break;
    default:
        // The comparison goes through std::string because == on two const char* would compare
        // addresses, not text. Only rows whose symbol is "pm" are captioned "pm": those are cases
        // 8 to 10 and 12 to 14, while 11 and 15 use "p".
        in(BeamInput::p) = std::string(k.loadSymbol) == "pm" ? cap("Force linéique pm", "N/mm")
                                                             : cap("Force linéique p", "N/mm");
        break;
    }

    if (k.ra)
        out(BeamBox::ra) = cap("Résultante en A, RA", "N");
    if (k.rb)
        out(BeamBox::rb) = cap("Résultante en B, RB", "N");
    if (k.ma)
        out(BeamBox::ma) = cap("Moment en A, MA", "Nmm");
    if (k.mb)
        out(BeamBox::mb) = cap("Moment en B, MB", "Nmm");
    // The maximum moment fills two boxes, its value and the x where it occurs, and the value
    // caption has no unit.
    if (k.mmax) {
        out(BeamBox::mmax) = cap("Moment maximal, Mmax");
        out(BeamBox::xmax) = cap("en x = ");
    }
    // A null fCaption, as in cases 18 and 19, leaves the f box uncaptioned. xf is set only in
    // cases 6, 7, 10, 11 and 13 to 15, where the deflection is a maximum found at some x.
    if (k.fCaption)
        out(BeamBox::f) = cap(k.fCaption, "mm");
    if (k.xf)
        out(BeamBox::xf) = cap("en x = ");
    if (k.f1Caption)
        out(BeamBox::f1) = cap(k.f1Caption, "mm");
    // Unlike the other result boxes, all six law boxes are assigned for every case. In one-law
    // sets, the second-segment boxes get empty text.
    const LawCaptions& laws = kLawCaptions[static_cast<int>(k.laws)];
    out(BeamBox::t1) = cap(laws.t1);
    out(BeamBox::t2) = cap(laws.t2);
    out(BeamBox::m1) = cap(laws.m1);
    out(BeamBox::m2) = cap(laws.m2);
    out(BeamBox::defo1) = cap(laws.defo1);
    out(BeamBox::defo2) = cap(laws.defo2);
    return c;
}

// P and C accept any real number, since their sign gives the direction. a accepts zero, which puts
// the load at A. Length, modulus and inertia must be strictly positive, as they are used as
// lengths and divisors.
platform::InputRule beamInputRule(BeamInput input)
{
    using platform::Domain;
    using platform::InputRule;
    switch (input) {
    case BeamInput::p:
    case BeamInput::c:
        return InputRule::real();
    case BeamInput::a:
        return InputRule::real(Domain::nonNegative());
    case BeamInput::l:
    case BeamInput::e:
    case BeamInput::iz:
        // The break for l, E and Iz falls through to the positive-domain rule after the switch.
        break;
    }
    return InputRule::real(Domain::positive());
}

}  // namespace physics
