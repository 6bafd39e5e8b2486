// Test-side reader of the VSOP87D theory files and of the check file vsop87.chk.
#pragma once

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astronomy/vsop.h"
#include "shell/vsop_table.h"
#include "support/reference_tool.h"

namespace vsoptest {

// One VSOP87D block of the check file: l, b in radians (0 <= l < 2 pi), r in AU.
struct CheckPosition {
    astronomy::Body body;
    double jd;
    double lRad, bRad, rAu;
};

namespace detail {
constexpr std::array<const char*, astronomy::kBodyCount> kExtensions{"ear", "mer", "ven", "mar", "jup", "sat", "ura", "nep"};
constexpr std::array<const char*, astronomy::kBodyCount> kCheckNames{"EARTH",  "MERCURY", "VENUS",  "MARS",
                                                                     "JUPITER", "SATURN", "URANUS", "NEPTUNE"};
}  // namespace detail

// The folder holding VSOP87D.mer ... VSOP87D.nep and vsop87.chk.
inline std::string theoryFolder() { return TOOLBOX_VSOP87_DIR; }

inline bool haveTheoryFiles()
{
    return std::ifstream(theoryFolder() + "/VSOP87D.ear").good() && std::ifstream(theoryFolder() + "/vsop87.chk").good();
}

// The reason to skip when the theory files are not there (they are not part of the repository).
inline reftool::Absence absentTheoryFiles()
{
    if (haveTheoryFiles())
        return std::nullopt;
    return std::string(reftool::kAbsentMarker) + " VSOP87 theory files in " + theoryFolder() +
           " (the shared data folder beside the checkout, or configure with -DTOOLBOX_VSOP87_DIR=...)";
}

// A term line: " 4310    2  0  0  1 ... S K A B C"; the second to fifth characters are the
// version, body, variable (1 l, 2 b, 3 r) and power; A, B, C are the last three numbers.
inline std::vector<astronomy::SeriesTerm> readBody(astronomy::Body body)
{
    std::vector<astronomy::SeriesTerm> terms;
    std::ifstream in(theoryFolder() + "/VSOP87D." + detail::kExtensions[static_cast<std::size_t>(body)]);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 5 || line.find("VSOP87") != std::string::npos)
            continue;
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string t; fields >> t;)
            tokens.push_back(t);
        if (tokens.size() < 4)
            continue;
        astronomy::SeriesTerm term;
        term.variable = "lbr"[line[3] - '1'];
        term.power = line[4] - '0';
        term.a = std::stod(tokens[tokens.size() - 3]);
        term.b = std::stod(tokens[tokens.size() - 2]);
        term.c = std::stod(tokens[tokens.size() - 1]);
        terms.push_back(term);
    }
    return terms;
}

// All eight bodies at full precision.
inline astronomy::VsopSeries fullSeries()
{
    astronomy::VsopSeries series;
    for (int k = 0; k < astronomy::kBodyCount; ++k)
        series.setTerms(static_cast<astronomy::Body>(k), readBody(static_cast<astronomy::Body>(k)));
    return series;
}

// The same terms rounded to single precision, laid out as the start-up loader lays them: bodies in the
// order EA, ME, VE, MA, JU, SA, UR, NE, first_term set.
inline shell::VsopTable singlePrecisionTable()
{
    shell::VsopTable table;
    for (int k = 0; k < astronomy::kBodyCount; ++k) {
        const auto body = static_cast<astronomy::Body>(k);
        table.first_term[static_cast<std::size_t>(k)] = static_cast<int>(table.terms.size());
        for (const auto& t : readBody(body)) {
            shell::VsopTerm row;
            row.code = std::string(astronomy::bodyCode(body));
            row.variable = t.variable;
            row.power = t.power;
            row.a = static_cast<float>(t.a);
            row.b = static_cast<float>(t.b);
            row.c = static_cast<float>(t.c);
            table.terms.push_back(row);
        }
    }
    return table;
}

// Blocks of three lines: " VSOP87D  MERCURY     JD2451545.0 ...", then
// " l   4.4293481036 rad       b   -.0527573409 rad       r    .4664714751  au".
inline std::vector<CheckPosition> readCheckFile()
{
    std::vector<CheckPosition> out;
    std::ifstream in(theoryFolder() + "/vsop87.chk");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream head(line);
        std::string version, name, jdText;
        head >> version >> name >> jdText;
        if (version != "VSOP87D")
            continue;
        CheckPosition p{};
        bool known = false;
        for (int k = 0; k < astronomy::kBodyCount; ++k)
            if (name == detail::kCheckNames[static_cast<std::size_t>(k)]) {
                p.body = static_cast<astronomy::Body>(k);
                known = true;
            }
        if (!known || !std::getline(in, line))
            continue;
        p.jd = std::stod(jdText.substr(2));
        std::istringstream values(line);
        std::string l, b, r, unit;
        values >> l >> p.lRad >> unit >> b >> p.bRad >> unit >> r >> p.rAu;
        out.push_back(p);
    }
    return out;
}

}  // namespace vsoptest
