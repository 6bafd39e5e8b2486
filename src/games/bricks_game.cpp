/*
 * Runs the bricks game on a field 1e6 units square. newGame and buildLevel lay a wall out of drawn
 * rows, launch and startRally begin a rally, and advanceTo turns elapsed milliseconds into turns
 * at kTurnsPerMs. Each turn moves the shown balls against the walls, the paddle and the bricks;
 * struck bricks add score and may release a falling bonus. Every tenth turn bonuses age and the
 * falling one moves. Sounds are only queued by name in `sounds` for the window to collect.
 */
#include "games/bricks_game.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace games {

BricksGame::BricksGame(Geometry geometry, platform::UniformDraw draw, std::function<void()> reseed)
    : geo(geometry), paddleWidth(geometry.paddleWidth), m_draw(std::move(draw)), m_reseed(std::move(reseed))
{
}

void BricksGame::newGame()
{
    if (m_reseed)
        m_reseed();
    // Brick 0 keeps its picture; the others get floor(20 × draw + 1).
    for (int i = 1; i < kBricks; ++i)
        bricks[i].picture = static_cast<int>(std::floor(kPictures * m_draw() + 1));
    playState = 0;
    balls[0].shown = true;
    balls[1].shown = false;
    red = false;
    bonusBrick = -1;
    paddleWidth = geo.paddleWidth;
    level = 1;
    ballsLeft = kBalls;
    score = 0;
    buildLevel(level);
}

void BricksGame::generateRows(int n)
{
    for (auto& row : levelRows)
        row.clear();
    // a adds rows above row 5, and k limits how many column pairs from the centre may hold bricks.
    // m is the top of the drawn value range. Level 1: rows 5 to 15, k = 5, m = 5. Level 10: rows 0
    // to 20, k = 7, m = 22.
    const int a = n / 2;
    const int k = n / 4 + 5;
    const int m = static_cast<int>(std::floor(1.8 * n + 4));
    for (int i = 5 - a; i <= 10; ++i) {
        std::string s;
        for (int j = 1; j <= 7; ++j) {
            int v = drawInt(m);
            if (j > k)
                v = 0;
            const char c = static_cast<char>(64 + v);
            // Each character is added at both ends, so j = 1 is the centre pair and j = 7 the
            // outer pair, and every row is 14 characters, mirrored left to right.
            s = c + s + c;
        }
        levelRows[i] = s;
        // Rows are also mirrored top to bottom about row 10.
        levelRows[20 - i] = s;
    }
}

void BricksGame::buildLevel(int n)
{
    for (Brick& b : bricks)
        b.shown = false;
    if (m_reseed)
        m_reseed();
    if (n > kLevels)
        n = 1;
    level = n;
    generateRows(n);
    brickCount = 0;
    // Only rows 1 to 19 are read, so rows 0 and 20 of level 10 stay off the wall, and rows that
    // were never generated stay hidden.
    for (int r = 1; r <= kRows; ++r) {
        const std::string& s = levelRows[r];
        if (s.empty())
            continue;
        for (int c = 1; c <= kColumns; ++c) {
            Brick& b = bricks[kColumns * (r - 1) + c - 1];
            b.value = s[c - 1] - 64;
            // Left = c × width and top = (r + 1) × height are the inverse of brickAt: brick r = 1,
            // c = 1 has its top left at (w, 2h).
            b.left = c * geo.brickWidth;
            b.top = (r + 1) * geo.brickHeight;
            b.shown = b.value != 0;
            brickCount += b.shown ? 1 : 0;
        }
    }
    bonusBrick = -1;
    paddleLeft = (kField - paddleWidth) / 2;
    restBallOnPaddle();
    balls[0].shown = ballsLeft != 0;
}

void BricksGame::restBallOnPaddle()
{
    balls[0].x = paddleLeft + (paddleWidth - geo.ballWidth) / 2;
    balls[0].y = paddleTop() - geo.ballHeight;
}

int BricksGame::brickAt(double x, double y) const
{
    // Example: (1.5w, 2.5h) gives r = 2 - 1 = 1 and c = 1, which is brick index 0.
    const int r = static_cast<int>(std::floor(y / geo.brickHeight)) - 1;
    const int c = static_cast<int>(std::floor(x / geo.brickWidth));
    // Corners in the margins strike nothing.
    if (r < 1 || r > kRows || c < 1 || c > kColumns)
        return -1;
    return kColumns * (r - 1) + c - 1;
}

bool BricksGame::launch()
{
    if (playState != 0 || ballsLeft <= 0)
        return false;
    balls[0].dy = -ballSpeed;
    // A draw of 0.5 gives dx = -0.75 × ballSpeed, which is -112.5 at speed 150.
    balls[0].dx = (m_draw() - 2) * ballSpeed / 2;
    playState = 1;
    return true;
}

void BricksGame::startRally(double nowMs)
{
    if (bonusBrick >= 0)
        bricks[bonusBrick].shown = false;
    bonusBrick = -1;
    paddleWidth = geo.paddleWidth;
    balls[1].shown = false;
    red = false;
    bonusAges.fill(0);
    turnCounter = 0;
    // advanceTo counts turns from this instant, so startRally must come before advanceTo for each
    // rally.
    m_rallyStartMs = nowMs;
    m_turnsDone = 0;
}

int BricksGame::advanceTo(double nowMs)
{
    // Example: 50 ms after the start, 100 turns are due. After a stall to 1000 ms with none done,
    // the backlog is cut to 200 turns (100 ms × 2), so turnsDone jumps to 1800.
    const auto due = static_cast<std::int64_t>(std::floor((nowMs - m_rallyStartMs) * kTurnsPerMs));
    const auto most = static_cast<std::int64_t>(kMaxCatchUpMs * kTurnsPerMs);
    if (due - m_turnsDone > most)
        m_turnsDone = due - most;  // a stalled machine drops the backlog
    int run = 0;
    // Stops early once the ball is lost or the wall is cleared.
    while (m_turnsDone < due && playState == 1) {
        turn();
        ++m_turnsDone;
        ++run;
    }
    return run;
}

void BricksGame::turn()
{
    if (playState != 1)
        return;
    // Ages rise once every ten turns, so kBonusLife 2000 lasts 20000 turns, which is 10 s at 2
    // turns per ms.
    if (++turnCounter >= 10) {
        brickCount = static_cast<int>(std::count_if(bricks.begin(), bricks.end(), [](const Brick& b) { return b.shown; }));
        for (int& age : bonusAges)
            ++age;
        if (bonusAges[Shrink] > kBonusLife || bonusAges[Grow] > kBonusLife)
            paddleWidth = geo.paddleWidth;
        if (bonusAges[SecondBall] > kBonusLife)
            balls[1].shown = false;
        if (bonusAges[RedBall] > kBonusLife)
            red = false;
        moveBonus();
        turnCounter = 0;
    }
    for (int i = 0; i < 2 && playState == 1; ++i)
        if (balls[i].shown)
            moveBall(i);
    // A falling bonus counts in brickCount, so the wall is not cleared while one is still falling.
    if (brickCount == 0) {
        playState = 0;
        balls[1].shown = false;
        paddleWidth = geo.paddleWidth;
        red = false;
        buildLevel(level + 1);
    }
}

void BricksGame::moveBall(int i)
{
    Ball& b = balls[i];
    // With two balls in play, each one moves at double speed for this turn, and the speed is
    // halved again at the end.
    if (balls[1].shown) {
        b.dx *= 2;
        b.dy *= 2;
    }
    // Twice the step is used to tell which brick side the corner has just crossed.
    const double px = 2 * b.dx, py = 2 * b.dy;
    b.x += b.dx;
    b.y += b.dy;
    if (b.x <= 0 && b.dx < 0) {
        b.dx = std::abs(b.dx);
        b.x = 1;
        sound("move.wav");
    }
    if (b.y <= 0 && b.dy < 0) {
        b.dy = std::abs(b.dy);
        b.y = 1;
        sound("move.wav");
    }
    if (b.x >= kField - geo.ballWidth && b.dx > 0) {
        b.dx = -std::abs(b.dx);
        b.x = kField - geo.ballWidth - 1;
        sound("move.wav");
    }
    if (b.y >= geo.floorY) {
        if (i == 0)
            loseBall();
        else
            b.shown = false;
        return;
    }
    if (b.x >= paddleLeft && paddleLeft + paddleWidth >= b.x + geo.ballWidth && b.y + geo.ballHeight >= paddleTop()) {
        // e runs from -1 at the paddle's left end to 1 at its right end. A centre half a
        // half-width right of the middle at speed 150 gives dx = 75, and dy always turns upwards.
        const double e = (b.x + geo.ballWidth / 2 - (paddleLeft + paddleWidth / 2)) / (paddleWidth / 2);
        b.dx = (e > 0 ? 1 : e < 0 ? -1 : 0) * std::floor(ballSpeed * std::abs(e));
        b.dy = -std::abs(b.dy);
        sound("move.wav");
    }
    const double x1 = b.x, x2 = b.x + geo.ballWidth, y1 = b.y, y2 = b.y + geo.ballHeight;
    const double corners[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (const auto& corner : corners) {
        const int index = brickAt(corner[0], corner[1]);
        if (index < 0 || index == bonusBrick || !bricks[index].shown)
            continue;
        strike(index);
        // The red ball keeps testing its other corners, so it can strike several bricks in one
        // turn.
        if (i == 0 && red)
            continue;  // the red ball goes on through
        const Brick& brick = bricks[index];
        const double right = brick.left + geo.brickWidth, bottom = brick.top + geo.brickHeight;
        if (x1 <= right && x1 - px >= right) {
            b.dx = -b.dx;
            break;
        }
        if (y1 <= bottom && y1 - py >= bottom) {
            b.dy = -b.dy;
            break;
        }
        if (x2 >= brick.left && x2 - px <= brick.left) {
            b.dx = -b.dx;
            break;
        }
        if (y2 >= brick.top && y2 - py <= brick.top) {
            b.dy = -b.dy;
            break;
        }
    }
    if (balls[1].shown) {
        b.dx /= 2;
        b.dy /= 2;
    }
}

void BricksGame::strike(int index)
{
    Brick& brick = bricks[index];
    brick.shown = false;
    --brickCount;
    score += static_cast<std::int64_t>(brick.value) * level;
    best = std::max(best, score);
    sound("tac.wav");
    // A bonus kind from 1 to 4. The struck brick is shown again and counted again, because it now
    // falls.
    if (bonusBrick < 0 && drawInt(10) == 1) {
        bonusBrick = index;
        bonusKind = drawInt(4) + 1;
        brick.shown = true;
        ++brickCount;  // a falling bonus counts as a brick until caught or lost
    }
}

void BricksGame::moveBonus()
{
    if (bonusBrick < 0)
        return;
    Brick& bonus = bricks[bonusBrick];
    // The bonus falls by ten turns' worth of ball 0's vertical speed each time it moves.
    bonus.top += 10 * std::abs(balls[0].dy);
    if (bonus.top > geo.floorY) {
        bonus.shown = false;
        bonusBrick = -1;
        return;
    }
    // It is caught once its bottom reaches the paddle's top and it overlaps the paddle
    // horizontally.
    if (bonus.top + geo.brickHeight < paddleTop() || bonus.left + geo.brickWidth < paddleLeft
        || paddleLeft + paddleWidth < bonus.left)
        return;
    sound("WILDEEP.WAV");
    switch (bonusKind) {
    case Shrink:
        // Example: 111111 shrinks to about 92593. Either size bonus resets both ages, since either
        // one expiring restores the width.
        paddleWidth /= 1.2;
        bonusAges[Shrink] = bonusAges[Grow] = 0;
        break;
    case Grow:
        paddleWidth *= 1.2;
        bonusAges[Shrink] = bonusAges[Grow] = 0;
        break;
    case SecondBall: {
        Ball& second = balls[1];
        second.x = paddleLeft + (paddleWidth - geo.ballWidth) / 2;
        second.y = paddleTop();
        second.shown = true;
        second.dy = -ballSpeed;
        second.dx = (m_draw() - 2) * ballSpeed / 2;
        bonusAges[SecondBall] = 0;
        break;
    }
    case RedBall:
        red = true;
        bonusAges[RedBall] = 0;
        break;
    default: break;
    }
    bonus.shown = false;
    bonusBrick = -1;
}

void BricksGame::loseBall()
{
    playState = 0;
    restBallOnPaddle();
    --ballsLeft;
    // A bonus still falling is lost with the ball.
    if (bonusBrick >= 0)
        bricks[bonusBrick].shown = false;
    bonusBrick = -1;
    balls[0].shown = ballsLeft != 0;
}

void BricksGame::movePaddle(double x)
{
    // Pointer positions within half a paddle of either edge are ignored.
    if (x < paddleWidth / 2 || x > kField - paddleWidth / 2)
        return;
    paddleLeft = std::clamp(x - paddleWidth / 2, 0.0, kField - paddleWidth);
    if (playState == 0)
        balls[0].x = paddleLeft + (paddleWidth - geo.ballWidth) / 2;
}

void BricksGame::setSpeed(double speed)
{
    if (speed <= 0 || ballSpeed <= 0)
        return;
    // Only ball 0 is rescaled; going from 150 to 300 doubles its dx and dy.
    balls[0].dx *= speed / ballSpeed;
    balls[0].dy *= speed / ballSpeed;
    ballSpeed = speed;
}

void BricksGame::nextLevel()
{
    playState = 0;
    buildLevel(level + 1);
}

void BricksGame::extraBall()
{
    ++ballsLeft;
    balls[0].shown = true;
}

}  // namespace games
