// The triangle window's solver panel with its angle rows, and the digits of e and π.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVariant>

#include "graphics/digits.h"
#include "graphics/ui/dessins.h"
#include "platform/dms.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"

namespace graphics {

namespace {

constexpr int kRowTops[3] = {660, 1020, 1380};
constexpr int kColumnLefts[5] = {1140, 1800, 2400, 3420, 5460};
constexpr int kColumnWidths[5] = {435, 435, 435, 975, 975};
constexpr const char* kRowNames[3][5] = {
    {"ad", "am", "ase", "adc", "ar"}, {"bd", "bm", "bse", "bdc", "br"}, {"cd", "cm", "cse", "cdc", "cr"}};

// Captions after the row's first label: unit labels and the two "ou".
struct RowLabel {
    const char* caption;
    int left, width;
};
constexpr RowLabel kRowLabels[7] = {
    {" °", 1590, 195}, {" '", 2250, 135}, {" \"", 2850, 195}, {"ou", 3120, 285},
    {" ° dec.", 4410, 645}, {"ou", 5115, 285}, {" rd", 6450, 375},
};

QLineEdit* box(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    platform::setGeometryTwips(e, left, top, width, 315);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    platform::setGeometryTwips(b, left, top, width, height);
    return b;
}

}  // namespace

void dessins::buildDigits()
{
    npi = new QPlainTextEdit(this);
    npi->setObjectName(QStringLiteral("npi"));
    npi->setWordWrapMode(QTextOption::WrapAnywhere);
    npi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setGeometryTwips(npi, 120, 5100, 9195, 2970);
    npi->hide();
    // The digits computed: an answer the user may select and copy.
    platform::declareAnswerBoxes({npi});
    Command2 = button(this, "Command2", QStringLiteral("Calcul de PI"), 4200, 8100, 1320, 300);
    Command1 = button(this, "Command1", QStringLiteral("Calcul de e"), 5580, 8100, 1320, 300);
    Label2 = new QLabel(QStringLiteral("Nb Décimales"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    platform::setGeometryTwips(Label2, 6960, 8160, 1620, 255);
    nd = box(this, "nd", 8640, 8160, 675);
    nd->setText(QStringLiteral("100"));
    nd->setToolTip(QStringLiteral("jusqu'à 10000 pour PI, 300 pour e"));
    nd->setFixedHeight(platform::twipsToPixels(255) + 2);
    // How many decimals: up to 10000 for π (300 for e, told by a message); empty counts 0.
    platform::declareInput(nd, platform::InputRule::whole(platform::Domain::wholeRange(0, kMaxDecimalsPi)).emptyMeans(0));
    Command8 = button(this, "Command8", QStringLiteral("Stats"), 9780, 8100, 855, 300);
    Command9 = button(this, "Command9", QStringLiteral("π"), 10800, 8100, 555, 300);

    connect(Command1, &QPushButton::clicked, this, [this] { digits(false); });
    platform::computedBy(Command2, {nd});
    connect(Command2, &QPushButton::clicked, this, [this] { digits(true); });
    connect(Command8, &QPushButton::clicked, this, [] { shell::show_window(QStringLiteral("fspi")); });
    connect(Command9, &QPushButton::clicked, this, [] { platform::shellOpen(shell::app_path() + "pi.txt"); });
}

void dessins::widenRowCaptions()
{
    // A caption of the angle rows whose translation is wider than its room ("oder", "eller" for
    // "ou") takes the room it needs: what stands after it in the rows moves along, and the
    // panel, its text and its close button with it. The captions stand left to right.
    std::array<int, 7> grow{};
    for (std::size_t k = 0; k < grow.size(); ++k)
        for (std::size_t row = 0; row < 3; ++row) {
            const QLabel* l = lmo[8 * row + 1 + k];
            const QString shown = l->text().size() > 1 ? shell::traduit(l->text()) : l->text();
            grow[k] = std::max(grow[k], l->fontMetrics().horizontalAdvance(shown) + 2 - l->contentsRect().width());
        }
    const int moved = std::accumulate(grow.begin(), grow.end(), 0, [](int sum, int g) { return sum + std::max(0, g); });
    if (moved == 0)
        return;
    for (std::size_t row = 0; row < 3; ++row) {
        std::array<int, 7> rights{};
        for (std::size_t k = 0; k < rights.size(); ++k)
            rights[k] = lmo[8 * row + 1 + k]->geometry().right();
        // What stands right of a caption moves by what that caption and those before it grew.
        const auto shift = [&](int left) {
            int by = 0;
            for (std::size_t k = 0; k < rights.size(); ++k)
                if (rights[k] < left)
                    by += std::max(0, grow[k]);
            return by;
        };
        for (QLineEdit* e : m_rows[row])
            e->move(e->x() + shift(e->x()), e->y());
        for (std::size_t k = 0; k < rights.size(); ++k) {
            QLabel* l = lmo[8 * row + 1 + k];
            l->setGeometry(l->x() + shift(l->x()), l->y(), l->width() + std::max(0, grow[k]), l->height());
        }
    }
    pmore->resize(pmore->width() + moved, pmore->height());
    Label3->resize(Label3->width() + moved, Label3->height());
    Command5->move(Command5->x() + moved, Command5->y());
}

void dessins::buildPanel()
{
    pmore = new QFrame(this);
    pmore->setObjectName(QStringLiteral("pmore"));
    pmore->setFrameShape(QFrame::Panel);
    pmore->setFrameShadow(QFrame::Sunken);
    pmore->setAutoFillBackground(true);
    platform::setGeometryTwips(pmore, 1560, 1740, 7095, 2835);
    pmore->hide();

    Label3 = new QLabel(QStringLiteral("Entrez trois éléments cohérents pour calculer les autres (3 côtés, 2 angles et 1 "
                                       "côté, 1 angle et 2 côtés)"),
                        pmore);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: #C00000;"));
    platform::setGeometryTwips(Label3, 660, 0, 6015, 495);

    const char* rowCaptions[3] = {"Angle A", "Angle B", "Angle C"};
    for (int row = 0; row < 3; ++row) {
        const int top = kRowTops[row];
        QLabel* first = lmo[static_cast<std::size_t>(8 * row)];
        first->setParent(pmore);
        first->show();
        first->setText(QString::fromUtf8(rowCaptions[row]));
        platform::setGeometryTwips(first, 120, top + 45, 975, 255);
        for (int k = 0; k < 7; ++k) {
            QLabel* unit = lmo[static_cast<std::size_t>(8 * row + 1 + k)];
            unit->setParent(pmore);
            unit->show();
            unit->setText(QString::fromUtf8(kRowLabels[k].caption));
            platform::setGeometryTwips(unit, kRowLabels[k].left, top + 45, kRowLabels[k].width, 255);
        }
        for (int col = 0; col < 5; ++col) {
            QLineEdit* e = box(pmore, kRowNames[row][col], kColumnLefts[col], top, kColumnWidths[col]);
            e->setProperty("kind", col + 1);
            e->installEventFilter(this);
            m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = e;
            connect(e, &QLineEdit::textChanged, this,
                    [this, row, col] { angleChanged(row, static_cast<AngleField>(col + 1)); });
            connect(e, &QLineEdit::textEdited, this, [this, row] { m_found[static_cast<std::size_t>(row)] = false; });
        }
    }
    ad = m_rows[0][0], am = m_rows[0][1], ase = m_rows[0][2], adc = m_rows[0][3], ar = m_rows[0][4];
    bd = m_rows[1][0], bm = m_rows[1][1], bse = m_rows[1][2], bdc = m_rows[1][3], br = m_rows[1][4];
    cd = m_rows[2][0], cm = m_rows[2][1], cse = m_rows[2][2], cdc = m_rows[2][3], cr = m_rows[2][4];

    ab = box(pmore, "ab", 1140, 1980, 1095);
    ac = box(pmore, "ac", 3420, 1980, 1095);
    bc = box(pmore, "bc", 5460, 1980, 1095);
    for (const auto& [side, element] : {std::pair{bc, kSideA}, {ac, kSideB}, {ab, kSideC}})
        connect(side, &QLineEdit::textEdited, this, [this, element] { m_found[element] = false; });
    const char* sideCaptions[3] = {"AB", "AC", "BC"};
    const int sideLefts[3] = {180, 2460, 4860};
    for (int k = 0; k < 3; ++k) {
        QLabel* l = lmo[static_cast<std::size_t>(24 + k)];
        l->setParent(pmore);
        l->show();
        l->setText(QString::fromUtf8(sideCaptions[k]));
        platform::setGeometryTwips(l, sideLefts[k], 2040, 540, 255);
    }
    Command7 = button(pmore, "Command7", QStringLiteral("Calc"), 0, 2490, 555, 300);
    Command6 = button(pmore, "Command6", QStringLiteral("CLS"), 0, 0, 555, 300);
    Command5 = button(pmore, "Command5", QStringLiteral("X"), 6720, 0, 300, 255);
    widenRowCaptions();

    // An angle in degrees, minutes, seconds, decimal degrees or radians, any real with its sign
    // (beyond a turn it converts as its remainder; the solver itself takes only a triangle's
    // angles), minutes and seconds from 0 to below 60, and the sides, longer than nothing; an
    // empty box is an element not given.
    using platform::Domain;
    using platform::InputRule;
    const InputRule degrees = InputRule::real().blankMeansNotGiven();
    const InputRule sixtieths = platform::sixtiethsRule();
    const InputRule decimal = InputRule::real().blankMeansNotGiven();
    const InputRule radians = InputRule::real().blankMeansNotGiven();
    // Degrees that make a triangle together (the boxes beside one checked hold their first).
    static const char* const kDegrees[3][2] = {{"30", "45"}, {"60", "50"}, {"80", "70"}};
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        auto& row = m_rows[k];
        platform::declareInput(row[0], degrees)->samples(QString::fromLatin1(kDegrees[k][0]), QString::fromLatin1(kDegrees[k][1]));
        platform::declareInput(row[1], sixtieths);
        platform::declareInput(row[2], sixtieths);
        // Values whose degrees, minutes and seconds all differ, so that a test sees each fed.
        platform::declareInput(row[3], decimal)->samples(QStringLiteral("10.2525"), QStringLiteral("20.5"));
        platform::declareInput(row[4], radians)->samples(QStringLiteral("0.5"), QStringLiteral("1"));
    }
    // Sides that give angles with minutes and seconds, so that a test sees each fed.
    for (QLineEdit* side : {ab, ac, bc})
        platform::declareInput(side, InputRule::real(Domain::positive()).blankMeansNotGiven())
            ->samples(QStringLiteral("4"), QStringLiteral("6"));
    for (auto& row : m_rows)
        for (QLineEdit* e : row)
            platform::declarationOf(e)->computedBy(Command7);
    platform::computedBy(Command7, {ab, ac, bc});
    // An element not given (a blank box, or 0) is what the solver finds: it shows it there.
    for (QLineEdit* e : pmore->findChildren<QLineEdit*>())
        platform::declarationOf(e)->answersInItselfWhenNotGiven();
    // A triangle is solved from three elements: a side beside three others that solve the
    // triangle without it and with it (so that a side not given is found, and a side given
    // draws its own triangle), minutes and seconds with their degrees.
    const QString five = QStringLiteral("5"), sixty = QStringLiteral("60");
    platform::declarationOf(ab)->withOthers({{ad, sixty}, {ac, five}, {bc, five}});
    platform::declarationOf(ac)->withOthers({{ad, sixty}, {ab, five}, {bc, five}});
    platform::declarationOf(bc)->withOthers({{bd, sixty}, {ab, five}, {ac, five}});
    for (auto& row : m_rows)
        for (QLineEdit* e : {row[1], row[2]})
            platform::declarationOf(e)->withOthers({{row[0], QStringLiteral("30")}});
    connect(Command5, &QPushButton::clicked, pmore, &QWidget::hide);
    connect(Command6, &QPushButton::clicked, this, &dessins::clearBoxes);
    // "CLS" is there to empty the triangle's boxes.
    platform::declareSets(Command6, {ad, bd, cd, am, bm, cm, ase, bse, cse, adc, bdc, cdc, ar, br, cr, ab, ac, bc});
    connect(Command7, &QPushButton::clicked, this, &dessins::calc);
}

bool dessins::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const QVariant kind = watched->property("kind");
        if (kind.isValid())
            champ_source = static_cast<AngleField>(kind.toInt());
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

void dessins::angleChanged(int row, AngleField field)
{
    // Only the kind of box the user types in (or the radians the solver writes) converts;
    // the boxes written here raise their change too and are turned away by this guard.
    if (field != champ_source)
        return;
    m_typedAs[static_cast<std::size_t>(row)] = field;
    const auto& boxes = m_rows[static_cast<std::size_t>(row)];
    // The boxes the changed one is read with: degrees, minutes and seconds together.
    std::vector<int> read = {static_cast<int>(field) - 1};
    if (field == AngleField::Degrees || field == AngleField::Minutes || field == AngleField::Seconds)
        read = {0, 1, 2};
    std::array<std::string, 5> texts;
    for (int col = 0; col < 5; ++col)
        texts[static_cast<std::size_t>(col)] = boxes[static_cast<std::size_t>(col)]->text().toStdString();
    for (int col : read) {
        const auto v = platform::readInput(boxes[static_cast<std::size_t>(col)]);
        if (!v) {
            // A refused angle empties what it feeds; the boxes typed in keep their text.
            for (int other = 0; other < 5; ++other)
                if (std::find(read.begin(), read.end(), other) == read.end())
                    boxes[static_cast<std::size_t>(other)]->clear();
            return;
        }
        // "-0" keeps its minus: it makes the degrees, minutes and seconds a negative angle.
        texts[static_cast<std::size_t>(col)] = *v == 0 && std::signbit(*v) ? "-0" : platform::formatNumber(*v, '.', 17);
    }
    AngleRow r{texts[0], texts[1], texts[2], texts[3], texts[4]};
    angleRowChanged(r, field, platform::decimalSeparator());
    const std::string* after[5] = {&r.deg, &r.min, &r.sec, &r.dec, &r.rad};
    for (int col = 0; col < 5; ++col) {
        if (std::find(read.begin(), read.end(), col) != read.end())
            continue;  // what was typed stays as typed
        const QString t = QString::fromStdString(*after[col]);
        QLineEdit* e = boxes[static_cast<std::size_t>(col)];
        if (e->text() != t) {
            e->setText(t);
            e->setCursorPosition(0);  // long values show their first digits
        }
    }
}

void dessins::writeElement(TriangleElement e, double value)
{
    QLineEdit* target[6] = {ar, br, cr, bc, ac, ab};
    if (e <= kAngleC)
        champ_source = AngleField::Radians;
    target[e]->setText(platform::fmt(value));
    target[e]->setCursorPosition(0);
}

void dessins::emptyElement(TriangleElement e)
{
    if (e <= kAngleC) {
        for (QLineEdit* box : m_rows[static_cast<std::size_t>(e)])
            box->clear();
    } else {
        QLineEdit* sides[3] = {bc, ac, ab};
        sides[e - kSideA]->clear();
    }
}

void dessins::forgetAnswers()
{
    for (int k = 0; k < 6; ++k)
        if (m_found[static_cast<std::size_t>(k)])
            emptyElement(static_cast<TriangleElement>(k));
    m_found.fill(false);
}

bool dessins::resol_triangle()
{
    // An empty box counts 0 (not given); a text that is not a number solves nothing. What the
    // last solve found belongs to its input: it is not given again, and emptied when this
    // input does not find it.
    // A box that is neither a value nor blank solves nothing (an angle's degrees refused leave
    // its radians empty, yet the angle is not "not given").
    bool refused = false;
    for (const auto& row : m_rows)
        for (const QLineEdit* e : row)
            refused = refused || !platform::declarationOf(e)->accepts(e->text());
    for (const QLineEdit* e : {bc, ac, ab})
        refused = refused || !platform::declarationOf(e)->accepts(e->text());
    if (refused) {
        forgetAnswers();
        return false;
    }
    const std::array<const QLineEdit*, 6> elements{ar, br, cr, bc, ac, ab};
    TriangleElements given{};
    for (std::size_t k = 0; k < 6; ++k)
        given[k] = m_found[k] ? 0 : platform::readInput(elements[k]).value_or(0);  // blank: not given
    // An angle typed in degrees is read from its decimal degrees: the radians box holds their
    // conversion to 15 digits only, which made 90° beside sides 3 and 4 give 5,00000000000001.
    // Radians typed or found by the solver are read as they are.
    for (std::size_t k = 0; k < 3; ++k) {
        const QLineEdit* decimal = m_rows[k][3];
        const AngleField typed = m_typedAs[k];
        if (given[k] == 0 || typed == AngleField::None || typed == AngleField::Radians ||
            decimal->text().trimmed().isEmpty())
            continue;
        const double fromDegrees = platform::readInput(decimal).value_or(0) * 2 * std::numbers::pi / 360;
        if (platform::fmt(fromDegrees) == elements[k]->text())
            given[k] = fromDegrees;
    }
    angle_a = given[kAngleA];
    angle_b = given[kAngleB];
    angle_c = given[kAngleC];
    std::array<bool, 6> written{};
    const std::vector<SolverWrite> found = graphics::resol_triangle(given);
    for (const SolverWrite& w : found) {
        // An element the user gave keeps what was typed (a rule may work out again one given
        // beyond the three it needs): only the elements not given show what was found.
        if (given[w.element] != 0)
            continue;
        writeElement(w.element, w.value);
        written[w.element] = true;
    }
    for (std::size_t k = 0; k < 6; ++k) {
        if (m_found[k] && !written[k])
            emptyElement(static_cast<TriangleElement>(k));
        m_found[k] = written[k];
    }
    // No rule applied: too few elements, or none that make a triangle.
    return !found.empty();
}

void dessins::calc()
{
    if (!resol_triangle()) {
        // No triangle for these boxes: the figure and measures of the last one go too, until a
        // corner is moved or a triangle is solved.
        m_drawn = false;
        for (QLabel* t : tpos)
            t->clear();
        paintFigure();
        return;
    }
    angle_a = platform::readInput(ar).value_or(angle_a);
    angle_b = platform::readInput(br).value_or(angle_b);
    angle_c = platform::readInput(cr).value_or(angle_c);
    const auto side = [](QLineEdit* e) { return platform::readInput(e).value_or(0); };
    const MarkerCorners m = solvedTriangleMarkers(angle_a, side(bc), side(ac), side(ab));
    for (int k = 0; k < 3; ++k)
        setMarkerCorner(kPointA + k, {m.left[static_cast<std::size_t>(k)], m.top[static_cast<std::size_t>(k)]});
    tract();
}

void dessins::clearBoxes()
{
    m_found.fill(false);
    for (QLineEdit* e : {ad, bd, cd, am, bm, cm, ase, bse, cse, adc, bdc, cdc, ar, br, cr, ab, ac, bc})
        e->setText(QString());
}

void dessins::digits(bool pi)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    npi->show();
    npi->raise();
    if (const auto n = platform::readInput(nd)) {
        if (pi)
            dec_pi(*n);
        else
            dec_e(*n);
    } else {
        npi->clear();
        // A number past the cap, grouped or not ("12 000"), is told so; junk is not.
        if (platform::aboveDomain(nd))
            platform::messageBox(this, shell::traduit(QStringLiteral("Pas plus de 10000 !")));
    }
    QApplication::restoreOverrideCursor();
}

void dessins::dec_e(double n)
{
    // More decimals than e is written with: the message, and no digits of another count.
    if (n > kMaxDecimalsE) {
        npi->clear();
        platform::messageBox(this, shell::traduit(QStringLiteral("Pas plus de 300 !")));
        return;
    }
    npi->setPlainText(QString::fromStdString(graphics::dec_e(static_cast<int>(n))));
}

void dessins::dec_pi(double n)
{
    npi->setPlainText(QString::fromStdString(graphics::dec_pi(static_cast<int>(n))));
}

}  // namespace graphics
