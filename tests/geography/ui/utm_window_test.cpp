// The UTM converter window: first opening, ellipsoid options, the reading of its boxes, both
// directions through the buttons, the mended hemisphere rules, and the remembered boxes.
#include "geography/ui/utm_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "geography/utm.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using geography::utm;

class UtmWindowTest : public testsupport::ProgramFolderTest {
protected:
    utm* open()
    {
        auto* w = new utm();
        w->show();
        return w;
    }

    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    }

    static void position(utm* w, const QStringList& lat, const QString& ns, const QStringList& lon, const QString& ew)
    {
        type(w->ad, lat[0]);
        type(w->am, lat[1]);
        type(w->ase, lat[2]);
        w->ns->setEditText(ns);
        type(w->bd, lon[0]);
        type(w->bm, lon[1]);
        type(w->bse, lon[2]);
        w->ew->setEditText(ew);
    }

    // Option buttons take clicks on their circle and caption only.
    static void pick(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2)); }

    static void forward(utm* w) { QTest::mouseClick(w->Command1[0], Qt::LeftButton); }
    static void backward(utm* w) { QTest::mouseClick(w->Command1[1], Qt::LeftButton); }
};

TEST_F(UtmWindowTest, FirstOpeningAndEllipsoidOptions)
{
    utm* w = open();
    EXPECT_EQ(w->windowTitle(), "Convertisseur de Coordonnées Universal Transverse Mercator");
    EXPECT_TRUE(w->opt[1]->isChecked());
    EXPECT_EQ(w->ertxt->text(), "6378137");
    EXPECT_EQ(w->rftxt->text(), "298.257222101");
    for (QLineEdit* e : {w->ad, w->am, w->ase, w->bd, w->bm, w->bse, w->nmtxt, w->emtxt, w->uz})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(w->ns->currentText(), "N");
    EXPECT_EQ(w->ew->currentText(), "W");
    EXPECT_FALSE(w->sh->isChecked());

    struct Option {
        int index;
        const char* radius;
        const char* flattening;
    };
    const Option options[] = {{0, "6378206.4", "294.978698"}, {2, "6378388", "297"}, {3, "6378135", "298.26"}};
    for (const Option& o : options) {
        pick(w->opt[static_cast<std::size_t>(o.index)]);
        EXPECT_EQ(w->ertxt->text(), o.radius);
        EXPECT_EQ(w->rftxt->text(), o.flattening);
    }
    pick(w->opt[4]);  // "Autre" keeps the boxes
    EXPECT_EQ(w->ertxt->text(), "6378135");
    EXPECT_EQ(w->rftxt->text(), "298.26");

    // Typed values are the ones used.
    type(w->ertxt, "6377397.155");
    type(w->rftxt, "299.1528128");
    position(w, {"45", "0", "0"}, "N", {"10", "0", "0"}, "E");
    forward(w);
    geography::GeoPosition p;
    p.latDeg = 45;
    p.lonDeg = 10;
    p.east = true;
    const auto g = geography::gput83({6377397.155, 299.1528128}, p);
    ASSERT_TRUE(g);
    EXPECT_NEAR(w->nmtxt->text().toDouble(), g->northingM, 1e-6);
    EXPECT_NEAR(w->emtxt->text().toDouble(), g->eastingM, 1e-6);
    EXPECT_EQ(w->uz->text(), "32");
}

TEST_F(UtmWindowTest, EmptyBoxesConvertZeros)
{
    utm* w = open();
    forward(w);
    EXPECT_EQ(w->uz->text(), "31");
    EXPECT_EQ(w->nmtxt->text(), "0");
    EXPECT_FALSE(w->emtxt->text().isEmpty());
}

TEST_F(UtmWindowTest, ThereAndBackThroughTheButtons)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    utm* w = open();
    position(w, {"48", "51", "24"}, "N", {"2", "21", "8"}, "E");
    forward(w);
    EXPECT_EQ(w->uz->text(), "31");
    EXPECT_LT(w->emtxt->text().toDouble(), 500000);
    EXPECT_FALSE(w->nmtxt->text().contains(','));  // a period whatever the locale
    for (QLineEdit* e : {w->ad, w->am, w->ase, w->bd, w->bm, w->bse})
        e->clear();
    w->ns->setEditText("S");
    w->ew->setEditText("W");
    backward(w);
    EXPECT_EQ(w->ad->text(), "48");
    EXPECT_EQ(w->am->text(), "51");
    EXPECT_NEAR(w->ase->text().toDouble(), 24, 1e-5);
    EXPECT_EQ(w->ns->currentText(), "N");
    EXPECT_EQ(w->bd->text(), "2");
    EXPECT_EQ(w->bm->text(), "21");
    EXPECT_NEAR(w->bse->text().toDouble(), 8, 1e-5);
    EXPECT_EQ(w->ew->currentText(), "E");
    // "<<<" leaves the grid boxes as they are.
    EXPECT_EQ(w->uz->text(), "31");

    // Southern: 33°52' S 151°12' E, and back.
    position(w, {"33", "52", "0"}, "S", {"151", "12", "0"}, "E");
    forward(w);
    EXPECT_EQ(w->uz->text(), "56");
    EXPECT_TRUE(w->sh->isChecked());
    backward(w);
    EXPECT_EQ(w->ad->text(), "33");
    EXPECT_EQ(w->am->text(), "52");
    EXPECT_EQ(w->ns->currentText(), "S");
    EXPECT_EQ(w->bd->text(), "151");
    EXPECT_EQ(w->ew->currentText(), "E");
}

TEST_F(UtmWindowTest, ReadingOfTheBoxes)
{
    utm* w = open();
    const auto northingOf = [&](const QStringList& lat, const QString& ns) {
        position(w, lat, ns, {"3", "0", "0"}, "W");
        forward(w);
        return std::make_pair(w->nmtxt->text(), w->sh->isChecked());
    };
    // A comma in a box reads as a decimal separator.
    EXPECT_EQ(northingOf({"45", "0", "12,5"}, "N"), northingOf({"45", "0", "12.5"}, "N"));
    EXPECT_NE(northingOf({"45", "0", "12,5"}, "N"), northingOf({"45", "0", "12"}, "N"));
    // Degrees, minutes and seconds read as on the calculator's coordinates page: each takes its
    // fraction, never rounded to another place ("45,7" degrees is 45 42 0, "48,8566" a GPS
    // latitude); past 90 degrees of latitude or 180 of longitude nothing converts.
    EXPECT_EQ(northingOf({"45", "30,5", "0"}, "N"), northingOf({"45", "30", "30"}, "N"));
    const auto metres = [&](const QStringList& lat, const QString& ns) {
        const QString n = northingOf(lat, ns).first;
        EXPECT_FALSE(n.isEmpty()) << lat.join(' ').toStdString();
        return n.toDouble();
    };
    const double at45 = metres({"45", "42", "0"}, "N");
    EXPECT_NEAR(metres({"45.7", "0", "0"}, "N"), at45, 1e-6);
    EXPECT_NEAR(metres({"45,7", "0", "0"}, "N"), at45, 1e-6);
    EXPECT_NEAR(metres({"-45,7", "0", "0"}, "N"), metres({"45", "42", "0"}, "S"), 1e-6);
    EXPECT_NEAR(metres({"89,5", "30", "0"}, "N"), metres({"90", "0", "0"}, "N"), 1e-6);
    EXPECT_EQ(northingOf({"89,5", "30", "1"}, "N").first, "");
    EXPECT_EQ(northingOf({"90,5", "0", "0"}, "N").first, "");
    // The first letter decides, in either case: "Sud" is south, and "<<<" then comes back south.
    const auto sud = northingOf({"10", "0", "0"}, "Sud");
    EXPECT_TRUE(sud.second);
    EXPECT_EQ(sud, northingOf({"10", "0", "0"}, "S"));
    backward(w);
    EXPECT_EQ(w->ns->currentText(), "S");
    EXPECT_NEAR(3600 * w->ad->text().toDouble() + 60 * w->am->text().toDouble() + w->ase->text().toDouble(), 36000,
                1e-5);
    EXPECT_EQ(northingOf({"10", "0", "0"}, "s"), northingOf({"10", "0", "0"}, "S"));
    EXPECT_EQ(northingOf({"10", "0", "0"}, "nord"), northingOf({"10", "0", "0"}, "N"));
    // A negative latitude lies in the other hemisphere.
    EXPECT_EQ(northingOf({"-10", "0", "0"}, "N"), northingOf({"10", "0", "0"}, "S"));
}

// A minus before the degrees takes the whole angle, as on the calculator's coordinates page:
// "-33 51 24 N" lies where "33 51 24 S" does, not 190 km north of it.
TEST_F(UtmWindowTest, AMinusBeforeTheDegreesTakesTheWholeAngle)
{
    utm* w = open();
    const auto grid = [&](const QStringList& lat, const QString& ns, const QStringList& lon, const QString& ew) {
        position(w, lat, ns, lon, ew);
        forward(w);
        return QStringList{w->nmtxt->text(), w->emtxt->text(), w->uz->text(), w->sh->isChecked() ? "S" : "N"};
    };
    const QStringList sydney = grid({"33", "51", "24"}, "S", {"2", "21", "7"}, "E");
    ASSERT_EQ(sydney[0].left(10), "6253547.47");
    EXPECT_EQ(sydney[3], "S");
    EXPECT_EQ(grid({"-33", "51", "24"}, "N", {"2", "21", "7"}, "E"), sydney);
    EXPECT_EQ(grid({"-33", "51,4", "0"}, "N", {"2", "21", "7"}, "E"), sydney);
    // Under a degree the minus is all that tells the side.
    EXPECT_EQ(grid({"-0", "51", "24"}, "N", {"2", "21", "7"}, "E"), grid({"0", "51", "24"}, "S", {"2", "21", "7"}, "E"));
    EXPECT_EQ(grid({"-0", "51", "24"}, "N", {"2", "21", "7"}, "E")[3], "S");
    EXPECT_EQ(grid({"45", "0", "0"}, "N", {"-2", "30", "0"}, "E"), grid({"45", "0", "0"}, "N", {"2", "30", "0"}, "W"));
    EXPECT_EQ(grid({"45", "0", "0"}, "N", {"-0", "30", "0"}, "W"), grid({"45", "0", "0"}, "N", {"0", "30", "0"}, "E"));
}

// The letter "O" names the west in the languages that write it Ouest, Oeste or Ovest, and the
// east in those that write it Ost or Oost: a German "Ost" never converts as a western
// longitude. Where "O" names no side (English, Polish) it is refused. "E" and "W" read the same
// in every window.
TEST_F(UtmWindowTest, TheLetterOReadsInTheWindowsLanguage)
{
    struct Case {
        int langue;
        const char* typed;
        const char* sameAs;  // "E", "W", or "" when refused
    };
    const Case cases[] = {
        {0, "O", "W"},   {0, "Ouest", "W"}, {3, "Oeste", "W"}, {4, "Ovest", "W"}, {5, "O", "W"},
        {2, "O", "E"},   {2, "Ost", "E"},   {6, "Oost", "E"},  {2, "W", "W"},     {2, "E", "E"},
        {1, "O", ""},    {7, "O", ""},      {1, "West", "W"},  {1, "east", "E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.langue) + " " + c.typed);
        shell::set_langue(c.langue);
        utm* w = open();
        const auto grid = [&](const QString& ew) {
            position(w, {"45", "0", "0"}, "N", {"2", "30", "0"}, ew);
            forward(w);
            return QStringList{w->nmtxt->text(), w->emtxt->text(), w->uz->text()};
        };
        const QStringList typed = grid(QString::fromUtf8(c.typed));
        if (*c.sameAs == 0) {
            EXPECT_EQ(typed, (QStringList{"", "", ""}));
        } else {
            ASSERT_FALSE(typed[0].isEmpty());
            EXPECT_EQ(typed, grid(QString::fromLatin1(c.sameAs)));
        }
        w->close();
    }
    shell::set_langue(0);
}

// After a good conversion, a box that does not read, an unusable ellipsoid or a figure out of
// range empties what the button fills; the box keeps what was typed.
TEST_F(UtmWindowTest, RefusedInputsEmptyTheResults)
{
    struct Case {
        int direction;  // 1 ">>>", 2 "<<<"
        QLineEdit* utm::*box;
        const char* typed;
    };
    const Case cases[] = {
        {1, &utm::rftxt, "1"},     {1, &utm::rftxt, "0,5"},  {1, &utm::rftxt, "abc"},  {1, &utm::rftxt, ""},
        {1, &utm::ertxt, "abc"},   {1, &utm::ertxt, "-5"},   {1, &utm::ad, "abc"},     {1, &utm::ad, "1 2"},
        {1, &utm::ad, "40000"},    {1, &utm::ad, "91"},      {1, &utm::am, "x"},       {1, &utm::ase, "1E46"},
        {1, &utm::ase, "12abc"},   {1, &utm::bd, "6941"},    {1, &utm::bm, "abc"},     {1, &utm::bse, "1 2"},
        {2, &utm::uz, "99999"},    {2, &utm::uz, "61"},      {2, &utm::uz, "abc"},     {2, &utm::nmtxt, "abc"},
        {2, &utm::emtxt, "5 0"},   {2, &utm::ertxt, "abc"},  {2, &utm::rftxt, "1"},     {1, &utm::ad, "90,01"},
        {1, &utm::am, "60"},       {1, &utm::ase, "-1"},     {1, &utm::bd, "181"},     {2, &utm::uz, "30.5"},
        {2, &utm::nmtxt, "-1"},    {2, &utm::ertxt, "6 378 13"}, {1, &utm::bse, "60"},     {1, &utm::am, "-0,5"},
        {1, &utm::bd, "180.5"},
    };
    utm* w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string((w->*c.box)->objectName().toStdString()) + " = " + c.typed);
        type(w->ertxt, "6378137");
        type(w->rftxt, "298.257222101");
        position(w, {"45", "0", "0"}, "N", {"3", "0", "0"}, "W");
        forward(w);
        ASSERT_EQ(w->emtxt->text(), "500000");
        QList<QWidget*> answers{w->nmtxt, w->emtxt, w->uz};
        if (c.direction == 2) {
            backward(w);
            ASSERT_FALSE(w->ad->text().isEmpty());
            answers = {w->ad, w->am, w->ase, w->bd, w->bm, w->bse};
        }
        type(w->*c.box, QString::fromLatin1(c.typed));
        c.direction == 1 ? forward(w) : backward(w);
        EXPECT_EQ((w->*c.box)->text(), QString::fromLatin1(c.typed));
        for (QWidget* a : answers)
            EXPECT_EQ(qobject_cast<QLineEdit*>(a)->text(), "") << a->objectName().toStdString();
        // The letters are the user's choices: a refusal keeps them.
        EXPECT_EQ(w->ns->currentText(), "N");
        EXPECT_EQ(w->ew->currentText(), "W");
    }
}

// Northings written in groups of three digits read; a refused "<<<" empties the figures but
// keeps the letters, so that the position typed again converts in its own zone.
TEST_F(UtmWindowTest, GroupedDigitsReadAndARefusalKeepsTheLetters)
{
    utm* w = open();
    const auto grid = [&](const QString& northing) {
        // Keys for what a keyboard types; a pasted text for the narrow no-break space.
        if (northing.contains(QChar(0x202F)))
            w->nmtxt->setText(northing);
        else
            type(w->nmtxt, northing);
        type(w->emtxt, "452500");
        type(w->uz, "31");
        backward(w);
        return QStringList{w->ad->text(), w->am->text(), w->ase->text(), w->ns->currentText(),
                           w->bd->text(), w->bm->text(), w->bse->text(), w->ew->currentText()};
    };
    const QStringList paris = grid("5411900");
    ASSERT_EQ(paris.size(), 8);
    EXPECT_EQ(paris[0], "48");
    EXPECT_EQ(paris[1], "51");
    EXPECT_NEAR(paris[2].toDouble(), 29.7, 0.05);
    EXPECT_EQ(paris[3], "N");
    EXPECT_EQ(paris[4], "2");
    EXPECT_EQ(paris[5], "21");
    EXPECT_NEAR(paris[6].toDouble(), 8.7, 0.05);
    EXPECT_EQ(paris[7], "E");
    EXPECT_EQ(grid("5 411 900"), paris);
    EXPECT_EQ(w->nmtxt->text(), "5 411 900");
    EXPECT_EQ(grid(QStringLiteral("5\u202F411\u202F900")), paris);  // narrow no-break spaces

    // Refused: the figures empty, the letters stay.
    const QStringList refused = grid("5 411 9OO");
    EXPECT_EQ(refused, (QStringList{"", "", "", "N", "", "", "", "E"}));
    EXPECT_EQ(w->nmtxt->text(), "5 411 9OO");

    // The position typed again keeps its letters: zone 31, west of its central meridian.
    for (const auto& [box, text] : {std::pair{w->ad, "48"}, {w->am, "51"}, {w->ase, "24"}, {w->bd, "2"}, {w->bm, "21"},
                                    {w->bse, "3"}})
        type(box, QString::fromLatin1(text));
    forward(w);
    EXPECT_EQ(w->uz->text(), "31");
    EXPECT_LT(w->emtxt->text().toDouble(), 500000);
    const QString northing = w->nmtxt->text();

    // The ellipsoid's axis in groups reads too.
    type(w->ertxt, "6 378 137");
    forward(w);
    EXPECT_EQ(w->nmtxt->text(), northing);

    // An emptied side letter is refused, never read as west.
    w->ew->setEditText(QString());
    forward(w);
    EXPECT_EQ(w->nmtxt->text(), "");
    EXPECT_EQ(w->uz->text(), "");
    EXPECT_EQ(w->ew->currentText(), "");
}

TEST_F(UtmWindowTest, ElevenBoxesRemembered)
{
    utm* w = open();
    pick(w->opt[0]);
    position(w, {"33", "52", "0"}, "S", {"151", "12", "0"}, "E");
    forward(w);
    QMap<QString, QString> before;
    for (QLineEdit* e : {w->ad, w->am, w->ase, w->bd, w->bm, w->bse, w->nmtxt, w->emtxt, w->uz, w->ertxt, w->rftxt})
        before[e->objectName()] = e->text();
    const QString northing = w->nmtxt->text();
    QTest::mouseClick(w->Command1[2], Qt::LeftButton);  // "OFF" converts nothing
    EXPECT_TRUE(w->isUnloaded());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(shell::get_param("utm", it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(shell::get_param("utm", "nmtxt"), northing);

    utm* again = open();
    for (QLineEdit* e : again->findChildren<QLineEdit*>()) {
        if (before.contains(e->objectName())) {
            EXPECT_EQ(e->text(), before[e->objectName()]) << e->objectName().toStdString();
        }
    }
    EXPECT_EQ(again->ertxt->text(), "6378206.4");  // remembered over the option's values
    EXPECT_TRUE(again->opt[1]->isChecked());
    // The letters and the southern grid are remembered with the figures, so that the grid shown
    // is the one of the position shown, and either button gives it again.
    EXPECT_EQ(again->ns->currentText(), "S");
    EXPECT_EQ(again->ew->currentText(), "E");
    EXPECT_TRUE(again->sh->isChecked());
    forward(again);
    EXPECT_EQ(again->nmtxt->text(), northing);
    const QString easting = again->emtxt->text();
    again->ns->setEditText(QStringLiteral("N"));
    backward(again);
    EXPECT_EQ(again->ns->currentText(), "S");
    EXPECT_EQ(again->ad->text(), "33");
    EXPECT_EQ(again->ew->currentText(), "E");
    EXPECT_EQ(again->bd->text(), "151");
    EXPECT_EQ(again->emtxt->text(), easting);
    again->close();
    // A side typed as a word of the window's language is kept as the program's letter, which
    // reads the same in a window of any language.
    shell::set_langue(2);
    utm* german = open();
    german->ns->setEditText(QStringLiteral("Süd"));
    german->ew->setEditText(QStringLiteral("Ost"));
    german->close();
    shell::set_langue(0);
    utm* french = open();
    EXPECT_EQ(french->ns->currentText(), "S");
    EXPECT_EQ(french->ew->currentText(), "E");
    french->close();
    // A window never opened before: "N", "W", the northern grid.
    shell::set_param("utm", "ns", QString());
    shell::set_param("utm", "ew", QString());
    shell::set_param("utm", "sh", QString());
    utm* fresh = open();
    EXPECT_EQ(fresh->ns->currentText(), "N");
    EXPECT_EQ(fresh->ew->currentText(), "W");
    EXPECT_FALSE(fresh->sh->isChecked());
}

}  // namespace
