/*
 * Runs the numbers game window: drawn tiles and a target, operand rows whose result boxes update
 * as they are filled, a solver that prints into the black text box, and an F12 expression box with
 * factorisation. Each tile's "tag" keeps its drawn value after the tile is emptied, and an operand
 * tagged "r" came from a row result. These tags let double-clicks move values between tiles and
 * rows and let solve read the original draw. The count-up timer runs the target box up to the
 * draw's target.
 */
#include "games/ui/lceb.h"

#include <cmath>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "calculator/integer_tools.h"
#include "games/program_random.h"
#include "games/ui/game_timer.h"
#include "mathlib/eval_formules.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

constexpr int kCountUpMs = 1;

// The "index" property lets eventFilter find a box's tile or row.
QLineEdit* box(QWidget* parent, const char* name, int index, int left, int top)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setProperty("index", index);
    e->setProperty("norestore", true);  // the load has just drawn the game
    e->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(e, left, top, 735, 495);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    platform::setGeometryTwips(b, left, top, width, height);
    return b;
}

// The solve button's picture: a magnifying glass.
QIcon solveIcon()
{
    QImage image(28, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 3));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(3, 3, 15, 15));
    p.setPen(QPen(QColor(96, 64, 0), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 17), QPointF(25, 25));
    return QIcon(QPixmap::fromImage(image));
}

// A whole number from a box's text (rounded, halves to even); empty when not a number or
// beyond 32 bits.
std::optional<long long> wholeNumber(const QString& text)
{
    const auto v = platform::readNumber(text);
    if (!v || std::fabs(*v) > 2147483647.0)
        return std::nullopt;
    return static_cast<long long>(std::nearbyint(*v));
}

// The result box shows CR LF line breaks as plain new lines.
void showText(QPlainTextEdit* r, const std::string& text)
{
    r->setPlainText(QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

// The expression box's value: a plain number as typed, all its digits and groups ("1 234"),
// else a formula as the evaluator gives it.
std::optional<double> lcebExpressionValue(const QString& text)
{
    // A typed number is tried before the evaluator so grouped digits such as "1 234" read as one
    // number.
    if (const auto n = platform::readTypedNumber(text.toStdString()))
        return n;
    const auto v = mathlib::evalue(text.toStdString(), platform::decimalSeparator());
    return v.ok && std::isfinite(v.value) ? std::optional<double>(v.value) : std::nullopt;
}

}  // namespace

lceb::lceb(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("lceb"), QStringLiteral("Calcul !"), shell::FormFlag::Game, parent)
{
    platform::setGeometryTwips(this, 0, 0, 10080, 8160);
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    // The loop runs once more than the tile count; the last box is the target, placed apart on the
    // second line.
    for (int k = 0; k <= kNumberTiles; ++k) {
        const bool target = k == kNumberTiles;
        c[k] = box(this, "c", k, target ? 2280 : 180 + 840 * k, target ? 900 : 120);
        c[k]->setFont(big);
        c[k]->installEventFilter(this);
    }
    for (int k = 0; k < kRows; ++k) {
        const int top = 1980 + 660 * k;
        s1[k] = box(this, "s1", k, 540, top);
        l[k] = new QComboBox(this);
        l[k]->setObjectName("l");
        l[k]->setProperty("index", k);
        l[k]->setProperty("tag", QStringLiteral("non"));
        l[k]->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("/")});
        platform::setGeometryTwips(l[k], 1440, top + 45, 660, 405);
        s2[k] = box(this, "s2", k, 2220, top);
        Label1[k] = new QLabel(QStringLiteral("="), this);
        Label1[k]->setObjectName("Label1");
        Label1[k]->setProperty("index", k);
        Label1[k]->setAlignment(Qt::AlignCenter);
        platform::setGeometryTwips(Label1[k], 3060, top + 90, 420, 315);
        s3[k] = box(this, "s3", k, 3600, top);
        for (QLineEdit* e : {s1[k], s2[k], s3[k]})
            e->installEventFilter(this);
        // The operands are typed or taken from the tiles; each row's result is an answer.
        platform::declareInput(s1[k], platform::InputRule::real());
        platform::declareInput(s2[k], platform::InputRule::real());
        platform::declareAnswerBoxes({s3[k]});
        // Any change to an operand or operator recomputes every row.
        connect(s1[k], &QLineEdit::textChanged, this, &lceb::recompute);
        connect(s2[k], &QLineEdit::textChanged, this, &lceb::recompute);
        connect(l[k], &QComboBox::currentIndexChanged, this, &lceb::recompute);
    }
    r = new QPlainTextEdit(this);
    r->setObjectName("r");
    r->setReadOnly(true);
    platform::setGeometryTwips(r, 5640, 1440, 4215, 4215);
    QPalette black = r->palette();
    black.setColor(QPalette::Base, Qt::black);
    black.setColor(QPalette::Text, QColor(255, 255, 192));
    r->setPalette(black);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    r->setFont(fixed);

    // The tiles show the draw (the solver reads the drawn values); the target may be typed.
    for (int k = 0; k < kNumberTiles; ++k)
        platform::declareAnswerBoxes({c[k]});
    // The target accepts whole counts up to 2147483647.
    platform::declareInput(c[kNumberTiles], platform::InputRule::count(2147483647.0));

    Command1 = button(this, "Command1", QString(), 5640, 120, 1275, 615);
    Command1->setIcon(solveIcon());
    platform::explainPicture(Command1, QStringLiteral("Solution"));
    Command1->setIconSize(QSize(28, 28));
    Command3 = button(this, "Command3", QStringLiteral("CLS"), 7110, 120, 1275, 615);
    Command2 = button(this, "Command2", QStringLiteral("OFF"), 8580, 120, 1275, 615);
    ht = new QLineEdit(this);
    ht->setObjectName("ht");
    platform::setGeometryTwips(ht, 5640, 5880, 2790, 405);
    ht->hide();
    Command4 = button(this, "Command4", QStringLiteral("Fact"), 8580, 5880, 1275, 405);
    Command4->hide();

    // A 1 ms tick advances the count-up by one value.
    countUp = new GameTimer(this, kCountUpMs, false);
    connect(countUp, &GameTimer::tick, this, &lceb::countStep);
    platform::computedBy(Command1, {c[kNumberTiles]});
    platform::declareText(ht, platform::InputKind::Formula, [](const QString& text) {
        return lcebExpressionValue(text).has_value();
    })
        ->answersInItself()
        ->samples(QStringLiteral("2*3^2"), QStringLiteral("7+5"))
        // A number alone reads as any box does.
        ->mustTake({QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1 234"), QStringLiteral("2,5"), QStringLiteral("2.5")})
        ->coveredBy("LcebTest.F12ExpressionBoxAndFactorisation");  // shown by F12
    // A new draw brings its own target and empty rows.
    platform::declareSets(Command3, {c[kNumberTiles]});
    for (int k = 0; k < kRows; ++k)
        platform::declareSets(Command3, {s1[k], s2[k]});
    // A target typed during the count-up stays: the count ends there.
    connect(c[kNumberTiles], &QLineEdit::textEdited, countUp, [this] { countUp->setEnabled(false); });
    connect(Command1, &QPushButton::clicked, this, &lceb::solve);
    connect(Command3, &QPushButton::clicked, this, &lceb::new_draw);
    connect(Command2, &QPushButton::clicked, this, &lceb::close);
    connect(Command4, &QPushButton::clicked, this, &lceb::factorise);
    connect(ht, &QLineEdit::returnPressed, this, &lceb::evaluate_expression);
    // F12 with any shift state, whatever has the focus.
    for (const auto mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                            Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
                            Qt::ShiftModifier | Qt::ControlModifier, Qt::ShiftModifier | Qt::AltModifier,
                            Qt::ControlModifier | Qt::AltModifier,
                            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}) {
        auto* f12 = new QShortcut(QKeySequence(QKeyCombination(mods, Qt::Key_F12)), this);
        connect(f12, &QShortcut::activated, this, &lceb::show_tools);
    }

    // The load: rows emptied, a draw without sound or count-up.
    clearRows();
    // Randomize comes before the draw so each load starts from a fresh seed.
    Randomize();
    showDraw(draw_numbers(program_draw(), false));
}

void lceb::onUnload() { countUp->setEnabled(false); }

void lceb::clearRows()
{
    for (int k = 0; k < kRows; ++k) {
        for (QLineEdit* e : {s1[k], s2[k], s3[k]})
            e->clear();
        s1[k]->setProperty("tag", QString());
        s2[k]->setProperty("tag", QString());
        l[k]->setCurrentIndex(0);
    }
}

void lceb::showDraw(const NumbersDraw& draw)
{
    // The draw is kept for countStep and finishCountUp.
    m_draw = draw;
    for (int k = 0; k < kNumberTiles; ++k) {
        const QString value = QString::number(draw.tiles[k]);
        c[k]->setText(value);
        // The tag keeps the drawn value for solve and give_back once the tile is emptied.
        c[k]->setProperty("tag", value);
    }
    // A count-up runs only for a positive end no smaller than its start; otherwise the target
    // appears at once and is copied to the expression box.
    if (draw.countTo > 0 && draw.countFrom <= draw.countTo) {
        m_counted = draw.countFrom;
        countUp->setEnabled(true);
        return;
    }
    c[kNumberTiles]->setText(QString::number(draw.target));
    ht->setText(c[kNumberTiles]->text());
}

void lceb::countStep()
{
    // For example, a draw counting from 100 to 103 shows 100 through 103 on four ticks, and the
    // fifth tick shows the real target.
    if (m_counted <= m_draw.countTo) {
        c[kNumberTiles]->setText(QString::number(m_counted++));
        return;
    }
    finishCountUp();
}

void lceb::finishCountUp()
{
    // A target typed during the count-up disables the timer, so this returns early and the typed
    // value stays.
    if (!countUp->isEnabled())
        return;
    countUp->setEnabled(false);
    c[kNumberTiles]->setText(QString::number(m_draw.target));
    ht->setText(c[kNumberTiles]->text());
}

void lceb::new_draw()
{
    // Pressed during the count-up, it draws again.
    shell::play_sound(QStringLiteral("BEEP1.WAV"));
    r->clear();
    clearRows();
    Randomize();
    showDraw(draw_numbers(program_draw(), true));
}

void lceb::recompute()
{
    for (int k = 0; k < kRows; ++k) {
        const auto a = platform::readInput(s1[k]), b = platform::readInput(s2[k]);
        // A row gets a result only when both operands read as numbers.
        platform::showNumber(s3[k], a && b ? numbers_row(*a, l[k]->currentText().toStdString(), *b) : std::nullopt);
    }
}

void lceb::solve()
{
    // The solution of the draw: a count-up still running shows its target first.
    finishCountUp();
    r->clear();
    // The target is read from the box, so a typed target is solved; with no readable target, solve
    // stops.
    const auto target = platform::readInput(c[kNumberTiles]);
    if (!target)
        return;
    std::array<long long, kNumberTiles> tiles{};
    for (int k = 0; k < kNumberTiles; ++k) {
        // Tiles come from their tags, not their texts, so tiles already moved into rows still
        // count; a tag that is not whole or is zero stops the solve with nothing shown.
        const auto v = wholeNumber(c[k]->property("tag").toString());
        if (!v || *v == 0)
            return;
        tiles[k] = *v;
    }
    showText(r, numbers_solution_text(solve_numbers(tiles, static_cast<long long>(*target))));
}

// Scans row by row, taking the left operand before the right one; returns null when every operand
// is filled.
QLineEdit* lceb::firstFreeOperand() const
{
    for (int k = 0; k < kRows; ++k)
        for (QLineEdit* e : {s1[k], s2[k]})
            if (e->text().isEmpty())
                return e;
    return nullptr;
}

void lceb::take_tile(int k)
{
    // Moves the tile's value into the first free operand and empties the tile; an empty tile or
    // full rows do nothing.
    QLineEdit* tile = c[k];
    QLineEdit* free = firstFreeOperand();
    if (tile->text().isEmpty() || !free)
        return;
    free->setProperty("tag", QString());  // a box emptied by hand may still carry "r"
    free->setText(tile->text());
    tile->clear();
}

void lceb::take_result(int k)
{
    // Copies, rather than moves, a row's result into the first free operand, tagged "r" so
    // give_back knows it came from a row.
    QLineEdit* free = firstFreeOperand();
    if (s3[k]->text().isEmpty() || !free)
        return;
    free->setProperty("tag", QStringLiteral("r"));
    free->setText(s3[k]->text());
}

// A result copy is simply cleared. A tile value returns to the first empty tile whose tag matches
// its text; if none matches, the operand keeps its value.
void lceb::give_back(QLineEdit* operand)
{
    if (operand->text().isEmpty())
        return;
    if (operand->property("tag").toString() == QLatin1String("r")) {
        operand->setProperty("tag", QString());
        operand->clear();
        return;
    }
    for (int k = 0; k < kNumberTiles; ++k)
        if (c[k]->text().isEmpty() && c[k]->property("tag").toString() == operand->text()) {
            c[k]->setText(operand->text());
            operand->clear();
            return;
        }
}

void lceb::show_tools()
{
    Command4->show();
    ht->show();
}

void lceb::evaluate_expression()
{
    // A text that does not evaluate is left as typed.
    if (const auto v = lcebExpressionValue(ht->text()))
        ht->setText(platform::fmt(*v));
}

// The heading is always shown; factor lines follow only for a whole value of at least 2 below the
// exact limit, for example 12.
void lceb::factorise()
{
    std::string text = "\r\n" + shell::traduit(this, QStringLiteral("Factorisation de")).toStdString() + " " +
                       ht->text().toStdString();
    const auto formula = platform::readTextInput(ht);
    const std::optional<double> n = formula ? lcebExpressionValue(*formula) : std::nullopt;
    const bool tooLarge = n && std::fabs(*n) >= calculator::kExactLimit;
    if (n && !tooLarge && *n >= 2 && *n == std::floor(*n))
        for (const std::string& line : factor_lines(static_cast<long long>(*n)))
            text += "\r\n" + line;
    // The heading of this number, not the factors of the last one, stands behind the message.
    showText(r, text);
    // Only an over-limit number brings the message, after the heading is already in the result
    // box.
    if (tooLarge)
        platform::messageBox(this, shell::traduit(QStringLiteral("Nombre trop grand (limite 2^53) !")));
}

bool lceb::eventFilter(QObject* watched, QEvent* event)
{
    // Only double-clicks are handled here. A double-click on the target copies it into the
    // expression box, one on a tile takes it, one on a result takes it, and one on an operand
    // gives it back.
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* e = qobject_cast<QLineEdit*>(watched);
        const int k = e ? e->property("index").toInt() : -1;
        if (e && e->objectName() == QLatin1String("c")) {
            if (k == kNumberTiles)
                ht->setText(e->text());
            else
                take_tile(k);
            return true;
        }
        if (e && e->objectName() == QLatin1String("s3")) {
            take_result(k);
            return true;
        }
        if (e && (e->objectName() == QLatin1String("s1") || e->objectName() == QLatin1String("s2"))) {
            give_back(e);
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace games
