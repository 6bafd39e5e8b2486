#include "calculator/ui/coordinate_pages.h"

#include <cmath>
#include <numbers>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "calculator/coordinates.h"
#include "calculator/ui/page_controls.h"
#include "calculator/ui/page_rows.h"
#include "platform/dms.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/calculator.h"

namespace calculator {

namespace {

using platform::Domain;
using platform::InputRule;

// A latitude (coordinate 0) lies within 90° of the equator, a longitude within a turn either way.
double degreeLimit(int coordinate) { return coordinate == 0 ? 90.0 : 360.0; }

Domain degreeDomain(int coordinate) { return Domain::closed(-degreeLimit(coordinate), degreeLimit(coordinate)); }

// Degrees, minutes and seconds: an empty box counts 0; the sign is the degrees'.
void declareDms(QLineEdit* deg, QLineEdit* min, QLineEdit* sec, int coordinate)
{
    platform::declareInput(deg, InputRule::angle(degreeDomain(coordinate)).emptyMeans(0));
    // Minutes and seconds sampled from 0, so that beside degrees near the end of the range
    // (-89,5) they make an angle of the range, not one past it (-89,5 and 59' is no latitude).
    platform::declareInput(min, platform::sixtiethsRule())->samples(QStringLiteral("0"), QStringLiteral("30"));
    platform::declareInput(sec, platform::sixtiethsRule())->samples(QStringLiteral("0"), QStringLiteral("30"));
}

// Signed decimal degrees of three declared boxes; nothing when one is refused or the whole
// lies beyond the coordinate's range (90° 30' is no latitude).
std::optional<double> dmsValue(const QLineEdit* deg, const QLineEdit* min, const QLineEdit* sec, int coordinate)
{
    const auto dms = platform::readInputs<3>({deg, min, sec});
    if (!dms)
        return std::nullopt;
    return platform::within(platform::dmsToDegrees((*dms)[0], (*dms)[1], (*dms)[2]), degreeDomain(coordinate));
}

}  // namespace

CoordinatePages::CoordinatePages(shell::Calculator& calc) : QObject(&calc)
{
    setObjectName(QStringLiteral("coordinatePages"));
    buildCoordinates(calc.page(kCoordinatesPage));
    buildRoutes(calc.page(kRoutesPage));
}

void CoordinatePages::buildCoordinates(QWidget* page)
{
    usePageFont(page);
    static const char* const kNames[2][5] = {{"ad", "am", "ase", "adc", "ar"}, {"bd", "bm", "bse", "bdc", "br"}};
    static const int kWidths[5] = {30, 24, 30, 84, 60};
    // Both rows' boxes in the same columns, after the wider caption.
    const QString captions[2] = {QStringLiteral("Latitude"), QStringLiteral("Longitude")};
    const int captionW = PageRow::columnWidth(page, {captions[0], captions[1]}, 52);
    for (int c = 0; c < 2; ++c) {
        PageRow row(page, 22 + c * 22);
        row.text(captions[c], captionW);
        std::array<QLineEdit*, 5> boxes{};
        for (int k = 0; k < 5; ++k)
            boxes[k] = row.add<QLineEdit>(kNames[c][k], kWidths[k]);
        deg[c] = boxes[0];
        min[c] = boxes[1];
        sec[c] = boxes[2];
        dec[c] = boxes[3];
        rad[c] = boxes[4];
        declareDms(deg[c], min[c], sec[c], c);
        // Samples that move the degrees, minutes and seconds alike.
        platform::declareInput(dec[c], InputRule::angle(degreeDomain(c)))
            ->samples(c == 0 ? QStringLiteral("48.8566666666667") : QStringLiteral("2.3525"),
                      c == 0 ? QStringLiteral("2.3") : QStringLiteral("-74.0061"));
        const double radians = degreeLimit(c) * std::numbers::pi / 180;
        platform::declareInput(rad[c], InputRule::angle(Domain::closed(-radians, radians)))
            ->samples(c == 0 ? QStringLiteral("0.852708") : QStringLiteral("0.0410584"),
                      c == 0 ? QStringLiteral("0.04014257") : QStringLiteral("-1.2916"));
        // Only typing converts, so the boxes a conversion writes do not convert again.
        for (QLineEdit* e : {deg[c], min[c], sec[c]})
            connect(e, &QLineEdit::textEdited, this, [this, c] { ll_convert(c, 0); });
        connect(dec[c], &QLineEdit::textEdited, this, [this, c] { ll_convert(c, 1); });
        connect(rad[c], &QLineEdit::textEdited, this, [this, c] { ll_convert(c, 2); });
    }
    // Column headings over the latitude boxes.
    static const char* const kHeads[5] = {"°", "'", "\"", "° dec.", "rd"};
    QLineEdit* const heads[5] = {deg[0], min[0], sec[0], dec[0], rad[0]};
    for (int k = 0; k < 5; ++k) {
        auto* l = new QLabel(QString::fromUtf8(kHeads[k]), page);
        l->setGeometry(heads[k]->x(), 2, heads[k]->width(), kPageRowH);
        l->setAlignment(Qt::AlignCenter);
    }
    PageRow buttons(page, 68, 56);
    Command9 = buttons.button("Command9", QStringLiteral("C1"), 40);
    Command14 = buttons.button("Command14", QStringLiteral("C2"), 40);
    connect(Command9, &QPushButton::clicked, this, &CoordinatePages::Command9_Click);
    connect(Command14, &QPushButton::clicked, this, &CoordinatePages::Command14_Click);
}

void CoordinatePages::buildRoutes(QWidget* page)
{
    usePageFont(page);
    static const char* const kNames[2][2][3] = {{{"ad1", "am1", "as1"}, {"bd1", "bm1", "bs1"}},
                                                {{"ad2", "am2", "as2"}, {"bd2", "bm2", "bs2"}}};
    for (int p = 0; p < 2; ++p) {
        PageRow row(page, 22 + p * 22);
        row.text(QString::number(p + 1), 10);
        for (int c = 0; c < 2; ++c) {
            rdeg[p][c] = row.add<QLineEdit>(kNames[p][c][0], 40);
            rmin[p][c] = row.add<QLineEdit>(kNames[p][c][1], 36);
            rsec[p][c] = row.add<QLineEdit>(kNames[p][c][2], 42);
            row.skip(8);
            declareDms(rdeg[p][c], rmin[p][c], rsec[p][c], c);
            for (QLineEdit* e : {rdeg[p][c], rmin[p][c], rsec[p][c]})
                connect(e, &QLineEdit::textChanged, this, &CoordinatePages::route);
        }
    }
    for (int c = 0; c < 2; ++c) {
        PageRow head(page, 2, rdeg[0][c]->x());
        head.text(c == 0 ? QStringLiteral("Latitude") : QStringLiteral("Longitude"));
        head.text(QStringLiteral("°  '  \""));
    }
    PageRow lists(page, 68);
    lists.text(QStringLiteral("Orthodromie"));
    orth = lists.add<QComboBox>("orth", 112);
    lists.text(QStringLiteral("Loxodromie"));
    loxo = lists.add<QComboBox>("loxo", 112);
    for (QComboBox* list : {orth, loxo})
        list->setProperty("tag", QStringLiteral("non"));
    platform::declareAnswerBoxes({orth, loxo});
    // "C1" and "C2" are there to write a point of the route.
    for (int p = 0; p < 2; ++p)
        platform::declareSets(p == 0 ? Command9 : Command14,
                              {rdeg[p][0], rmin[p][0], rsec[p][0], rdeg[p][1], rmin[p][1], rsec[p][1]});
}

void CoordinatePages::ll_convert(int s0, int s1)
{
    if (s0 < 0 || s0 > 1)
        return;
    auto fromDecimal = [this, s0](double x) {
        const platform::DmsParts p = platform::degreesToDms(x);
        // -0.5° shows "-0" so that its sign survives a reading back.
        setIfChanged(deg[s0], QString::fromStdString(platform::degreesFigure(p, platform::decimalSeparator())));
        setIfChanged(min[s0], platform::fmt(p.min));
        setIfChanged(sec[s0], platform::fmt(p.sec));
    };
    // A refused box (a text, a value beyond the coordinate's range, an empty decimal or
    // radians box) empties the boxes it feeds and keeps what was typed.
    switch (s1) {
    case 0: {
        const auto v = dmsValue(deg[s0], min[s0], sec[s0], s0);
        if (!v) {
            platform::clearAnswers({dec[s0], rad[s0]});
            return;
        }
        setIfChanged(dec[s0], platform::fmt(*v));
        setIfChanged(rad[s0], platform::fmt(degreesToRadians(*v)));
        break;
    }
    case 1: {
        const auto x = platform::readInput(dec[s0]);
        if (!x) {
            platform::clearAnswers({deg[s0], min[s0], sec[s0], rad[s0]});
            return;
        }
        fromDecimal(*x);
        setIfChanged(rad[s0], platform::fmt(degreesToRadians(*x)));
        break;
    }
    case 2: {
        const auto r = platform::readInput(rad[s0]);
        const auto x = platform::within(r ? std::optional(*r * 180 / std::numbers::pi) : std::nullopt, degreeDomain(s0));
        if (!x) {
            platform::clearAnswers({dec[s0], deg[s0], min[s0], sec[s0]});
            return;
        }
        setIfChanged(dec[s0], platform::fmt(*x));
        fromDecimal(*x);
        break;
    }
    default:
        break;
    }
}

void CoordinatePages::copyTo(int point)
{
    // Only a latitude and a longitude that read go over ("abc" or 95° is no point of a route):
    // else nothing is written (no box is given a text it refuses), and no length of the
    // point copied before stays.
    for (int c = 0; c < 2; ++c)
        if (!dmsValue(deg[c], min[c], sec[c], c)) {
            platform::clearAnswers({orth, loxo});
            return;
        }
    platform::writeInputs({{rdeg[point][0], deg[0]->text()},
                           {rmin[point][0], min[0]->text()},
                           {rsec[point][0], sec[0]->text()},
                           {rdeg[point][1], deg[1]->text()},
                           {rmin[point][1], min[1]->text()},
                           {rsec[point][1], sec[1]->text()}});
    // The same point copied again changes no box: the lengths are computed all the same.
    route();
}

void CoordinatePages::Command9_Click() { copyTo(0); }

void CoordinatePages::Command14_Click() { copyTo(1); }

void CoordinatePages::route()
{
    // Both lists are answers: emptied first, filled only when all four coordinates read.
    platform::clearAnswers({orth, loxo});
    double v[2][2];
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 2; ++c) {
            const auto value = dmsValue(rdeg[p][c], rmin[p][c], rsec[p][c], c);
            if (!value)
                return;
            v[p][c] = *value;
        }
    const auto r = routeLengths(v[0][0], v[0][1], v[1][0], v[1][1]);
    if (!r)
        return;
    const char sep = platform::decimalSeparator();
    orth->addItem(QString::fromStdString(routeKmItem(r->greatCircle, sep)));
    orth->addItem(QString::fromStdString(routeNauticalItem(r->greatCircle, sep)));
    loxo->addItem(QString::fromStdString(routeKmItem(r->rhumbLine, sep)));
    loxo->addItem(QString::fromStdString(routeNauticalItem(r->rhumbLine, sep)));
    orth->setCurrentIndex(0);
    loxo->setCurrentIndex(0);
}

}  // namespace calculator
