/*
 * Four puzzles drawn in frame1: find the sun of a satellite in orbit, the centre of gravity of
 * five points, the centre of a homothety between two pentagons, and the coefficients of a hidden
 * cubic. choose resets the shared state (shapes, lines, labels, timer, tries), reseeds the source
 * and runs one set-up, which stores either the answer point or the hidden cubic. In puzzles 0 to
 * 2, clicks in the frame go to guessAt. In puzzle 3, the coefficient boxes and bars of the formula
 * panel call mark. shapes and l1 hold the frame's markers and lines, and showElements pushes both
 * at once. m_settingUp, m_typing and m_barWrites keep the boxes and bars in step, so each edit
 * marks just once.
 */
#include "games/ui/jeux1.h"

#include <cmath>
#include <numbers>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "games/program_random.h"
#include "games/ui/flight_pictures.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

constexpr int kJeux1WidthTwips = 11895, kJeux1HeightTwips = 8535;
constexpr int kFrameLeft = 60, kFrameTop = 600, kFrameWidth = 11775, kFrameHeight = 7875;
constexpr double kMarkerSide = 225;
constexpr platform::VbColour kFrameColour = 0x800000;     // dark blue
constexpr platform::VbColour kLightYellow = 0xC0FFFF;
constexpr platform::VbColour kLightGreenLine = 0xC0FFC0;
constexpr platform::VbColour kOrange = 0x0080FF;
constexpr platform::VbColour kGreen = 0x00FF00;            // palette 10
using platform::kRed;  // palette 12
constexpr platform::VbColour kBoxColour = 0xE3FFFE;
constexpr platform::VbColour kRightColour = 0x80FF80;
// The satellite picture's size in the frame's twips, used to centre the sprite on its orbit point.
constexpr double kSatWidth = 315, kSatHeight = 195;

const char* const kSatelliteText =
    "Ce Satellite tourne autour du Soleil. Cliquez pour trouver la position du Soleil !";
const char* const kBarycentreText = "Cliquez pour trouver le Centre de Gravité des points !";
const char* const kHomothetyText = "Cliquez pour trouver le Centre d'Homothétie !";
const char* const kCubicText = "Trouvez les coefficients de la courbe la plus approchante !";

void setLightText(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
}

void setBoxColour(QLineEdit* e, platform::VbColour c)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, platform::toQColor(c));
    e->setPalette(p);
}

QLineEdit* readOnlyBox(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignCenter);
    e->setProperty("norestore", true);
    return e;
}

QLabel* panelLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(l, left, top, width, height);
    return l;
}

}  // namespace

jeux1::jeux1(platform::UniformSource* source, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("jeux1"), QStringLiteral("Autres jeux sur la Gravitation et les Mathématiques..."),
                        shell::FormFlag::Game, parent),
      m_source(source ? source : &program_source())
{
    resize(platform::twipsToPixels(kJeux1WidthTwips), platform::twipsToPixels(kJeux1HeightTwips));

    const char* captions[4] = {"Satellites", "Barycentre", "Homothétie", "Courbes"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cj"));
        b->setProperty("index", i);
        // The game buttons sit 1560 twips apart, each 1500 wide, which leaves a 60 twip gap
        // between them.
        platform::setGeometryTwips(b, 60 + 1560 * i, 120, 1500, 375);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i); });
        cj[static_cast<std::size_t>(i)] = b;
    }
    Command4 = new QPushButton(QStringLiteral("OFF"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    // OFF keeps a 60 twip margin from the window's right edge.
    platform::setGeometryTwips(Command4, kJeux1WidthTwips - 60 - 1000, 120, 1000, 375);
    connect(Command4, &QPushButton::clicked, this, &jeux1::unload);

    frame1 = new platform::Canvas(this);
    frame1->setObjectName(QStringLiteral("frame1"));
    frame1->setBackColour(kFrameColour);
    platform::setGeometryTwips(frame1, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    const double w = frame1->scaleWidth(), h = frame1->scaleHeight();
    // The frame's border offset, in twips. place adds it so children are placed from the origin of
    // the frame's drawing, not from its outer edge.
    const QPoint inner = frame1->contentsRect().topLeft() * platform::kTwipsPerPixel;
    // Children of the frame in its drawing's twips.
    const auto place = [&inner](QWidget* c, double left, double top, double width, double height) {
        platform::setGeometryTwips(c, static_cast<int>(left) + inner.x(), static_cast<int>(top) + inner.y(),
                                   static_cast<int>(width), static_cast<int>(height));
    };

    Label1 = new QLabel(frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLightText(Label1);
    place(Label1, 120, 60, 5640, 720);

    sat1 = new Sprite(frame1);
    sat1->setObjectName(QStringLiteral("sat1"));
    sat1->setSurface(satellite_picture());
    sat1->hide();

    const char* axes[4] = {"-1", "1", "1", "-1"};
    // The axis labels sit at the middle of the left edge, the top centre, the middle of the right
    // edge and the bottom centre, offset so they stay inside the frame.
    const double axisPlaces[4][2] = {{0, h / 2}, {w / 2 + 60, 0}, {w - 200, h / 2}, {w / 2 + 60, h - 300}};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromLatin1(axes[i]), frame1);
        l->setObjectName(QStringLiteral("l2"));
        l->setProperty("index", i);
        setLightText(l);
        place(l, axisPlaces[i][0], axisPlaces[i][1], 200, 255);
        l->hide();
        l2[static_cast<std::size_t>(i)] = l;
    }

    tr_ = new QCheckBox(QStringLiteral("Trace"), frame1);
    tr_->setObjectName(QStringLiteral("tr"));
    setLightText(tr_);
    place(tr_, w - 3960, 60, 1140, 300);
    connect(tr_, &QCheckBox::toggled, this, &jeux1::trace);
    ess = readOnlyBox(frame1, "ess");
    place(ess, w - 2760, 60, 900, 300);
    res = readOnlyBox(frame1, "res");
    place(res, w - 1800, 60, 1680, 300);

    // The formula panel: a x^3 + b x^2 + c x + d = f(x), each coefficient a box over a bar.
    pr = new QFrame(frame1);
    pr->setObjectName(QStringLiteral("pr"));
    pr->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pr->setAutoFillBackground(true);
    pr->setPalette(QApplication::palette());
    // The panel sits 120 twips in from the frame's left edge and 120 above its bottom.
    place(pr, 120, h - 855 - 120, 5055, 855);
    // The filter catches a double-click on the panel, which reveals the hidden coefficients.
    pr->installEventFilter(this);
    const char* letters[4] = {"a", "b", "c", "d"};
    const char* names[4] = {"ea", "eb", "ec", "ed"};
    const int boxLeft[4] = {60, 1220, 2380, 3460};
    QLineEdit* boxes[4];
    for (int i = 0; i < 4; ++i) {
        panelLabel(pr, QString::fromLatin1(letters[i]), boxLeft[i], 15, 750, 225);
        auto* e = new QLineEdit(QStringLiteral("0"), pr);
        e->setObjectName(QLatin1String(names[i]));
        e->setProperty("norestore", true);
        platform::setGeometryTwips(e, boxLeft[i], 240, 750, 315);
        boxes[i] = e;
        auto* bar = new QScrollBar(Qt::Horizontal, pr);
        bar->setObjectName(QStringLiteral("hs"));
        bar->setProperty("index", i);
        // Bar units are hundredths: -100 to 100 stands for -1 to 1 in steps of 0.01.
        bar->setRange(-100, 100);
        bar->setPageStep(10);
        platform::setGeometryTwips(bar, boxLeft[i], 570, 750, 240);
        hs[static_cast<std::size_t>(i)] = bar;
        connect(e, &QLineEdit::textChanged, this, [this, i] { boxChanged(i); });
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { barChanged(i); });
    }
    ea = boxes[0];
    eb = boxes[1];
    ec = boxes[2];
    ed = boxes[3];
    // The player's coefficients of the cubic, any real, marked by Command24.
    panelLabel(pr, QStringLiteral("x"), 820, 270, 120, 255);
    auto* cube = panelLabel(pr, QStringLiteral("3"), 940, 180, 120, 225);
    panelLabel(pr, QStringLiteral("+"), 1060, 270, 150, 255);
    panelLabel(pr, QStringLiteral("x"), 1980, 270, 120, 255);
    auto* square = panelLabel(pr, QStringLiteral("2"), 2100, 180, 120, 225);
    panelLabel(pr, QStringLiteral("+"), 2220, 270, 150, 255);
    panelLabel(pr, QStringLiteral("x +"), 3140, 270, 300, 255);
    panelLabel(pr, QStringLiteral("=f(x)"), 4220, 270, 450, 255);
    for (QLabel* exponent : {cube, square}) {
        QFont f = exponent->font();
        // The exponents are set at three quarters of the font size and placed higher than the x
        // beside them.
        f.setPointSizeF(f.pointSizeF() * 0.75);
        exponent->setFont(f);
    }
    Command24 = new QPushButton(pr);
    Command24->setObjectName(QStringLiteral("Command24"));
    Command24->setIcon(button_icon(ButtonIcon::Mark));
    platform::explainPicture(Command24, QStringLiteral("Noter votre courbe"));
    platform::setGeometryTwips(Command24, 4695, 240, 300, 315);
    // The panel shows with the cubic's puzzle, which their test chooses.
    for (QLineEdit* e : boxes)
        platform::declareInput(e, platform::InputRule::real())
            ->computedBy(Command24)
            ->coveredBy("Jeux1Test.CubicCoefficientsTakeAndRefuseAsDeclared");
    connect(Command24, &QPushButton::clicked, this, &jeux1::mark);

    // Interval 0 keeps the timer stopped until the orbit puzzle sets it.
    Timer1 = new GameTimer(this, 0);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setProperty("index", 0);
    connect(Timer1, &GameTimer::tick, this, [this] {
        orbit.step();
        placeSatellite();
    });
    connect(frame1, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { guessAt(x, y); });

    // shapes[0] is the answer marker, shown only once the answer is found; shapes 1 to 5 are the
    // orange points of the centre-of-gravity puzzle.
    shapes.resize(6);
    shapes[0].kind = platform::ShapeElement::Circle;  // so
    shapes[0].width = shapes[0].height = kMarkerSide;
    shapes[0].fillStyle = platform::FillStyle::Solid;
    shapes[0].fillColour = shapes[0].borderColour = kLightYellow;
    for (std::size_t k = 1; k < 6; ++k) {  // s1(0) to s1(4)
        shapes[k] = shapes[0];
        shapes[k].fillColour = shapes[k].borderColour = kOrange;
    }
    // l1 0 to 4 draw the yellow pentagon and 5 to 9 its green image; the cubic puzzle reuses 0 and
    // 1 as its axes.
    l1.resize(10);
    for (std::size_t k = 0; k < 10; ++k)
        l1[k].colour = k < 5 ? kLightYellow : kLightGreenLine;

    choose(0);
}

QLineEdit* jeux1::box(int i) const
{
    // i must be 0 to 3, for a, b, c and d.
    const std::array<QLineEdit*, 4> boxes{ea, eb, ec, ed};
    return boxes[static_cast<std::size_t>(i)];
}

void jeux1::showElements()
{
    frame1->setShapeElements(shapes);
    frame1->setLineElements(l1);
}

void jeux1::centreShape(std::size_t k, Point2 at)
{
    // Centres the shape on the point: at (1000, 2000) with side 225 the shape gets left 887.5 and
    // top 1887.5.
    shapes[k].left = at.x - shapes[k].width / 2;
    shapes[k].top = at.y - shapes[k].height / 2;
}

void jeux1::choose(int index)
{
    // Any other index is ignored and the current puzzle stays.
    if (index < 0 || index > 3)
        return;
    puzzle = index;
    // Stops the orbit; only the orbit puzzle starts it again.
    Timer1->setInterval(0);
    for (auto& s : shapes)
        s.visible = false;
    for (auto& l : l1)
        l.visible = false;
    tr_->hide();
    sat1->hide();
    pr->hide();
    for (QLabel* l : l2)
        l->hide();
    m_source->reseed();
    tries = 0;
    ess->setText(QStringLiteral("0"));
    res->clear();
    // Clears the points drawn by the last puzzle, such as its orbit trace or curves.
    frame1->cls();
    switch (index) {
    case 0: setUpOrbit(); break;
    case 1: setUpBarycentre(); break;
    case 2: setUpHomothety(); break;
    default: setUpCubic(); break;
    }
    showElements();
}

void jeux1::placeSatellite()
{
    const Point2 at = orbit.satellite();
    sat1->setLeftTop(at.x - kSatWidth / 2, at.y - kSatHeight / 2);
}

void jeux1::setUpOrbit()
{
    platform::setGeometryTwips(frame1, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    frame1->cls();
    tr_->show();
    sat1->show();
    Label1->setText(shell::traduit(this, QString::fromUtf8(kSatelliteText)));
    // The satellite moves one orbit step every 10 ms.
    Timer1->setInterval(10);
    orbit = make_orbit(frame1->scaleWidth(), frame1->scaleHeight(), m_source->draw());
    // The answer is the sun; its marker is placed now but stays hidden until found.
    answer = {orbit.sunX, orbit.sunY};
    centreShape(0, answer);
    placeSatellite();
    trace();
}

void jeux1::trace()
{
    // The clear comes first, so unchecking the box erases the path; other puzzles only get the
    // clear.
    frame1->cls();
    if (puzzle != 0 || !tr_->isChecked())
        return;
    // 361 points at one-degree steps from 0 to a full turn, each floored to whole units.
    for (int k = 0; k <= 360; ++k) {
        const Point2 at = orbit.at(k * 2 * std::numbers::pi / 360);
        frame1->point(std::floor(at.x), std::floor(at.y), kGreen);
    }
}

void jeux1::setUpBarycentre()
{
    Label1->setText(shell::traduit(this, QString::fromUtf8(kBarycentreText)));
    const Barycentre b = make_barycentre(frame1->scaleWidth(), frame1->scaleHeight(), m_source->draw());
    for (std::size_t i = 0; i < 5; ++i) {
        centreShape(i + 1, b.points[i]);
        shapes[i + 1].visible = true;
    }
    answer = b.answer;
    centreShape(0, answer);
}

void jeux1::setUpHomothety()
{
    Label1->setText(shell::traduit(this, QString::fromUtf8(kHomothetyText)));
    const Homothety hm = make_homothety(frame1->scaleWidth(), frame1->scaleHeight(), m_source->draw());
    for (std::size_t i = 0; i < 5; ++i) {
        // j wraps, so edge i joins point i to the next one and the last edge closes the pentagon
        // back to point 0.
        const std::size_t j = (i + 1) % 5;
        l1[i].x1 = hm.points[i].x;
        l1[i].y1 = hm.points[i].y;
        l1[i].x2 = hm.points[j].x;
        l1[i].y2 = hm.points[j].y;
        l1[i + 5].x1 = hm.images[i].x;
        l1[i + 5].y1 = hm.images[i].y;
        l1[i + 5].x2 = hm.images[j].x;
        l1[i + 5].y2 = hm.images[j].y;
    }
    for (auto& l : l1)
        l.visible = true;
    // The homothety's centre is the answer, hidden like the others until found.
    answer = hm.centre;
    centreShape(0, answer);
}

void jeux1::setUpCubic()
{
    const double w = frame1->scaleWidth(), h = frame1->scaleHeight();
    for (QLabel* l : l2)
        l->show();
    pr->show();
    // The axes cross at the frame's centre.
    l1[0] = {0, h / 2, w, h / 2, kLightYellow};
    l1[1] = {w / 2, 0, w / 2, h, kLightYellow};
    // The boxes and bars start at 0 without marking the previous curve.
    m_settingUp = true;
    for (int i = 0; i < 4; ++i) {
        box(i)->setText(QStringLiteral("0"));
        hs[static_cast<std::size_t>(i)]->setValue(0);
        setBoxColour(box(i), kBoxColour);
    }
    m_settingUp = false;
    Label1->setText(shell::traduit(this, QString::fromUtf8(kCubicText)));
    cubic = make_cubic(m_source->draw());
    // The hidden curve is drawn as points every 10 units across the frame.
    for (double px = 0; px <= w; px += 10)
        frame1->point(px, cubic_y(cubic.at(cubic_x(px, w)), h), kGreen);
}

void jeux1::guessAt(double x, double y)
{
    // While the formula panel shows (the cubic puzzle), clicks are not guesses.
    if (pr->isVisible())
        return;
    centreShape(0, answer);
    ++tries;
    ess->setText(QString::number(tries));
    // guess compares the click with the answer and gives a distance and whether it counts as
    // found.
    const Guess g = guess({x, y}, answer);
    res->setText(QString::number(g.distance));
    if (g.found) {
        shapes[0].visible = true;
        // A hit replaces the distance with "0 !!!!" and shows the answer marker.
        res->setText(QStringLiteral("0 !!!!"));
    }
    showElements();
}

void jeux1::mark()
{
    const double w = frame1->scaleWidth(), h = frame1->scaleHeight();
    frame1->cls();
    // readInputs gives all four values or none, so one unreadable box means none is used.
    const auto read = platform::readInputs<4>({ea, eb, ec, ed});
    const bool readable = read.has_value();
    const std::array<double, 4> user = read.value_or(std::array<double, 4>{});
    double sum = 0;
    int count = 0;
    for (double px = 0; px <= w; px += 10) {
        const double x = cubic_x(px, w);
        const double hidden = cubic.at(x);
        frame1->point(px, cubic_y(hidden, h), kGreen);
        if (!readable)
            continue;
        // The player's cubic at the same x as the hidden one.
        const double mine = user[0] * x * x * x + user[1] * x * x + user[2] * x + user[3];
        // A point beyond any finite height is not drawn; its difference still marks 0.
        if (const double y = cubic_y(mine, h); std::isfinite(y))
            frame1->point(px, y, kRed);
        // Sums the gap between the two curves at each sample; the mark uses their mean.
        sum += std::abs(hidden - mine);
        ++count;
    }
    // All boxes go back to the plain colour before the new mark turns the right ones green.
    for (int i = 0; i < 4; ++i)
        setBoxColour(box(i), kBoxColour);
    // A box that does not read as a number gets no mark (nor keeps the last one) and counts no
    // try.
    if (!readable || count == 0) {
        res->clear();
        return;
    }
    ++tries;
    ess->setText(QString::number(tries));
    // The mean gap over all samples is turned into a mark shown out of 20.
    res->setText(QStringLiteral("%1/20").arg(cubic_mark(sum / count)));
    // a, b and c are compared as text in the same form reveal writes them in; d is compared as a
    // number.
    const float hidden[3] = {cubic.a, cubic.b, cubic.c};
    for (int i = 0; i < 3; ++i)
        if (box(i)->text() == platform::fmt(hidden[i], true))
            setBoxColour(box(i), kRightColour);
    if (user[3] == cubic.d)
        setBoxColour(ed, kRightColour);
}

void jeux1::boxChanged(int i)
{
    if (m_settingUp || m_barWrites)
        return;
    // Each text marks as it is typed; one that is not a number leaves no mark nor curve of the
    // value before it (and counts no try).
    const auto v = platform::readInput(box(i));
    // The typed value in bar units, rounded to the nearest: 1.234 gives 123.
    const double scaled = v ? std::nearbyint(*v * 100) : 0;
    QScrollBar* bar = hs[static_cast<std::size_t>(i)];
    // A value outside the bar's range leaves it where it is.
    if (!v || scaled < bar->minimum() || scaled > bar->maximum() || scaled == bar->value()) {
        mark();
        return;
    }
    // The bar follows the box, which keeps what is typed ("0,255" with its bar at 0,26).
    m_typing = true;
    bar->setValue(static_cast<int>(scaled));
    m_typing = false;
}

void jeux1::barChanged(int i)
{
    // While the set-up resets the bars, a move neither writes a box nor marks.
    if (m_settingUp)
        return;
    if (!m_typing) {
        // m_barWrites makes boxChanged ignore this text, so the bar's move marks only once, below.
        m_barWrites = true;
        box(i)->setText(platform::fmt(hs[static_cast<std::size_t>(i)]->value() / 100.0));
        m_barWrites = false;
    }
    mark();
}

void jeux1::reveal()
{
    // a, b and c are written with the same formatting mark compares against, so they turn green
    // when marked.
    ea->setText(platform::fmt(cubic.a, true));
    eb->setText(platform::fmt(cubic.b, true));
    ec->setText(platform::fmt(cubic.c, true));
    ed->setText(platform::fmt(cubic.d));
}

bool jeux1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pr && event->type() == QEvent::MouseButtonDblClick) {
        reveal();
        // Returning true consumes the double-click, so the panel does not handle it as well.
        return true;
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

// Setting the interval to 0 stops the orbit's timer.
void jeux1::onUnload() { Timer1->setInterval(0); }

}  // namespace games
