/*
 * Builds and runs the Yam window: five des dice with a hold label under each, a roll button good
 * for three rolls a turn, and a 20-row sheet of text boxes. A left press on a hold label toggles
 * the hold, and a press on an open sheet box scores the dice into that row through yam_row_score,
 * closes it and starts a new turn. Every text change on the sheet runs recompute, which rebuilds
 * the computed rows 6, 7, 8, 17 and 18 from the scored rows. When no scored row is left open the
 * game ends, and a total above the stored best replaces it in row 19 and in the settings.
 */
#include "games/ui/yam.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "games/ui/des.h"
#include "games/yam_score.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

// Settings section and key under which the best score is read in new_game and written in score_row
// and reset_best.
const QString kYamSection = QStringLiteral("yam");
const QString kBest = QStringLiteral("hs");
// One caption per sheet row, indexed like tf and lf.
const char* const kCaptions[20] = {"1", "2", "3", "4", "5", "6", "Sous-total", "Bonus", "Total 1", "Mini",
                                   "Maxi", "Petite Suite", "Grande Suite", "Full", "Brelan", "Carré", "Yam",
                                   "Total 2", "Total", "Meilleur Score"};
// The hold label colours: a free die shows dark text on light, a held one the reverse (see
// setHold).
constexpr platform::VbColour kLight = 0xC0FFFF;  // light yellow
constexpr platform::VbColour kDark = 0x80;       // dark red

// A score typed into the sheet: a whole number (the small straight's row may count below 0),
// within a range no total can overflow; an open row counts 0.
const platform::InputRule kYamScore = platform::InputRule::whole(platform::Domain::wholeRange(-1e15, 1e15)).emptyMeans(0);

}  // namespace

yam::yam(QWidget* parent)
    : ToolWindow(QStringLiteral("yam"), QStringLiteral("Yam"), shell::FormFlag::NoRestore | shell::FormFlag::Game, parent)
{
    setFixedSize(platform::twipsToPixels(8745), platform::twipsToPixels(7995));
    for (int i = 0; i < 5; ++i) {
        d[i] = new des(this);
        d[i]->setObjectName(QStringLiteral("d"));
        d[i]->setProperty("index", i);
        // Dice sit 1740 twips apart but are 1755 wide, so neighbours overlap by 15 twips.
        platform::setGeometryTwips(d[i], 1740 * i, 0, 1755, 1755);
        // i is captured by value so each die reports its own index to dieStopped.
        connect(d[i], &des::stopped, this, [this, i](int value) { dieStopped(i, value); });

        lr[i] = new QLabel(this);
        lr[i]->setObjectName(QStringLiteral("lr"));
        lr[i]->setProperty("index", i);
        lr[i]->setAlignment(Qt::AlignCenter);
        lr[i]->setAutoFillBackground(true);
        QFont big = lr[i]->font();
        big.setPointSize(18);
        big.setBold(true);
        lr[i]->setFont(big);
        lr[i]->setCursor(Qt::PointingHandCursor);
        // Presses on the label go through eventFilter, where they toggle the hold.
        lr[i]->installEventFilter(this);
        // Centres the 495-twip label under its die: (1755 - 495) / 2 = 630 twips in from the die's
        // left edge.
        platform::setGeometryTwips(lr[i], 1740 * i + (1755 - 495) / 2, 1920, 495, 705);
    }

    Command1 = new QPushButton(QStringLiteral("Lancer !"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, (8745 - 1335) / 2, 2730, 1335, 675);

    // The sheet: rows 0-8 on the left, 9-18 on the right, 19 at the bottom left.
    for (int row = 0; row < 20; ++row) {
        const bool right = row >= 9 && row <= 18;
        // Row 12, for example, goes to the right column in slot 3, top 3540 + 390 * 3 = 4710; row
        // 19 goes to slot 9 on the left, top 7050.
        const int slot = row == 19 ? 9 : (right ? row - 9 : row);
        const int top = 3540 + 390 * slot;
        lf[row] = new QLabel(QString::fromUtf8(kCaptions[row]), this);
        lf[row]->setObjectName(QStringLiteral("lf"));
        lf[row]->setProperty("index", row);
        lf[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        platform::setGeometryTwips(lf[row], right ? 4260 : 60, top, 2040, 315);
        tf[row] = new QLineEdit(this);
        tf[row]->setObjectName(QStringLiteral("tf"));
        tf[row]->setProperty("index", row);
        tf[row]->setAlignment(Qt::AlignRight);
        platform::setGeometryTwips(tf[row], right ? 6420 : 2220, top, 1095, 315);
        tf[row]->installEventFilter(this);
        connect(tf[row], &QLineEdit::textChanged, this, &yam::recompute);
        // Scored rows take typed whole numbers under kYamScore; the computed rows are declared as
        // answer boxes and disabled, so only the program writes them.
        if (yam_scored_row(row))
            platform::declareInput(tf[row], kYamScore);
        else
            platform::declareAnswerBoxes({tf[row]});
        if (!yam_scored_row(row))
            tf[row]->setEnabled(false);
    }

    Command5 = new QPushButton(this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    platform::explainPicture(Command5, QStringLiteral("Remettre le meilleur score à zéro"));
    // Placed beside the best-score row (slot 9), 45 twips higher to centre the 405-twip button on
    // the 315-twip box.
    platform::setGeometryTwips(Command5, 3390, 3540 + 390 * 9 - 45, 405, 405);

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command2->setIconSize(QSize(24, 24));
    platform::explainPicture(Command2, QStringLiteral("Nouvelle partie"));
    platform::setGeometryTwips(Command2, 5580, 7500, 675, 450);

    Command3 = new QPushButton(QStringLiteral("OFF"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    platform::setGeometryTwips(Command3, 6420, 7500, 1095, 450);

    connect(Command1, &QPushButton::clicked, this, &yam::roll);
    connect(Command2, &QPushButton::clicked, this, &yam::new_game);
    // A new game empties the score sheet: writing the scores is what it is for.
    for (int row = 0; row < static_cast<int>(tf.size()); ++row)
        if (yam_scored_row(row))
            platform::declareSets(Command2, {tf[row]});
    connect(Command3, &QPushButton::clicked, this, &yam::unload);
    connect(Command5, &QPushButton::clicked, this, &yam::reset_best);
    // Starts the first game, which also reads the stored best score.
    new_game();
}

// The hold state lives in the label's "tag" property as "1" or "0"; anything else reads as not
// held.
bool yam::held(int i) const { return lr[i]->property("tag").toString() == QLatin1String("1"); }

void yam::setHold(int i, bool on)
{
    lr[i]->setProperty("tag", on ? QStringLiteral("1") : QStringLiteral("0"));
    QPalette p = lr[i]->palette();
    // Held: dark background with light text; free: light background with dark text.
    p.setColor(QPalette::Window, platform::toQColor(on ? kDark : kLight));
    p.setColor(QPalette::WindowText, platform::toQColor(on ? kLight : kDark));
    lr[i]->setPalette(p);
}

void yam::new_game()
{
    m_rolls = 0;
    for (int i = 0; i < 5; ++i) {
        lr[i]->clear();
        setHold(i, false);
    }
    // Rows up to 16 cover every scored row; each clear fires textChanged, so recompute rebuilds
    // the totals as the sheet empties.
    for (int row = 0; row < 17; ++row) {
        if (!yam_scored_row(row))
            continue;
        tf[row]->clear();
        tf[row]->setEnabled(true);
    }
    // The best score comes from the settings, "0" when none is stored.
    tf[19]->setText(shell::get_param(kYamSection, kBest, QStringLiteral("0")));
    Command1->setEnabled(true);
}

void yam::toggle_hold(int i) { setHold(i, !held(i)); }

void yam::roll()
{
    // A held die keeps its value and is not waited for; each launched die writes its value
    // under it when it stops.
    for (int i = 0; i < 5; ++i) {
        // A held die is neither cleared nor relaunched, so it keeps its value into the next roll.
        if (held(i))
            continue;
        lr[i]->clear();
        d[i]->launch();
    }
    // The roll count only goes back to 0 on a new game or after a row is scored, so the button
    // stays disabled until then.
    if (++m_rolls >= 3)
        Command1->setEnabled(false);
}

void yam::dieStopped(int i, int value)
{
    // A stop that reports 0 leaves the label empty.
    if (value != 0)
        lr[i]->setText(QString::number(value));
}

void yam::score_row(int k)
{
    YamDice dice;
    // Scoring reads the dice themselves, not the labels, so a row pressed while dice are still
    // rolling counts those dice as 0.
    for (int i = 0; i < 5; ++i)
        dice[static_cast<std::size_t>(i)] = d[i]->value();  // a rolling die shows 0
    const auto score = yam_row_score(k, dice);
    // Nothing happens for a computed row (no score) or for a row already filled and disabled.
    if (!score || !tf[k]->isEnabled())
        return;
    tf[k]->setText(QString::number(*score));
    tf[k]->setEnabled(false);
    // Scoring ends the turn: all holds drop and the roll count resets, giving three fresh rolls.
    for (int i = 0; i < 5; ++i) {
        lr[i]->clear();
        setHold(i, false);
    }
    m_rolls = 0;
    Command1->setEnabled(true);
    // The game goes on while any scored row is still open.
    for (int row = 0; row < 17; ++row)
        if (yam_scored_row(row) && tf[row]->isEnabled())
            return;
    // Game over.
    Command1->setEnabled(false);
    // The totals are the program's own texts; a sheet left with a refused score has none.
    const auto total = platform::readNumber(tf[18]->text().toStdString());
    // A best that does not read as a number counts as 0, so any readable total replaces it only
    // when greater.
    if (total && platform::readNumber(tf[19]->text().toStdString()).value_or(0) < *total) {
        tf[19]->setText(tf[18]->text());
        shell::set_param(kYamSection, kBest, tf[18]->text());
    }
}

// Clears the best both on screen and in the settings.
void yam::reset_best()
{
    tf[19]->setText(QStringLiteral("0"));
    shell::set_param(kYamSection, kBest, QStringLiteral("0"));
}

void yam::recompute()
{
    // The setText calls below fire textChanged, which connects back to recompute; the flag stops
    // that from re-entering.
    if (m_recomputing)
        return;
    m_recomputing = true;
    // Computed rows 6, 7 and 8 stay 0 in this array, so yam_totals only ever sums scored values.
    std::array<long long, 17> rows{};
    for (int row = 0; row < 17; ++row)
        if (yam_scored_row(row)) {
            // Under kYamScore an empty box reads as 0; only a text that is not a whole number in
            // range gives no value.
            const auto v = platform::readInput(tf[row]);
            if (!v) {
                // A score that is not one leaves no totals.
                platform::clearAnswers({tf[6], tf[7], tf[8], tf[17], tf[18]});
                m_recomputing = false;
                return;
            }
            rows[static_cast<std::size_t>(row)] = std::llround(*v);
        }
    const YamTotals t = yam_totals(rows);
    tf[6]->setText(QString::number(t.subTotal));
    // Row 7 shows "30" only when the bonus is earned and is empty otherwise, e.g. faces totalling
    // 63 give 30 and a Total 1 of 93.
    tf[7]->setText(t.bonus ? QStringLiteral("30") : QString());
    tf[8]->setText(QString::number(t.total1));
    tf[17]->setText(QString::number(t.total2));
    tf[18]->setText(QString::number(t.total));
    m_recomputing = false;
}

bool yam::eventFilter(QObject* watched, QEvent* event)
{
    // Only left presses are handled here; every other event goes on to the base filter.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 5; ++i)
            if (watched == lr[i]) {
                toggle_hold(i);
                // The press is consumed, so the label sees nothing of it.
                return true;
            }
        for (int row = 0; row < 20; ++row)
            if (watched == tf[row] && tf[row]->isEnabled()) {
                // Returning false lets the box still receive the press after the row has been
                // scored.
                score_row(row);
                return false;
            }
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace games
