#include "geography/ui/utm_window.h"

#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "geography/utm.h"
#include "platform/dms.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace geography {

namespace {

// The boxes hold numbers with a period whatever the locale, so that they read back unchanged.
QString number(double x)
{
    return QString::fromStdString(platform::formatNumber(x, '.', 15));
}

QLineEdit* box(const char* name, int width = 0)
{
    auto* e = new QLineEdit();
    e->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QLabel* label(const QString& text, const char* name, int index)
{
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty("index", index);
    return l;
}

QComboBox* letters(const char* name, const QString& a, const QString& b, const QString& shown)
{
    auto* c = new QComboBox();
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems({a, b});
    c->setEditText(shown);
    c->setFixedWidth(52);
    return c;
}

// A panel's title strip.
QLabel* titleStrip(const QString& text, int index)
{
    auto* l = label(text, "Label4", index);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; padding: 2px 6px;"
                                    " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                    " stop:0 #1c3f7a, stop:1 #6f93c9); }"));
    return l;
}

// The first letter of a hemisphere box, upper case; blank for a box that holds no letter.
QChar firstLetter(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QChar() : t.front().toUpper();
}

// "N" or "S" (or a word that starts with either: "Sud"), any case.
bool readsAsLatitudeSide(const QString& text)
{
    const QChar c = firstLetter(text);
    return c == QLatin1Char('N') || c == QLatin1Char('S');
}

// True for the east, false for the west, nothing for a text that names no side: "E" and "W"
// in every language, any case; "O" is the west where it is written Ouest, Oeste or Ovest
// (French, Spanish, Italian, Portuguese) and the east where it is written Ost or Oost (German,
// Dutch).
std::optional<bool> eastwards(const QString& text, int langue)
{
    const QChar c = firstLetter(text);
    if (c == QLatin1Char('E'))
        return true;
    if (c == QLatin1Char('W'))
        return false;
    if (c == QLatin1Char('O')) {
        if (langue == 0 || langue == 3 || langue == 4 || langue == 5)
            return false;
        if (langue == 2 || langue == 6)
            return true;
    }
    return std::nullopt;
}

const Ellipsoid kEllipsoids[] = {kClarke1866, kGrs80, kInternational1910, kWgs72};

}  // namespace

utm::utm(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("utm"),
                        QStringLiteral("Convertisseur de Coordonnées Universal Transverse Mercator"),
                        shell::FormFlag::None, parent)
{
    const char* const names[] = {"Clarke 1866", "Grs80/Wgs84", "International 1910", "Wgs72", "Autre"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(names[i]));
        b->setObjectName(QStringLiteral("opt"));
        b->setProperty("index", i);
        opt[static_cast<std::size_t>(i)] = b;
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optionClicked();
        });
    }
    ertxt = box("ertxt");
    rftxt = box("rftxt");
    ad = box("ad", 44);
    am = box("am", 44);
    ase = box("ase", 96);
    bd = box("bd", 44);
    bm = box("bm", 44);
    bse = box("bse", 96);
    // The letters and the southern grid are remembered with the boxes, so that the figures
    // restored stand beside the letters they were converted with.
    const auto remembered = [this](const char* key, const char* fallback) {
        const QString stored = shell::get_param(objectName(), QString::fromLatin1(key));
        return stored.trimmed().isEmpty() ? QString::fromLatin1(fallback) : stored;
    };
    ns = letters("ns", QStringLiteral("N"), QStringLiteral("S"), remembered("ns", "N"));
    ew = letters("ew", QStringLiteral("E"), QStringLiteral("W"), remembered("ew", "W"));
    nmtxt = box("nmtxt", 150);
    emtxt = box("emtxt", 150);
    uz = box("uz", 60);
    sh = new QCheckBox(QStringLiteral("Hémisphère Sud"));
    sh->setObjectName(QStringLiteral("sh"));
    sh->setChecked(remembered("sh", "0") == QLatin1String("1"));
    const char* const commands[] = {">>>", "<<<", "OFF"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(commands[i]));
        b->setObjectName(QStringLiteral("Command1"));
        b->setProperty("index", i);
        Command1[static_cast<std::size_t>(i)] = b;
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { utms(1); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { utms(2); });
    connect(Command1[2], &QPushButton::clicked, this, &utm::unload);

    // An empty figure box counts 0, as the conversion of zeros of an empty window. Degrees,
    // minutes and seconds read as on the coordinates page: each with its fraction, the sign of
    // the degrees for the whole angle, minutes and seconds below 60.
    using platform::Domain;
    using platform::InputRule;
    platform::declareInput(ertxt, InputRule::real(Domain::positive()));
    platform::declareInput(rftxt, InputRule::real(Domain::above(1)));
    platform::declareInput(ad, InputRule::angle(Domain::closed(-90, 90)).emptyMeans(0));
    platform::declareInput(am, platform::sixtiethsRule());
    platform::declareInput(ase, platform::sixtiethsRule());
    platform::declareText(ns, platform::InputKind::Text, readsAsLatitudeSide)
        ->samples(QStringLiteral("N"), QStringLiteral("S"));
    platform::declareInput(bd, InputRule::angle(Domain::closed(-180, 180)).emptyMeans(0));
    platform::declareInput(bm, platform::sixtiethsRule());
    platform::declareInput(bse, platform::sixtiethsRule());
    platform::declareText(ew, platform::InputKind::Text,
                          [this](const QString& t) { return eastwards(t, shell::window_langue(this)).has_value(); })
        ->samples(QStringLiteral("W"), QStringLiteral("E"));
    platform::computedBy(Command1[0], {ertxt, rftxt, ad, am, ase, ns, bd, bm, bse, ew});
    platform::declareInput(nmtxt, InputRule::real(Domain::nonNegative()).emptyMeans(0));
    platform::declareInput(emtxt, InputRule::real(Domain::nonNegative()).emptyMeans(0));
    platform::declareInput(uz, InputRule::whole(Domain::wholeRange(1, 60)));
    platform::computedBy(Command1[1], {nmtxt, emtxt, uz});
    // Each way writes the other side's boxes, and an ellipsoid chosen brings its own figures.
    platform::declareSets(Command1[0], {nmtxt, emtxt, uz});
    platform::declareSets(Command1[1], {ad, am, ase, ns, bd, bm, bse, ew});
    for (std::size_t i = 0; i < 4; ++i)
        platform::declareSets(opt[i], {ertxt, rftxt});

    // Ellipsoid panel: the options in a column, the two boxes under their labels on the right.
    auto* picture1 = new QWidget();
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto* p1 = new QVBoxLayout(picture1);
    p1->setContentsMargins(0, 0, 0, 4);
    p1->addWidget(titleStrip(QStringLiteral("Paramètres GPS"), 2));
    auto* g1 = new QGridLayout();
    g1->setContentsMargins(8, 2, 8, 0);
    g1->addWidget(label(QStringLiteral("Ellipsoïde"), "Label1", 0), 0, 0);
    for (int i = 0; i < 5; ++i)
        g1->addWidget(opt[static_cast<std::size_t>(i)], i + 1, 0);
    g1->addWidget(label(QStringLiteral("Rayon Équatorial de l'ellipsoïde"), "Label1", 1), 1, 1);
    g1->addWidget(ertxt, 2, 1);
    g1->addWidget(label(QStringLiteral("Inverse de l'aplatissement"), "Label1", 2), 3, 1);
    g1->addWidget(rftxt, 4, 1);
    g1->setColumnStretch(1, 1);
    g1->setHorizontalSpacing(24);
    p1->addLayout(g1);

    // Conversion panel: position on the left, the two buttons in the middle, grid on the right.
    auto* picture2 = new QWidget();
    picture2->setObjectName(QStringLiteral("Picture2"));
    auto* p2 = new QVBoxLayout(picture2);
    p2->setContentsMargins(0, 0, 0, 0);
    p2->addWidget(titleStrip(QStringLiteral("Conversion Latitude / Longitude <-> GPS"), 1));
    auto* body = new QHBoxLayout();
    body->setContentsMargins(8, 2, 8, 4);
    auto* pos = new QGridLayout();
    pos->setHorizontalSpacing(2);
    // A heading, then degrees, minutes and seconds with their signs (labels `lmo` from
    // `firstSign`), then the letter.
    const auto addRow = [&](int row, const QString& heading, int headingIndex, QLineEdit* d, QLineEdit* m,
                            QLineEdit* s, QComboBox* letter, int firstSign) {
        pos->addWidget(label(heading, "lmo", headingIndex), row, 0, 1, 7);
        const QString signs[] = {QStringLiteral(" °"), QStringLiteral(" '"), QStringLiteral(" \"")};
        QLineEdit* const figures[] = {d, m, s};
        for (int k = 0; k < 3; ++k) {
            pos->addWidget(figures[k], row + 1, 2 * k);
            pos->addWidget(label(signs[k], "lmo", firstSign + k), row + 1, 2 * k + 1);
        }
        pos->addWidget(letter, row + 1, 6);
    };
    addRow(0, QStringLiteral("Latitude"), 0, ad, am, ase, ns, 1);
    addRow(2, QStringLiteral("Longitude"), 8, bd, bm, bse, ew, 9);
    pos->setRowStretch(4, 1);
    body->addLayout(pos);
    auto* buttons = new QVBoxLayout();
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    buttons->addStretch();
    for (QPushButton* b : {Command1[0], Command1[1]})
        b->setFixedWidth(56);
    body->addSpacing(6);
    body->addLayout(buttons);
    body->addSpacing(6);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(4);
    grid->addWidget(sh, 0, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("Northing"), "lmo", 5), 1, 0, 1, 2);
    grid->addWidget(nmtxt, 2, 0);
    grid->addWidget(label(QStringLiteral("Mètres"), "lmo", 4), 2, 1);
    grid->addWidget(label(QStringLiteral("Easting"), "lmo", 7), 3, 0, 1, 2);
    grid->addWidget(emtxt, 4, 0);
    grid->addWidget(label(QStringLiteral("Mètres"), "lmo", 6), 4, 1);
    grid->addWidget(label(QStringLiteral("N° Zone UTM"), "lmo", 12), 5, 0, 1, 2);
    auto* zoneRow = new QHBoxLayout();
    zoneRow->addWidget(uz);
    zoneRow->addStretch();
    zoneRow->addWidget(Command1[2]);
    grid->addLayout(zoneRow, 6, 0, 1, 2);
    body->addLayout(grid, 1);
    p2->addLayout(body);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(5, 5, 5, 5);
    main->setSpacing(6);
    main->addWidget(picture1);
    main->addWidget(picture2);
    resize(580, 380);

    // Loading: the selected option fills the ellipsoid boxes.
    opt[1]->setChecked(true);
}

void utm::optionClicked()
{
    for (std::size_t i = 0; i < 4; ++i)
        if (opt[i]->isChecked()) {
            ertxt->setText(number(kEllipsoids[i].radiusM));
            rftxt->setText(number(kEllipsoids[i].inverseFlattening));
        }
}

void utm::utms(int direction)
{
    if (direction == 1)
        gput83();
    else
        utgp83();
}

void utm::gput83()
{
    // A box that is refused, an unusable ellipsoid or a position out of range empties the grid
    // boxes; the boxes typed keep their texts.
    const auto figures = platform::readInputs<8>({ertxt, rftxt, ad, am, ase, bd, bm, bse});
    const auto south = platform::readTextInput(ns), side = platform::readTextInput(ew);
    std::optional<GridPosition> g;
    if (figures && south && side) {
        const auto& f = *figures;
        const auto lat = platform::dmsToDegrees(f[2], f[3], f[4]);
        const auto lon = platform::dmsToDegrees(f[5], f[6], f[7]);
        if (lat && lon) {
            const GeoPosition p{*lat, firstLetter(*south) == QLatin1Char('S'), *lon,
                                eastwards(*side, shell::window_langue(this)).value_or(false)};
            g = geography::gput83({f[0], f[1]}, p);
        }
    }
    if (!g) {
        platform::clearAnswers({nmtxt, emtxt, uz});
        return;
    }
    nmtxt->setText(number(g->northingM));
    emtxt->setText(number(g->eastingM));
    uz->setText(QString::number(g->zone));
    // Ticked by the hemisphere the conversion used, so that "<<<" comes back to it.
    sh->setChecked(g->south);
}

void utm::utgp83()
{
    // A refused box empties the figures of the position; the hemisphere and side letters are
    // choices of the user and stay.
    const auto f = platform::readInputs<5>({ertxt, rftxt, nmtxt, emtxt, uz});
    std::optional<GeoResult> r;
    if (f)
        r = geography::utgp83({(*f)[0], (*f)[1]}, (*f)[2], (*f)[3], (*f)[4], sh->isChecked());
    if (!r) {
        platform::clearAnswers({ad, am, ase, bd, bm, bse});
        return;
    }
    ad->setText(number(r->lat.deg));
    am->setText(number(r->lat.min));
    ase->setText(number(r->lat.sec));
    ns->setEditText(r->south ? QStringLiteral("S") : QStringLiteral("N"));
    bd->setText(number(r->lon.deg));
    bm->setText(number(r->lon.min));
    bse->setText(number(r->lon.sec));
    ew->setEditText(r->east ? QStringLiteral("E") : QStringLiteral("W"));
}

void utm::onUnload()
{
    // A side is kept as the program's letter, which reads the same in every language ("Ost"
    // typed in a German window is the east; in a French one it would be the west).
    const QString lat = ns->currentText(), lon = ew->currentText();
    const auto east = eastwards(lon, shell::window_langue(this));
    shell::set_param(objectName(), QStringLiteral("ns"),
                     readsAsLatitudeSide(lat) ? QString(firstLetter(lat)) : lat);
    shell::set_param(objectName(), QStringLiteral("ew"),
                     east ? (*east ? QStringLiteral("E") : QStringLiteral("W")) : lon);
    shell::set_param(objectName(), QStringLiteral("sh"), sh->isChecked() ? "1" : "0");
}

}  // namespace geography
