/*
 * The "Le Retz" table: a RetzTable with seven balls on the canvas, ball 0 green and balls 1 to 6
 * alternating between the two players' colours, plus two turn markers on the panel. Balls are
 * played one at a time: m_table.cur_ball is the one to play, and above 6 no press, move or release
 * does anything. A left drag aims and shoots, a right drag slides the ball through m_table.slide.
 * Once the table rests, after_ball scores the shot and either ends the round, giving points to a
 * player, or brings in the next ball. The "Jeu / Game 2" box shows four squares with letters, is
 * stored in the settings, and each change starts a new round. The help text is a read-only overlay
 * on the table that closes on a click.
 */
#include "games/ui/billard1.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "games/program_random.h"
#include "games/ui/billiards_pictures.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

constexpr int kBillard1Height = 7575;

// Joined with line breaks into the help box; the empty strings make blank lines.
const char* const kHelp[] = {
    "Les grands côtés de ce billard sont arrondis.",
    "The large sides of this billard are curved.",
    "",
    "Jeu 1",
    "Vous devez rapprocher vos billes au maximum de la bille ",
    "verte.",
    "",
    "Game 1",
    "You have to approach your balls near the green ball.",
    "",
    "Jeu 2",
    "Vous devez placer la bille verte sur une case de votre ",
    "couleur, et y mettre un maximum de billes de l'adversaire et ",
    "un minimum de vos propres billes.",
    "",
    "Game 2",
    "You have to place the green ball on a case of your color, ",
    "and put in a maximum of adverse balls, and a minimum of ",
    "your balls.",
    "",
    "Cliquer pour fermer.",
    "Click to close.",
};

}  // namespace

billard1::billard1(QWidget* parent)
    : CueWindow(QStringLiteral("billard1"), QStringLiteral("Billard \"Le Retz\""), kBillard1Height,
                {QStringLiteral("billard2"), QStringLiteral("billard3")}, parent)
{
    // The squares lie under everything else on the table.
    std::vector<platform::ShapeElement> squares(4);
    // The four squares start hidden and without size; set_up lays them out and showSquares shows
    // them. Squares 0 and 3 share one colour and 1 and 2 the other, like the letters "B", "R",
    // "R", "B".
    for (int i = 0; i < 4; ++i) {
        platform::ShapeElement& s = squares[static_cast<std::size_t>(i)];
        s.opaque = true;
        s.backColour = (i == 0 || i == 3) ? 0xFFFFC0 : 0xC0C0FF;
        s.borderColour = 0x808080;
        s.visible = false;
    }
    table->setShapeElements(std::move(squares));
    static const char* const kLetters[] = {"B", "R", "R", "B"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromLatin1(kLetters[i]), table);
        l->setObjectName(QStringLiteral("lsh"));
        l->setProperty("index", i);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = l->font();
        f.setBold(true);
        // The letters are drawn bold at twice the default size and let the mouse through to the
        // table.
        f.setPointSize(f.pointSize() * 2);
        l->setFont(f);
        l->hide();
        lsh[static_cast<std::size_t>(i)] = l;
    }

    for (int i = 0; i < 9; ++i) {
        // Ball 0 gets colour 2; odd balls 1, 3, 5 and marker 7 get colour 0; even balls 2, 4, 6
        // and marker 8 get colour 1. Every ball starts hidden until new_round.
        const int colour = i == 0 ? 2 : i == 7 ? 0 : i == 8 ? 1 : (i % 2 == 1 ? 0 : 1);
        auto* ball = new bille_c(i < 7 ? static_cast<QWidget*>(table) : bp, colour);
        ball->setObjectName(QStringLiteral("ib"));
        ball->setProperty("index", i);
        ball->setAttribute(Qt::WA_TransparentForMouseEvents);  // the table takes the mouse
        ball->hide();
        ib[static_cast<std::size_t>(i)] = ball;
    }
    ib[7]->setLeftTop(1380, 142);
    ib[8]->setLeftTop(1380, 712);

    g = new QCheckBox(QStringLiteral("Jeu / Game 2"), bp);
    g->setObjectName(QStringLiteral("g"));
    platform::setGeometryTwips(g, 7140, 540, 1800, 300);
    Command4 = new QPushButton(bp);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setIcon(QPixmap::fromImage(go_picture(24)));
    platform::explainPicture(Command4, QStringLiteral("Nouvelle manche"));
    Command4->setIconSize(QSize(24, 24));
    platform::setGeometryTwips(Command4, 9000, 120, 660, 540);
    Command6 = new QPushButton(bp);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setIcon(QPixmap::fromImage(question_picture(24)));
    platform::explainPicture(Command6, QStringLiteral("Aide"));
    Command6->setIconSize(QSize(24, 24));
    platform::setGeometryTwips(Command6, 9720, 120, 660, 540);
    Label2 = new QLabel(bp);
    Label2->setObjectName(QStringLiteral("Label2"));
    platform::setGeometryTwips(Label2, 9000, 840, 3300, 285);

    // A child of the table, raised when shown; the filter on its viewport closes it on a click.
    hlp1 = new QPlainTextEdit(table);
    hlp1->setObjectName(QStringLiteral("hlp1"));
    QStringList lines;
    for (const char* line : kHelp)
        lines << QString::fromUtf8(line);
    hlp1->setPlainText(lines.join(QLatin1Char('\n')));
    hlp1->setReadOnly(true);
    hlp1->setLineWrapMode(QPlainTextEdit::NoWrap);
    hlp1->viewport()->setCursor(Qt::PointingHandCursor);
    hlp1->viewport()->installEventFilter(this);
    platform::setGeometryTwips(hlp1, 2400, 225, 7695, 5790);
    hlp1->hide();

    m_table.sound = [](std::string_view file) { shell::play_sound(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))); };
    // The table's size is given before any round is laid out; set_up gives it again.
    m_table.set_table(table_w(), table_h());

    connect(Timer1, &GameTimer::tick, this, &billard1::motionTick);
    connect(Command1, &QPushButton::clicked, this, &billard1::set_up);
    connect(Command4, &QPushButton::clicked, this, &billard1::new_round);
    connect(Command6, &QPushButton::clicked, this, [this] {
        hlp1->show();
        hlp1->raise();
    });
    // On the value, whatever sets it: a click, the keyboard, an accessibility tool, the set-up.
    connect(g, &QCheckBox::toggled, this, &billard1::gameChanged);
    connect(table, &platform::Canvas::mouseDown, this, [this](int button, int, double x, double y) { press(button, x, y); });
    connect(table, &platform::Canvas::mouseMove, this, [this](int buttons, int, double x, double y) { move(buttons, x, y); });
    connect(table, &platform::Canvas::mouseUp, this, [this](int button, int, double, double) { release(button); });

    // Set up when the window loads and by the restart button, not at each activation, so
    // coming back to the window keeps the match.
    set_up();
}

void billard1::set_up()
{
    // The size is set before new_round, which lays the balls out within it.
    m_table.set_table(table_w(), table_h());
    new_round();
    m_table.tick_ms = 10;
    setScore(0, 0);
    setScore(1, 0);
    // The squares, each a quarter of the table; the letters from their centres.
    std::vector<platform::ShapeElement> shapes = table->shapeElements();
    // Each square is a quarter of the table: squares 1 and 3 are on the right half, 2 and 3 on the
    // bottom. On an 8000 x 4000 twip table square 3 starts at (4000, 2000), is 4000 x 2000, and
    // its letter's 600-twip box starts at (6000, 3000).
    const double w = table_w() / 2, h = table_h() / 2;
    for (int i = 0; i < 4; ++i) {
        platform::ShapeElement& s = shapes[static_cast<std::size_t>(i)];
        s.left = (i == 1 || i == 3) ? w : 0;
        s.top = (i == 2 || i == 3) ? h : 0;
        s.width = w;
        s.height = h;
        platform::setGeometryTwips(lsh[static_cast<std::size_t>(i)], static_cast<int>(s.left + w / 2),
                                   static_cast<int>(s.top + h / 2), 600, 600);
    }
    table->setShapeElements(std::move(shapes));
    // The stored game; a change of the box runs its work (squares, new round).
    g->setChecked(shell::get_param_int(QStringLiteral("billard1"), QStringLiteral("g"), 0) != 0);
}

void billard1::gameChanged()
{
    // game2 follows the box, then the squares and a fresh round; the choice is stored last.
    m_table.game2 = g->isChecked();
    showSquares();
    new_round();
    shell::set_param(QStringLiteral("billard1"), QStringLiteral("g"), g->isChecked() ? 1 : 0);
}

void billard1::showSquares()
{
    std::vector<platform::ShapeElement> shapes = table->shapeElements();
    for (platform::ShapeElement& s : shapes)
        s.visible = g->isChecked();
    table->setShapeElements(std::move(shapes));
    for (QLabel* l : lsh)
        l->setVisible(g->isChecked());
}

void billard1::new_round()
{
    Timer1->setInterval(0);
    setAimVisible(false);
    m_table.game2 = g->isChecked();
    Randomize();
    m_table.new_round(program_draw());
    for (std::size_t i = 0; i < ib.size(); ++i)
        ib[i]->setVisible(i < 7 && m_table.shown[i]);
    // Marker 7 is shown at the start of a round.
    ib[7]->show();
    moveSprites();
}

void billard1::moveSprites()
{
    const double r = m_table.diam / 2;
    for (std::size_t i = 0; i < 7; ++i)
        ib[i]->setLeftTop(m_table.b[i].x - r, m_table.b[i].y - r);
}

bool billard1::rolling() const { return m_table.moving() && Timer1->isRunning(); }

void billard1::press(int button, double x, double y)
{
    // Only the left button aims; a right press does nothing here, while a right drag slides in
    // move.
    if (m_table.cur_ball > 6 || button != Qt::LeftButton)
        return;
    if (rolling()) {
        setAimVisible(false);
        return;
    }
    const etat_bille& ball = m_table.b[static_cast<std::size_t>(m_table.cur_ball)];
    setAim(ball.x, ball.y, x, y);
    setAimVisible(true);
    clearDrawings();
}

void billard1::move(int buttons, double x, double y)
{
    if (m_table.cur_ball > 6)
        return;
    // A right drag moves the ball only when slide accepts the new y; then the sprites are redrawn.
    if ((buttons & Qt::RightButton) && m_table.slide(y))
        moveSprites();
    const etat_bille& ball = m_table.b[static_cast<std::size_t>(m_table.cur_ball)];
    setAim(ball.x, ball.y, x, y);
    // The line tracks the pointer on every move but shows only with the left button held and the
    // table still.
    setAimVisible((buttons & Qt::LeftButton) && !rolling());
}

void billard1::release(int button)
{
    // A release outside a left-button aim, or while balls roll, shoots nothing.
    if (m_table.cur_ball > 6 || button != Qt::LeftButton || rolling())
        return;
    setAimVisible(false);
    const platform::LineElement& line = lb();
    m_table.shoot(line.x2 - line.x1, line.y2 - line.y1, power(), impactX(), impactY());
    Timer1->setInterval(m_table.tick_ms);
    clearDrawings();
}

void billard1::motionTick()
{
    const bool trace = tr_->isChecked();
    // With "Trace" checked every dot is drawn in colour 1, whatever the ball.
    const bool rest = m_table.tick(roughness(), [this, trace](int x, int y, int) {
        if (trace)
            dot(x, y, 1);
    });
    moveSprites();
    if (!rest)
        return;
    // Motion stops before after_ball so the shot is scored once.
    Timer1->setInterval(0);
    const RetzTable::Played played = m_table.after_ball();
    sct->setText(QString::number(played.score.points));
    // The shot's points show in the colour of the player they count for: player 1 in red, any
    // other in blue.
    sct->setStyleSheet(played.score.player == 1 ? QStringLiteral("color: rgb(192, 0, 0);")
                                                : QStringLiteral("color: rgb(0, 0, 192);"));
    // At the end of a round both markers hide and the points go to the scorer; the shot label is
    // cleared.
    if (played.round_over) {
        ib[7]->hide();
        ib[8]->hide();
        addScore(played.scorer, played.points);
        sct->clear();
        return;
    }
    const auto next = static_cast<std::size_t>(m_table.cur_ball);
    ib[next]->show();
    moveSprites();
    // The marker follows the next ball's colour: ball 4 is even, so marker 8, colour 1 like ball
    // 4, is shown.
    ib[7]->setVisible(next % 2 == 1);
    ib[8]->setVisible(next % 2 == 0);
}

bool billard1::eventFilter(QObject* watched, QEvent* event)
{
    // A press anywhere on the help text closes it and is consumed, so it does not reach the table.
    if (watched == hlp1->viewport() && event->type() == QEvent::MouseButtonPress) {
        hlp1->hide();
        return true;
    }
    return CueWindow::eventFilter(watched, event);
}

}  // namespace games
