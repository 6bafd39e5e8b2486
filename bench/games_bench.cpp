// The games' engines against their budgets, on one core (taskset -c N): the billiards tick
// (budget 0.1 ms), a carrom pass (0.05 ms) and a carrom break shot (the time its paced passes
// take on the screen), each with "budget", how many times its mean processor time fits into the
// budget; the Hex computer's answer (budget 1 ms, worst over seeded games played to the end) and
// the five-in-a-row answer (budget 50 ms, worst over seeded games), the latter beside a plain
// two-ply search without cut-offs on the same positions. Times are the thread's processor time.
// The gravitation games' ticks (10 ms): a pendulum step with its trace segment, and a sea-game
// tick (world step and the depth charge's shot step), each meant to stay under 0.2 ms. Each game
// keeps its benchmarks in functions of its own.
//
// Sudoku: puzzles per second of the generator beside `qqwing --generate 1000` (Debian's qqwing;
// same count, run in turn in each iteration; its process start-up is counted, a few
// milliseconds). Numbers: the solver searched to the end over 1,000 seeded draws (slowest and
// mean time per draw, goal under 100 ms each), and the Python oracle of the tests on a few of the
// same draws as a time ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "games/aliens_game.h"
#include "games/billiards.h"
#include "games/bricks_game.h"
#include "games/carrom.h"
#include "games/chain_shooter.h"
#include "games/falling_blocks.h"
#include "games/five.h"
#include "games/gravitation.h"
#include "games/hex.h"
#include "games/numbers_game.h"
#include "games/sudoku.h"
#include "platform/uniform_source.h"

namespace {

// Processor time of this thread: on a loaded machine the wall clock would count the time other
// processes hold the core.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// How many times the mean processor time of an iteration since `t0` fits into `budgetSeconds`.
double fitsInto(double budgetSeconds, double t0, const benchmark::State& state)
{
    const double each = (cpuSeconds() - t0) / static_cast<double>(state.iterations());
    return each > 0 ? budgetSeconds / each : 0;
}

// --- billiards

// One motion tick of the billiards table (three balls, ten sub-steps each) against the 10 ms of
// play it stands for; budget 0.1 ms. The shot is played again whenever the balls come to rest.
void billiardsTick(benchmark::State& state)
{
    games::CaromTable start;
    const double at[3][2] = {{1500, 2000}, {4728, 2567}, {4096, 1941}};
    for (int i = 0; i < 3; ++i) {
        start.b[i].x = static_cast<float>(at[i][0]);
        start.b[i].y = static_cast<float>(at[i][1]);
    }
    start.table_w = 6000;
    start.table_h = 4000;
    start.shoot(-2500, -3000, 100, 40, 60);  // cushions, contacts, side and back spin
    games::CaromTable t = start;
    int shots = 0;
    const double t0 = cpuSeconds();
    for (auto _ : state) {
        if (t.tick(50)) {
            t = start;
            ++shots;
        }
    }
    benchmark::DoNotOptimize(t.b[0].x);
    state.counters["budget"] = fitsInto(0.1e-3, t0, state);
    state.counters["shots"] = shots;
}
BENCHMARK(billiardsTick);

// --- carrom

// A break shot from the home group.
games::Carrom carromBreak()
{
    games::Carrom c;
    c.shoot(-60, -2900);
    return c;
}

// One pass over the 20 discs in the first moments of a break shot, when most of them move;
// budget 0.05 ms (the window runs ten passes in each 10 ms step).
void carromPass(benchmark::State& state)
{
    games::Carrom start = carromBreak();
    const auto moving = [](const games::Carrom& c) {
        int n = 0;
        for (int k = 0; k < 20; ++k)
            n += c.shown[static_cast<std::size_t>(k)] && c.d[static_cast<std::size_t>(k)].speed != 0;
        return n;
    };
    for (int k = 0; k < 1000 && moving(start) < 10; ++k)  // into the group
        start.pass(50);
    games::Carrom c = start;
    int passes = 0;
    const double t0 = cpuSeconds();
    for (auto _ : state) {
        c.pass(50);
        if (++passes == 200) {  // stay where many discs move
            c = start;
            passes = 0;
        }
    }
    benchmark::DoNotOptimize(c.d[0].x);
    state.counters["budget"] = fitsInto(0.05e-3, t0, state);
    state.counters["moving"] = moving(start);
}
BENCHMARK(carromPass);

// A whole break shot played to rest, against the time its paced passes take on the screen
// (ten passes every 10 ms).
void carromBreakShot(benchmark::State& state)
{
    int passes = 0;
    const double t0 = cpuSeconds();
    for (auto _ : state) {
        games::Carrom c = carromBreak();
        passes = 1;
        while (c.pass(50))
            ++passes;
        c.end_shot();
        benchmark::DoNotOptimize(c.d[0].x);
    }
    state.counters["passes"] = passes;
    state.counters["budget"] = fitsInto(passes / 10 * 10e-3, t0, state);
}
BENCHMARK(carromBreakShot)->Unit(benchmark::kMillisecond);

// --- Hex and five in a row

// Hex: seeded games of random red stones to the end; every answer timed.
void HexAnswer(benchmark::State& state)
{
    double worst = 0, total = 0;
    long answers = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            std::mt19937 rng(seed);
            games::hex::Game g;
            while (!g.occupe) {
                std::vector<int> empty;
                for (int k = 0; k < games::hex::kCells; ++k)
                    if (g.cells[static_cast<std::size_t>(k)] == games::hex::kEmpty)
                        empty.push_back(k);
                if (empty.empty())
                    break;
                const int k = empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(rng)];
                // The red stone, then the computer's answer alone under the clock.
                g.cells[static_cast<std::size_t>(k)] = games::hex::kRed;
                g.occupe = true;
                g.der_i = k / games::hex::kSide;
                g.der_j = k % games::hex::kSide;
                // The answer (winner tests and rule scan), timed five times on copies of the
                // position: the fastest run is its cost, free of the preemptions of a loaded
                // machine.
                double s = 1;
                for (int run = 0; run < 5; ++run) {
                    games::hex::Game copy = g;
                    const double t0 = cpuSeconds();
                    games::hex::joue(copy);
                    s = std::min(s, cpuSeconds() - t0);
                    benchmark::DoNotOptimize(copy);
                }
                games::hex::joue(g);
                worst = std::max(worst, s);
                total += s;
                ++answers;
            }
        }
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["mean_us"] = total / static_cast<double>(answers) * 1e6;
    state.counters["worst_us"] = worst * 1e6;
    state.counters["budget_over_worst"] = 1e-3 / worst;
}
BENCHMARK(HexAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

// Five in a row: the plain two-ply search, every computer move and every reply, no cut-off.
std::int32_t FiveInARowPlainSearch(games::five::Game& g)
{
    using namespace games::five;
    std::int32_t best = kFive;
    for (int k = 0; k < kCells; ++k) {
        if (g.Cells[static_cast<std::size_t>(k)] != kEmpty)
            continue;
        g.Cells[static_cast<std::size_t>(k)] = kComputer;
        const std::int32_t kept = g.PositionScore;
        EvaluateMove(g, k / kSide, k % kSide);
        std::int32_t value = g.PositionScore;
        if (value != -kFive) {
            const std::int32_t afterMove = g.PositionScore;
            value = -kFive;
            for (int r = 0; r < kCells; ++r) {
                if (g.Cells[static_cast<std::size_t>(r)] != kEmpty)
                    continue;
                g.Cells[static_cast<std::size_t>(r)] = kUser;
                EvaluateMove(g, r / kSide, r % kSide);
                value = std::max(value, g.PositionScore);
                g.PositionScore = afterMove;
                g.Cells[static_cast<std::size_t>(r)] = kEmpty;
            }
        }
        g.PositionScore = kept;
        g.Cells[static_cast<std::size_t>(k)] = kEmpty;
        best = std::min(best, value);
    }
    return best;
}

// Seeded games (user stones drawn near the centre, the computer answering) to the end; each
// answer timed with cut-offs and, on the same position, by the plain search.
void FiveInARowAnswer(benchmark::State& state)
{
    using namespace games::five;
    double worst = 0, plainWorst = 0, total = 0, plainTotal = 0;
    long answers = 0;
    std::int32_t check = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::mt19937 rng(seed);
            std::mt19937 ties(seed + 1000);
            const platform::UniformDraw draw = [&ties] { return std::uniform_real_distribution<float>(0, 1)(ties); };
            Game g;
            while (!g.over) {
                int k;
                do
                    k = std::uniform_int_distribution<int>(0, kCells - 1)(rng);
                while (g.Cells[static_cast<std::size_t>(k)] != kEmpty);
                user_move(g, k / kSide, k % kSide);
                if (g.over)
                    break;
                Game same = g;
                double t0 = cpuSeconds();
                check += FiveInARowPlainSearch(same);
                const double plain = cpuSeconds() - t0;
                t0 = cpuSeconds();
                computer_move(g, draw);
                const double s = cpuSeconds() - t0;
                worst = std::max(worst, s);
                plainWorst = std::max(plainWorst, plain);
                total += s;
                plainTotal += plain;
                ++answers;
            }
        }
    }
    benchmark::DoNotOptimize(check);
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["mean_ms"] = total / static_cast<double>(answers) * 1e3;
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["plain_worst_ms"] = plainWorst * 1e3;
    state.counters["plain_over_cutoffs"] = plainTotal / total;
    state.counters["budget_over_worst"] = 50e-3 / worst;
}
BENCHMARK(FiveInARowAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- gravitation

games::Gravitation gravitationGame(platform::UniformSource& source)
{
    return games::Gravitation(source.draw(), [] {},
                              games::GravitationIo{
                                  [](const char*) { return std::int64_t{0}; },
                                  [](const char*, std::int64_t) {},
                                  [](const char*) {},
                                  [] {},
                              });
}

void GravitationPendulumStep(benchmark::State& state)
{
    platform::UniformSource source(1);
    games::Gravitation g = gravitationGame(source);
    g.choose(3);
    g.press(g.pivotX() + 3000, g.pivotY() - 1500);  // a high pose: fast swings, long traces
    g.release();
    std::size_t points = 0;
    for (auto _ : state) {
        g.tick();
        points += g.trace.size();
    }
    benchmark::DoNotOptimize(points);
    state.counters["trace_points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GravitationPendulumStep)->Unit(benchmark::kMicrosecond);

void GravitationSeaTick(benchmark::State& state)
{
    platform::UniformSource source(2);
    games::Gravitation g = gravitationGame(source);
    g.choose(1);
    for (auto _ : state) {
        if (g.etat_tir != 0) {  // a new charge when the last one ended
            g.press(g.sm1.left + 1500, 4000);
            g.release();
        }
        g.tick();
    }
    benchmark::DoNotOptimize(g.score);
}
BENCHMARK(GravitationSeaTick)->Unit(benchmark::kMicrosecond);
double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double timedCommand(const std::string& command)
{
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(command.c_str());
    const double t = seconds(std::chrono::steady_clock::now() - t0);
    return rc == 0 ? t : -1;
}

constexpr int kSudokuCount = 1000;

void SudokuGeneratorBesideQqwing(benchmark::State& state)
{
    const bool qqwing = std::system("command -v qqwing >/dev/null 2>&1") == 0;
    platform::UniformSource source(1);
    const platform::UniformDraw rnd = source.draw();
    double ours = 0, theirs = 0;
    int givens = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kSudokuCount; ++i) {
            const games::SudokuPuzzle p = games::make_sudoku(1 + i % 4, rnd);
            givens += p.given[static_cast<std::size_t>(i % games::kSudokuCells)];
        }
        const double t = seconds(std::chrono::steady_clock::now() - t0);
        state.SetIterationTime(t);
        ours += t;
        if (qqwing)
            theirs += timedCommand("qqwing --generate " + std::to_string(kSudokuCount) + " --one-line >/dev/null");
    }
    benchmark::DoNotOptimize(givens);
    const double n = static_cast<double>(state.iterations()) * kSudokuCount;
    state.counters["ours_per_s"] = n / ours;
    if (qqwing && theirs > 0) {
        state.counters["qqwing_per_s"] = n / theirs;
        state.counters["ratio"] = theirs / ours;
    } else
        state.SetLabel("qqwing not installed: no comparison");
}
BENCHMARK(SudokuGeneratorBesideQqwing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr int kNumbersDraws = 1000;
constexpr int kOracleDraws = 5;

std::array<long long, 6> tilesOf(const games::NumbersDraw& d)
{
    std::array<long long, 6> t{};
    std::copy(d.tiles.begin(), d.tiles.end(), t.begin());
    return t;
}

void NumbersSolverOverDraws(benchmark::State& state)
{
    std::vector<games::NumbersDraw> draws;
    for (int i = 0; i < kNumbersDraws; ++i) {
        platform::UniformSource source(static_cast<std::uint32_t>(i));
        const games::NumbersDraw d = games::draw_numbers(source.draw(), false);
        draws.push_back(d);
    }
    double slowest = 0, total = 0;
    long long distances = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const games::NumbersDraw& d : draws) {
            const auto s0 = std::chrono::steady_clock::now();
            distances += games::solve_numbers(tilesOf(d), d.target).distance;
            slowest = std::max(slowest, seconds(std::chrono::steady_clock::now() - s0));
        }
        const double t = seconds(std::chrono::steady_clock::now() - t0);
        total += t;
        state.SetIterationTime(t);
    }
    benchmark::DoNotOptimize(distances);
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["mean_ms"] = total / (static_cast<double>(state.iterations()) * kNumbersDraws) * 1e3;

    // The oracle on the first draws, its interpreter's start taken off.
    const char* python = "/usr/bin/python3";
    const std::string oracle = std::string(TOOLBOX_SOURCE_DIR) + "/tests/games/numbers_oracle.py";
    if (::access(python, X_OK) != 0 || !std::filesystem::exists(oracle)) {
        state.SetLabel("python3 not installed: no oracle ratio");
        return;
    }
    const auto in = std::filesystem::temp_directory_path() / ("numbers_bench_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(in) << "";
    const double start = timedCommand(std::string(python) + " " + oracle + " < " + in.string() + " >/dev/null");
    {
        std::ofstream out(in);
        for (int i = 0; i < kOracleDraws; ++i) {
            out << draws[static_cast<std::size_t>(i)].target;
            for (int t : draws[static_cast<std::size_t>(i)].tiles)
                out << ' ' << t;
            out << '\n';
        }
    }
    const double oracleTime = timedCommand(std::string(python) + " " + oracle + " < " + in.string() + " >/dev/null") - start;
    std::filesystem::remove(in);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kOracleDraws; ++i)
        distances += games::solve_numbers(tilesOf(draws[static_cast<std::size_t>(i)]), draws[static_cast<std::size_t>(i)].target).distance;
    const double oursTime = seconds(std::chrono::steady_clock::now() - t0);
    benchmark::DoNotOptimize(distances);
    state.counters["oracle_ms_per_draw"] = oracleTime / kOracleDraws * 1e3;
    state.counters["oracle_ratio"] = oracleTime / oursTime;
}
BENCHMARK(NumbersSolverOverDraws)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// Arcade games: one tick each, against the 2 ms budget (the shortest game timer is 10 ms).

// Falling blocks: the tick that locks a bar into four rows and removes them.
void BlocksTickWithFourRows(benchmark::State& state)
{
    games::FallingBlocks ready([] { return 0.5f; });
    for (int r = 17; r <= games::FallingBlocks::kRows; ++r)
        for (int c = 1; c <= games::FallingBlocks::kColumns; ++c)
            ready.grid[r][c] = c == 6 ? 0 : 2;
    ready.blockType = 1;
    ready.orientation = 1;
    ready.blocks = games::FallingBlocks::creation(1);
    for (auto& b : ready.blocks)
        b.y += 20;
    for (auto _ : state) {
        games::FallingBlocks game = ready;
        game.fallTick();
        benchmark::DoNotOptimize(game.score);
        if (game.score != 400)
            state.SkipWithError("the four rows were not removed");
    }
}
BENCHMARK(BlocksTickWithFourRows);

// Aliens: one step of the full block with every bomb slot and rocket in flight, then the
// bullets tick that moves them and tests every hit.
void AliensStepAndBulletsTick(benchmark::State& state)
{
    games::AliensGame ready([k = 0]() mutable { return float((k++ * 37) % 101) / 101; });
    ready.start();
    for (auto& b : ready.bombs)
        b = {5000, 3000, true, true};
    for (int i = 0; i < games::AliensGame::kRocketSlots; ++i)
        ready.rockets[i] = {1000.0 + 2500 * i, 6000, true, true};
    for (auto _ : state) {
        games::AliensGame game = ready;
        game.alienStep();
        game.bulletsTick();
        benchmark::DoNotOptimize(game.points);
    }
}
BENCHMARK(AliensStepAndBulletsTick);

// Bricks: turns of a level-10 wall with two balls in play (each doubled, four corners each);
// the game starts over from the same place whenever the rally stops.
void BricksTurnWithTwoBalls(benchmark::State& state)
{
    games::BricksGame ready({}, [k = 0]() mutable { return float((k++ * 37) % 101) / 101; });
    ready.newGame();
    ready.buildLevel(10);
    ready.ballSpeed = 1000;
    ready.launch();
    ready.startRally();
    ready.balls[0] = {400000, 600000, -700, -1000, true};
    ready.balls[1] = {600000, 650000, 800, -1000, true};
    games::BricksGame game = ready;
    for (auto _ : state) {
        game.turn();
        if (game.playState != 1 || !game.balls[1].shown)
            game = ready;
        benchmark::DoNotOptimize(game.score);
    }
}
BENCHMARK(BricksTurnWithTwoBalls);

// Chain shooter: the motion tick that lays out a chain of 100 balls along the track.
void ChainMotionTickWith100Balls(benchmark::State& state)
{
    games::ChainShooter game([k = 0]() mutable { return float((k++ * 37) % 101) / 101; });
    game.newGame(9795, 8235);
    while (game.chain.size() < 100)
        game.insert(0, static_cast<int>(game.chain.size() % 2));  // no runs
    game.headX = 4000;
    for (auto _ : state) {
        game.chainTick();
        if (game.headX > 8000)
            game.headX = 4000;
        benchmark::DoNotOptimize(game.chain.back().x);
    }
    if (game.chain.size() != 100)
        state.SkipWithError("the chain changed");
}
BENCHMARK(ChainMotionTickWith100Balls);

}  // namespace

BENCHMARK_MAIN();
