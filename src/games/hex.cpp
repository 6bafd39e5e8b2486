/*
 * Plays Hex on a rhombus of kSide by kSide cells, red for the user and blue for the program. play
 * puts a red stone, records it as the last move and lets joue answer. joue checks for a win, then
 * choose picks a blue cell by trying fixed rules in priority order; the first rule that names an
 * empty cell wins. qui_gagne floods each colour from its near side towards its far side.
 * cell_centre and cell_at map cell numbers to twips on the drawn board and back. Game.occupe
 * blocks user moves while blue answers and after the game ends.
 */
#include "games/hex.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace games::hex {

namespace {

constexpr int kLast = kSide - 1;

using Visited = std::array<bool, kCells>;

constexpr bool onBoard(int i, int j) { return i >= 0 && i <= kLast && j >= 0 && j <= kLast; }
constexpr int cell(int i, int j) { return kSide * i + j; }

// One step of the flood from (i, j); `found` is shared by the whole flood and stays 1 once a
// stone of the colour on its far side is reached.
int flood(const Board& cells, char colour, int i, int j, int& found, Visited& vu)
{
    int result = found;
    const bool own = cells[static_cast<std::size_t>(cell(i, j))] == colour;
    // Red wins on the last row and blue on the last column.
    if (own && (colour == kRed ? i == kLast : j == kLast)) {
        found = 1;
        return 1;
    }
    vu[static_cast<std::size_t>(cell(i, j))] = true;
    // A start cell of another colour is marked seen but not walked.
    if (!own)
        return result;
    // The six hex neighbours in (row, column) steps; the diagonals are (1, 1) and (-1, -1).
    static constexpr int kSteps[6][2] = {{0, -1}, {0, 1}, {1, 0}, {1, 1}, {-1, -1}, {-1, 0}};
    for (const auto& step : kSteps) {
        const int ni = i + step[0], nj = j + step[1];
        if (!onBoard(ni, nj))
            continue;
        const auto n = static_cast<std::size_t>(cell(ni, nj));
        if (cells[n] == colour && !vu[n])
            result = flood(cells, colour, ni, nj, found, vu);
    }
    return result;
}

// The board as the rules read it: off-board cells are neither red, blue nor empty.
class View {
public:
    View(const Board& cells) : m_cells(cells) {}
    bool R(int i, int j) const { return onBoard(i, j) && at(i, j) == kRed; }
    bool B(int i, int j) const { return onBoard(i, j) && at(i, j) == kBlue; }
    bool E(int i, int j) const { return onBoard(i, j) && at(i, j) == kEmpty; }
    // By cell number, for the rules that count in cell numbers (their k +- 1 may reach the
    // next or previous row).
    bool Rk(int k) const { return k >= 0 && k < kCells && m_cells[static_cast<std::size_t>(k)] == kRed; }
    bool Bk(int k) const { return k >= 0 && k < kCells && m_cells[static_cast<std::size_t>(k)] == kBlue; }
    bool Ek(int k) const { return k >= 0 && k < kCells && m_cells[static_cast<std::size_t>(k)] == kEmpty; }

private:
    char at(int i, int j) const { return m_cells[static_cast<std::size_t>(cell(i, j))]; }
    const Board& m_cells;
};

// Bridge defence: a blue stone (i, j), its partner at (i + pi, j + pj) or the board's side,
// and the carrier cells the user may have entered.
struct Branch {
    int ui, uj;  // the user's stone, from (i, j)
    int qi, qj;  // the reply, from (i, j)
};
// Blue stones are scanned in [iFrom, iTo] x [jFrom, jTo]. sideOn '-' means the rule has no side
// case, so the partner stone must always be blue.
struct BridgeRule {
    int iFrom, iTo, jFrom, jTo;
    int pi, pj;
    char sideOn;  // 'i' or 'j': the carrier lies against a side when that index equals sideAt
    int sideAt;
    Branch a;
    std::optional<Branch> b;
};

// Rule 1 example: with blue at (5, 5) and (4, 3), the carrier cells are (4, 4) and (5, 4). A red
// stone on (4, 4) is answered on (5, 4), and one on (5, 4) on (4, 4).
constexpr BridgeRule kBridgeRules[6] = {
    {1, 10, 1, 10, -1, -2, 'j', 1, {-1, -1, 0, -1}, Branch{0, -1, -1, -1}},
    {0, 9, 0, 9, 1, 2, 'j', 9, {1, 1, 0, 1}, Branch{0, 1, 1, 1}},
    {0, 9, 1, 10, 1, -1, '-', 0, {1, 0, 0, -1}, Branch{0, -1, 1, 0}},
    {1, 10, 0, 9, -1, 1, '-', 0, {-1, 0, 0, 1}, std::nullopt},
    {1, 10, 1, 10, -2, -1, 'i', 1, {-1, 0, -1, -1}, Branch{-1, -1, -1, 0}},
    {0, 9, 0, 9, 2, 1, 'i', 9, {1, 0, 1, 1}, Branch{1, 1, 1, 0}},
};

std::optional<int> bridgeDefence(const View& v, const BridgeRule& r, int hi, int hj)
{
    for (int i = r.iFrom; i <= r.iTo; ++i) {
        for (int j = r.jFrom; j <= r.jTo; ++j) {
            if (!v.B(i, j))
                continue;
            const bool side = (r.sideOn == 'i' && i == r.sideAt) || (r.sideOn == 'j' && j == r.sideAt);
            if (!side && !v.B(i + r.pi, j + r.pj))
                continue;
            // Only the user's last stone (hi, hj) triggers a rule, and only when the matching
            // reply cell is empty.
            for (const std::optional<Branch>& br : {std::optional<Branch>(r.a), r.b}) {
                if (br && hi == i + br->ui && hj == j + br->uj && v.E(i + br->qi, j + br->qj))
                    return cell(i + br->qi, j + br->qj);
            }
        }
    }
    return std::nullopt;
}

// The edge templates along columns 0 (first string) and 1 (second string), anchored by "H" on
// the row of the user's stone.
constexpr std::string_view kGabarits[25][2] = {
    {"HV--", "----"}, {"--.H", "--V-"}, {"-VHv", "----"}, {"-vHV", "----"}, {"-VH.", "h..h"},
    {"-.HV", "h..h"}, {"vhH-", "V.h-"}, {"-Hhv", "h.V-"}, {"-VH-", "h.h-"}, {"--HV", "-h.h"},
    {"-VH-", "-v--"}, {"-HV-", "-v--"}, {"-VH-", "--h-"}, {"-HV-", "h---"}, {".Hh-", "V---"},
    {"-hH.", "--V-"}, {"-VH-", "h.--"}, {"-HV-", "-.h-"}, {"-hHh", "-vVv"}, {"-hHh", "vVv-"},
    {"-hHv", "-vV-"}, {"-vHh", "-Vv-"}, {"-Hr-", "h---"}, {"-rH-", "--h-"}, {"-.H.", "-V.-"},
};

std::optional<int> edgeTemplates(const View& v, int hi, int hj)
{
    for (const auto& t : kGabarits) {
        // m is where the user's stone sits in the template's rows: rows hi - m to hi - m + 3 are
        // read in columns 0 and 1. Templates anchored on the first or last row apply only to the
        // corners (0, 0) and (10, 0).
        const int m = static_cast<int>(t[0].find('H'));
        if ((m == 0 && !(hi == 0 && hj == 0)) || (m == 3 && !(hi == 10 && hj == 0)))
            continue;
        bool matches = true;
        std::optional<int> reply;
        bool walk = false;
        for (int col = 0; col < 2 && matches; ++col) {
            for (int n = 0; n < 4 && matches; ++n) {
                const int row = hi - m + n;
                // A template that runs past the last row fails; rows above the board are skipped,
                // so they match anything.
                if (row > kLast) {
                    matches = false;
                    break;
                }
                if (row < 0)
                    continue;
                switch (t[col][static_cast<std::size_t>(n)]) {
                // 'V' must be empty and becomes the reply, the last 'V' read wins; 'v' means blue,
                // 'h' red, 'x' empty, '.' not empty, and 'r' not blue, which also starts a walk
                // down the edge.
                case 'V':
                    matches = v.E(row, col);
                    reply = cell(row, col);
                    break;
                case 'v':
                    matches = v.B(row, col);
                    break;
                case 'h':
                    matches = v.R(row, col);
                    break;
                case 'x':
                    matches = v.E(row, col);
                    break;
                case '.':
                    matches = !v.E(row, col);
                    break;
                case 'r':
                    matches = !v.B(row, col);
                    walk = true;
                    break;
                default:  // "-" and "H"
                    break;
                }
            }
        }
        if (!matches)
            continue;
        if (walk) {
            // The walk replies in column 1 on the first row below the template where columns 0 and
            // 1 are both empty, stopping before the last row.
            for (int row = hi - m + 3; row < kLast; ++row)
                if (v.E(row, 0) && v.E(row, 1))
                    return cell(row, 1);
            return std::nullopt;
        }
        // A match with no 'V' returns no reply, and later templates are not tried.
        return reply;
    }
    return std::nullopt;
}

std::optional<int> guardColumn0(const View& v)  // rule 9
{
    for (int i = 0; i <= kLast; ++i) {
        if (!v.E(i, 0))
            continue;
        // An empty column-0 cell is taken when red presses on it along the edge, with a blue or
        // empty column-1 cell beside it.
        if ((i < 10 && v.R(i + 1, 0) && v.B(i, 1)) || (i > 0 && v.E(i, 1) && v.R(i - 1, 1)) ||
            (i > 0 && v.R(i - 1, 0) && v.B(i - 1, 1)) || (i < 10 && v.E(i, 1) && v.R(i + 1, 1)))
            return cell(i, 0);
    }
    return std::nullopt;
}

std::optional<int> mirror(const View& v, int hi, int hj)  // rule 8
{
    // Reflects the user's stone across the board's minor diagonal, one row further. (2, 3) maps to
    // (8, 8) and (7, 6) maps to (4, 4); a target off the board, such as the one for (0, 0), gives
    // nothing.
    const int ti = hi + hj <= 10 ? 11 - hj : 10 - hj;
    const int tj = hi + hj <= 10 ? 10 - hi : 11 - hi;
    if (v.E(ti, tj))
        return cell(ti, tj);
    return std::nullopt;
}

std::optional<int> closeBridge(const View& v)  // rule 10
{
    for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 8; ++j)
            if (v.B(i, j) && v.B(i + 1, j + 2) && v.E(i + 1, j + 1) && v.E(i, j + 1))
                return cell(i, j + 1);
    return std::nullopt;
}

std::optional<int> cornerAndColumn1(const View& v)  // rule 11
{
    if (v.E(10, 0))
        return cell(10, 0);
    for (int i = 0; i <= 9; ++i)
        if (v.E(i, 1) && v.R(i, 0) != v.R(i + 1, 0))
            return cell(i, 1);
    return std::nullopt;
}

std::optional<int> column0BesideRed(const View& v)  // rule 12
{
    for (int i = 0; i <= kLast; ++i)
        if (v.E(i, 0) && ((i > 0 && v.R(i - 1, 0)) || (i < 10 && v.R(i + 1, 0))))
            return cell(i, 0);
    return std::nullopt;
}

bool blueNeighbour(const View& v, int k)
{
    return v.Bk(k - 11) || v.Bk(k - 12) || v.Bk(k - 1) || v.Bk(k + 11) || v.Bk(k + 12) || v.Bk(k + 1);
}

bool blueBridgeEnd(const View& v, int k)
{
    // With rows of 11, these are the bridge offsets (1, 2), (-1, -2), (1, -1) and (-1, 1).
    return v.Bk(k - 13) || v.Bk(k - 10) || v.Bk(k + 13) || v.Bk(k + 10);
}

std::optional<int> approachRed(const View& v)  // rule 13
{
    for (int k = 22; k <= 98; ++k)
        if (v.Ek(k) && (v.Rk(k - 22) || v.Rk(k - 2) || v.Rk(k + 22) || v.Rk(k + 2)) && blueBridgeEnd(v, k) &&
            !blueNeighbour(v, k))
            return k;
    return std::nullopt;
}

std::optional<int> bridgeStep(const View& v)  // rule 14
{
    for (int k = 13; k <= 107; ++k)
        if (v.Ek(k) && blueBridgeEnd(v, k) && !blueNeighbour(v, k))
            return k;
    return std::nullopt;
}

std::optional<int> columns01Again(const View& v)  // rule 15
{
    for (int i = 0; i <= kLast; ++i) {
        if (i < 10 && v.E(i, 0) && v.R(i + 1, 0) && v.B(i, 1))
            return cell(i, 0);
        if (i < 10 && v.E(i, 1) && v.R(i + 1, 1))
            return cell(i, 1);
        if (i > 0 && v.E(i, 1) && v.R(i - 1, 1))
            return cell(i, 1);
    }
    return std::nullopt;
}

std::optional<int> joinBlue(const View& v)  // rule 16
{
    // Each pair names two cells round k; filling k joins two blue stones that lie on both sides of
    // it.
    static constexpr int kPairs[6][2] = {{-1, 1}, {-1, 12}, {-1, -11}, {-12, 1}, {-12, 12}, {-12, 11}};
    for (int k = 13; k <= 107; ++k) {
        if (!v.Ek(k))
            continue;
        for (const auto& p : kPairs)
            if (v.Bk(k + p[0]) && v.Bk(k + p[1]))
                return k;
    }
    return std::nullopt;
}

std::optional<int> firstEmpty(const View& v, std::initializer_list<std::pair<int, int>> cells)
{
    for (const auto& [i, j] : cells)
        if (v.E(i, j))
            return cell(i, j);
    return std::nullopt;
}

}  // namespace

int qui_gagne(const Board& cells, char colour)
{
    Visited vu{};
    int result = 0;
    // Floods from each cell of the near side (row 0 for red, column 0 for blue), sharing vu, so a
    // group reached from an earlier start is not counted again. A win needs the start to hold that
    // colour.
    for (int s = 0; s <= kLast; ++s) {
        const int i = colour == kRed ? 0 : s;
        const int j = colour == kRed ? s : 0;
        const auto k = static_cast<std::size_t>(cell(i, j));
        const bool seen = vu[k];
        int found = 0;
        if (flood(cells, colour, i, j, found, vu) == 1 && cells[k] == colour && !seen)
            result = colour == kRed ? 1 : 2;
    }
    return result;
}

int gagne(Game& game)
{
    // 1 means red has won and 2 means blue; 3, both at once, sets no marker.
    const int s = qui_gagne(game.cells, kRed) + qui_gagne(game.cells, kBlue);
    if (s == 1)
        game.red_marker = true;
    if (s == 2)
        game.blue_marker = true;
    return s;
}

std::optional<int> choose(const Board& cells, int nb_coups, int hi, int hj)
{
    const View v(cells);
    // The first reply takes the corner (0, 0), or (10, 10) if red holds it.
    if (nb_coups == 1)
        if (auto k = firstEmpty(v, {{0, 0}, {10, 10}}))
            return k;
    // The second reply goes to the user's column on the minor diagonal, row 10 - hj.
    if (nb_coups == 2 && v.E(10 - hj, hj))
        return cell(10 - hj, hj);

    for (int r = 0; r < 6; ++r)  // rules 1 to 6
        if (auto k = bridgeDefence(v, kBridgeRules[r], hi, hj))
            return k;
    if (hi == 0 || hi == 10)
        if (auto k = edgeTemplates(v, hi, hj))
            return k;
    if (auto k = guardColumn0(v))
        return k;
    if (auto k = mirror(v, hi, hj))
        return k;
    for (auto rule : {closeBridge, cornerAndColumn1, column0BesideRed, approachRed, bridgeStep, columns01Again,
                      joinBlue})
        if (auto k = rule(v))
            return k;
    if (hj <= 9 && v.E(9 - hj, hj))  // rule 17
        return cell(9 - hj, hj);
    if (auto k = firstEmpty(v, {{0, 0}, {10, 10}, {0, 10}, {10, 0}}))  // rules 18 and 19
        return k;
    // The last fallback is the first empty cell, so nothing is returned only on a full board.
    for (int k = 0; k < kCells; ++k)  // rule 20
        if (v.Ek(k))
            return k;
    return std::nullopt;
}

void bclick(Game& game, int i, int j)
{
    game.cells[static_cast<std::size_t>(cell(i, j))] = kBlue;
    // The user may play again unless this stone ended the game.
    game.occupe = false;
    if (gagne(game) != 0)
        game.occupe = true;
}

void joue(Game& game)
{
    // After a win, blue does not answer and occupe stays set.
    if (gagne(game) != 0)
        return;
    // nb_coups counts blue's turns and picks the opening rules in choose.
    ++game.nb_coups;
    if (const auto k = choose(game.cells, game.nb_coups, game.der_i, game.der_j))
        bclick(game, *k / kSide, *k % kSide);
}

void new_game(Game& game) { game = Game{}; }

bool play(Game& game, int k)
{
    // A move is refused while blue is answering or after the end, off the board, or on a stone.
    if (game.occupe || k < 0 || k >= kCells || game.cells[static_cast<std::size_t>(k)] != kEmpty)
        return false;
    game.cells[static_cast<std::size_t>(k)] = kRed;
    // occupe is set before joue, so a call made while blue answers is refused.
    game.occupe = true;
    game.der_i = k / kSide;
    game.der_j = k % kSide;
    joue(game);
    return true;
}

Point cell_centre(int k)
{
    const int i = k / kSide, j = k % kSide;
    // Cells form a rhombus with the pointed end up: cell 0 is centred at (5400, 480), and each
    // step in j moves 480 right and 240 down, while each step in i moves 480 left and 240 down.
    return {5160.0 + 480.0 * (j - i) + 240.0, 240.0 + 240.0 * (i + j) + 240.0};
}

int cell_at(double x, double y)
{
    for (int k = 0; k < kCells; ++k) {
        const Point c = cell_centre(k);
        const double dx = std::abs(x - c.x), dy = std::abs(y - c.y);
        // A point is inside when it is within 240 twips vertically and 2 dx + dy is at most 600.
        // The first cell in number order wins, and -1 means no cell.
        if (dy <= 240.0 && 2.0 * dx + dy <= 600.0)
            return k;
    }
    return -1;
}

}  // namespace games::hex
