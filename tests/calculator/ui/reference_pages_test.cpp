// The reference pages of the main window: unit conversion, constants and elements sent to
// the readout and the tape, character codes.
#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include "support/gnu_units.h"
#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/reference_pages.h"
#include "calculator/ui/reference_tables.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "support/test_support.h"

namespace {

using calculator::ReferencePages;

class ReferencePagesTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        calculator::register_main_window_parts();
        calculator::register_reference_pages();
    }
    void TearDown() override
    {
        delete m_calc;
        ProgramFolderTest::TearDown();
    }
    // The main window, shown and activated as at start.
    ReferencePages& open()
    {
        m_calc = new shell::Calculator;
        m_calc->show();
        QApplication::setActiveWindow(m_calc);
        QTest::qWait(1);
        return *calculator::reference_pages();
    }
    QString readout() const { return calculator::keypad_panel()->readout->text(); }
    // True when the tape holds these lines one after the other.
    static bool tapeHolds(const QStringList& expected)
    {
        const QStringList lines = calculator::keypad_panel()->rd1->toPlainText().split(QLatin1Char('\n'));
        for (int i = 0; i + expected.size() <= lines.size(); ++i)
            if (lines.mid(i, expected.size()) == expected)
                return true;
        return false;
    }
    static std::string tape() { return calculator::keypad_panel()->rd1->toPlainText().toStdString(); }
    static void choose(QComboBox* combo, int position)
    {
        combo->setCurrentIndex(position);
        emit combo->activated(position);
    }
    static int positionOf(QComboBox* combo, const QString& text)
    {
        const int i = combo->findText(text);
        EXPECT_GE(i, 0) << text.toStdString();
        return i;
    }

    shell::Calculator* m_calc = nullptr;
};

TEST_F(ReferencePagesTest, ConvertsUnitsWithTheLocaleSeparator)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ReferencePages& p = open();
    ASSERT_EQ(p.uc[0]->count(), 9);
    struct Case {
        const char* type;
        const char* from;
        const char* to;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"Distance", "Mille", "Mètre", "1", "1609,344"},
        {"Distance", "Mètre", "Angstrom", "1", "1E+10"},
        {"Distance", "Pied", "Pouce", "2,5", "30"},
        {"Poids et masse", "Livre masse", "Gramme", "1", "453,5924"},  // 453.59237 g
        {"Température", "Degré Celsius", "Degré Fahrenheit", "100", "212"},
        {"Température", "Degré Celsius", "Degré Kelvin", "0", "273,15"},
        {"Température", "Degré Kelvin", "Degré Celsius", "300", "26,85"},
        {"Température", "Degré Fahrenheit", "Degré Kelvin", "32", "273,15"},
        {"Température", "Degré Celsius", "Degré Celsius", "20", "20"},
        {"Température", "Degré Celsius", "Degré Fahrenheit", "", "32"},  // an empty box is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " of " + c.value);
        choose(p.uc[0], positionOf(p.uc[0], QString::fromUtf8(c.type)));
        choose(p.uc[1], positionOf(p.uc[1], QString::fromUtf8(c.from)));
        choose(p.uc[2], positionOf(p.uc[2], QString::fromUtf8(c.to)));
        p.ouc->setText(QString::fromUtf8(c.value));
        QTest::mouseClick(p.Command15, Qt::LeftButton);
        EXPECT_EQ(p.ruc->text(), QString::fromUtf8(c.shown));
    }
}

// The window made again (at the next start, after a language switch) restores the value and
// the result: it gives back the type and units they belong to, never another conversion
// beside 212.
TEST_F(ReferencePagesTest, TheResultReopensBesideItsUnits)
{
    ReferencePages& p = open();
    choose(p.uc[0], positionOf(p.uc[0], QStringLiteral("Température")));
    choose(p.uc[1], positionOf(p.uc[1], QStringLiteral("Degré Celsius")));
    choose(p.uc[2], positionOf(p.uc[2], QStringLiteral("Degré Fahrenheit")));
    p.ouc->setText(QStringLiteral("100"));
    QTest::mouseClick(p.Command15, Qt::LeftButton);
    ASSERT_EQ(p.ruc->text(), QStringLiteral("212"));
    m_calc->close();
    delete m_calc;
    ReferencePages& again = open();
    EXPECT_EQ(again.uc[0]->currentText(), QStringLiteral("Température"));
    EXPECT_EQ(again.uc[1]->currentText(), QStringLiteral("Degré Celsius"));
    EXPECT_EQ(again.uc[2]->currentText(), QStringLiteral("Degré Fahrenheit"));
    EXPECT_EQ(again.ouc->text(), QStringLiteral("100"));
    EXPECT_EQ(again.ruc->text(), QStringLiteral("212"));
    QTest::mouseClick(again.Command15, Qt::LeftButton);
    EXPECT_EQ(again.ruc->text(), QStringLiteral("212"));
}

TEST_F(ReferencePagesTest, UnitListsHoldTheChosenTypeOnly)
{
    ReferencePages& p = open();
    const int counts[9] = {5, 8, 3, 3, 9, 2, 2, 3, 9};
    for (int type = 0; type < 9; ++type) {
        SCOPED_TRACE(p.uc[0]->itemText(type).toStdString());
        choose(p.uc[0], type);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(p.uc[i]->count(), counts[type]);
            EXPECT_EQ(p.uc[i]->currentIndex(), -1);
        }
        for (int k = 0; k < p.uc[1]->count(); ++k) {
            EXPECT_FALSE(p.uc[1]->itemText(k).isEmpty());
            EXPECT_EQ(p.uc[1]->itemText(k), p.uc[2]->itemText(k));
            EXPECT_EQ(p.uc[3]->itemText(k), p.uc[4]->itemText(k));
        }
    }
    EXPECT_FALSE(p.uc[3]->isVisible());
    EXPECT_FALSE(p.uc[4]->isVisible());
}

// After a good conversion, a value that is not a number, a type without units chosen, or a
// result beyond single precision leaves the result empty; the value stays as typed.
TEST_F(ReferencePagesTest, FailedConversionLeavesTheResultEmpty)
{
    ReferencePages& p = open();
    struct Case {
        const char* what;
        int type, from, to;  // -1: not chosen again
        const char* value;
    };
    const Case cases[] = {
        {"a text that is not a number", -1, -1, -1, "abc"},
        {"two numbers", -1, -1, -1, "1 2"},
        {"a new type: no unit chosen any more", 7, -1, -1, "1"},
        {"out of single-precision range", 1, 3, 0, "1E+30"},
        // 6.2137E-44 miles, below single precision's smallest normal value: it kept a digit or
        // two there (6.165713E-44), and 1E-300 miles showed 0 m.
        {"below single precision", 1, 0, 4, "1E-30"},
        {"below single precision, showing 0", 1, 4, 3, "1E-300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(p.uc[0], 1);
        choose(p.uc[1], 4);
        choose(p.uc[2], 3);
        p.ouc->clear();
        QTest::keyClicks(p.ouc, QStringLiteral("1"));
        QTest::mouseClick(p.Command15, Qt::LeftButton);
        ASSERT_EQ(p.ruc->text(), "1609.344");
        if (c.type >= 0)
            choose(p.uc[0], c.type);
        if (c.from >= 0)
            choose(p.uc[1], c.from);
        if (c.to >= 0)
            choose(p.uc[2], c.to);
        p.ouc->clear();
        QTest::keyClicks(p.ouc, QString::fromLatin1(c.value));
        QTest::mouseClick(p.Command15, Qt::LeftButton);
        EXPECT_EQ(p.ruc->text(), "");
        EXPECT_EQ(p.ouc->text(), QString::fromLatin1(c.value));
    }
}

TEST_F(ReferencePagesTest, ResultDoubleClickGoesToTheReadout)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ReferencePages& p = open();
    p.ruc->setText("1609.344");  // a "." reads as the calculator's separator
    QTest::mouseDClick(p.ruc, Qt::LeftButton);
    EXPECT_EQ(readout(), "1609,344");
    EXPECT_DOUBLE_EQ(calculator::keypad_panel()->engine().operand1, 1609.344);
}

TEST_F(ReferencePagesTest, ConstantGoesToTapeAndReadout)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ReferencePages& p = open();
    ASSERT_EQ(p.chl1->count(), 60);
    EXPECT_EQ(p.chl1->itemText(0), "Accélération gravitationnelle");
    EXPECT_EQ(p.chl1->itemText(24), "Magnéton de Bohr (Hz\u00a0T-1)");

    // The Planck constant is exact since 2019: 6.62607015E-34 J s. The tape's plain text gives
    // its no-break spaces as spaces; the tape itself keeps them, so a unit is never cut at the
    // end of a line.
    choose(p.chl1, 10);
    EXPECT_TRUE(tapeHolds({"Constante de Planck (J s)", "6,62607015E-34 J s"})) << tape();
    EXPECT_TRUE(calculator::keypad_panel()->rd1->document()->toRawText().contains(
        QStringLiteral("6,62607015E-34 J\u00a0s")));
    EXPECT_EQ(readout(), "6,62607015E-34");
    EXPECT_DOUBLE_EQ(calculator::keypad_panel()->engine().operand1, 6.62607015E-34);

    calculator::keypad_panel()->rd1->clear();
    choose(p.chl1, 46);  // a mass ratio: no unit, the value and one space
    const QStringList lines = calculator::keypad_panel()->rd1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], "Ratio de masse deutéron-électron");
    EXPECT_TRUE(lines[2].endsWith(QLatin1Char(' ')) && !lines[2].trimmed().contains(QLatin1Char(' ')))
        << lines[2].toStdString();
    EXPECT_EQ(readout(), lines[2].trimmed());
}

// CODATA 2018 as scipy.constants holds it, for the constants rows in order: a Python
// expression giving (value, unit). A constant CODATA does not list is derived from the
// exact ones; None where CODATA has no such quantity (the speed of sound), whose unit alone
// is checked. A newer scipy holds CODATA 2022, which differs from 2018 by at most 2E-9 here.
const char* const kCodataRows[calculator::kConstantCount] = {
    "pc['standard acceleration of gravity']",
    "pc['elementary charge']",
    "(e / h, 'A J^-1')",
    "pc['electron charge to mass quotient']",
    "pc['Avogadro constant']",
    "pc['Boltzmann constant']",
    "pc['Faraday constant']",
    "pc['Loschmidt constant (273.15 K, 101.325 kPa)']",
    "pc['atomic mass constant']",
    "pc['Planck constant in eV/Hz']",
    "pc['Planck constant']",
    "pc['reduced Planck constant in eV s']",
    "pc['reduced Planck constant']",
    "pc['Rydberg constant']",
    "pc['Rydberg constant times c in Hz']",
    "pc['Stefan-Boltzmann constant']",
    "pc['molar Planck constant']",
    "(N_A * h * c, 'J m mol^-1')",
    "pc['molar gas constant']",
    "pc['Newtonian constant of gravitation']",
    "pc['Wien wavelength displacement law constant']",
    "pc['Planck length']",
    "pc['mag. flux quantum']",
    "pc['Bohr magneton in eV/T']",
    "pc['Bohr magneton in Hz/T']",
    "pc['Bohr magneton']",
    "pc['Bohr magneton in K/T']",
    "pc['Bohr magneton in inverse meter per tesla']",
    "pc['nuclear magneton in eV/T']",
    "pc['nuclear magneton']",
    "pc['nuclear magneton in K/T']",
    "pc['nuclear magneton in inverse meter per tesla']",
    "pc['nuclear magneton in MHz/T']",
    "pc['electron mass']",
    "pc['Planck mass']",
    "pc['deuteron mass']",
    "pc['muon mass']",
    "pc['neutron mass']",
    "pc['proton mass']",
    "pc['molar mass of carbon-12']",
    "pc['vacuum mag. permeability']",
    "pc['vacuum electric permittivity']",
    "pc['standard atmosphere']",
    "(e**2 / h, 'S')",
    "pc['von Klitzing constant']",
    "pc['Josephson constant']",
    "pc['deuteron-electron mass ratio']",
    "pc['deuteron-proton mass ratio']",
    "pc['electron-deuteron mass ratio']",
    "pc['electron-muon mass ratio']",
    "pc['electron-proton mass ratio']",
    "pc['muon-electron mass ratio']",
    "pc['neutron-electron mass ratio']",
    "pc['neutron-proton mass ratio']",
    "pc['proton-electron mass ratio']",
    "pc['proton-muon mass ratio']",
    "pc['Planck time']",
    "pc['atomic mass unit-kilogram relationship']",
    "pc['speed of light in vacuum']",
    "(None, 'm s^-1')",
};

struct Reference {
    std::optional<double> value;
    std::string unit;  // GNU units syntax; "1" for a ratio
};

// The rows of kCodataRows evaluated by scipy; empty when it failed (the test then fails).
std::vector<Reference> codataReferences()
{
    std::string script = "from scipy.constants import physical_constants as pc, e, h, c, N_A\n"
                         "for x in [";
    for (const char* row : kCodataRows)
        script += std::string(row) + ",";
    script += "]:\n"
              "    print('-' if x[0] is None else repr(x[0]), x[1] or '1', sep='\\t')\n";
    const auto out = reftool::run(std::string(reftool::kPython) + " -c \"" + script + "\"");
    std::vector<Reference> refs;
    if (!out)
        return refs;
    for (const QString& line : QString::fromStdString(*out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 2)
            return {};
        bool ok = false;
        const double v = f[0].toDouble(&ok);
        refs.push_back({ok ? std::optional<double>(v) : std::nullopt, f[1].toStdString()});
    }
    return refs;
}

// GNU units' value of `have` in `want`; empty when it refuses (not conformable, unknown).
std::optional<double> gnuUnits(const QString& have, const QString& want)
{
    return gnuunits::convert(have.toStdString(), want.toStdString());
}

// Each entry of the constants list writes on the tape its entry, then its CODATA 2018 value
// and a unit with the powers of the quantity (GNU units converts the tape's value and unit to
// the CODATA unit and finds the CODATA value).
TEST_F(ReferencePagesTest, ConstantsPutTheirCodataValueAndUnitOnTheTape)
{
    SKIP_IF_ABSENT(reftool::absentPython({"scipy"}, "python3-scipy"));
    SKIP_IF_ABSENT(gnuunits::absent());
    const auto refs = codataReferences();
    ASSERT_EQ(refs.size(), std::size_t(calculator::kConstantCount));
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ReferencePages& p = open();
    ASSERT_EQ(p.chl1->count(), calculator::kConstantCount);
    // The unit texts write powers as "m-1"; GNU units reads "m^-1".
    static const QRegularExpression negativePower(QStringLiteral("(\\p{L})-(\\d)"));
    for (int position = 0; position < calculator::kConstantCount; ++position) {
        const Reference& ref = refs[position];
        SCOPED_TRACE(p.chl1->itemText(position).toStdString() + " (row " + std::to_string(position + 1) + ")");
        calculator::keypad_panel()->rd1->clear();
        choose(p.chl1, position);
        // A line break, the entry, a line break, the value and the unit (then the readout's
        // own record).
        const QStringList lines = calculator::keypad_panel()->rd1->toPlainText().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], QString(p.chl1->itemText(position)).replace(QChar(0xA0), QLatin1Char(' ')));
        const QString line = lines[2];
        const int space = line.indexOf(QLatin1Char(' '));
        ASSERT_GT(space, 0) << line.toStdString();
        QString value = line.left(space);
        EXPECT_EQ(readout(), value);
        value.replace(QLatin1Char(','), QLatin1Char('.'));
        QString unit = line.mid(space + 1);
        unit.replace(negativePower, QStringLiteral("\\1^-\\2"));
        const auto inCodataUnit = gnuUnits(value + QLatin1Char(' ') + unit, QString::fromStdString(ref.unit));
        if (!inCodataUnit) {
            ADD_FAILURE() << "\"" << line.toStdString() << "\" is not in " << ref.unit;
            continue;
        }
        if (ref.value) {
            EXPECT_NEAR(*inCodataUnit / *ref.value, 1.0, 1e-8) << line.toStdString() << " against " << *ref.value;
        }
    }
}

// The horsepower rows convert with the mechanical horsepower (745.7 W) and its hour: each
// language, French included, names that unit by its symbol hp or its English name, not by the
// language's own metric horsepower (cheval, PS, CV, pk, KM, hk: 735.5 W). The volume units from
// the US gallon say US as the US pint does in the language, and the imperial pint does not.
TEST_F(ReferencePagesTest, UnitNamesStateTheirUnitInEveryLanguage)
{
    ReferencePages& p = open();
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/translate.txt"), file(QStringLiteral("translate.txt"))));
    static const QRegularExpression mechanical(QStringLiteral("\\bhp\\b|horsepower"),
                                               QRegularExpression::CaseInsensitiveOption);
    struct Unit {
        int type;
        int position;
        double watts;  // the factor's size, checked to be the mechanical horsepower's
    };
    const Unit units[] = {{5, 0, 1.0}, {4, 6, 3600.0}};
    // How each language marks the US measures, French first.
    const char* const us[] = {" U.S.A.", "US ", " (USA)", " (EE. UU.)", " (USA)", " (EUA)",
                              " (VS)", " (USA)", " (USA)", " (USA)", " (USA)"};
    constexpr int kVolumes = 8, kUsPint = 4, kImperialPint = 8;
    const int usMeasures[] = {0, 1, 3, kUsPint, 5, 6, 7};  // cup, gallon, fl oz, pint, quart, spoons
    for (int langue = 0; langue <= 10; ++langue) {
        shell::set_langue(langue);
        ASSERT_TRUE(shell::read_translations());
        calculator::charge_constantes();
        for (const Unit& u : units) {
            choose(p.uc[0], u.type);
            SCOPED_TRACE("language " + std::to_string(langue) + ", " + p.uc[0]->itemText(u.type).toStdString());
            const QString name = p.uc[1]->itemText(u.position);
            EXPECT_TRUE(mechanical.match(name).hasMatch()) << name.toStdString();
            EXPECT_NEAR(platform::readNumber(p.uc[3]->itemText(u.position)).value_or(0) / u.watts, 745.7, 0.05);
        }
        choose(p.uc[0], kVolumes);
        SCOPED_TRACE("language " + std::to_string(langue) + ", volumes");
        ASSERT_EQ(p.uc[1]->count(), 9);
        const QString marker = QString::fromUtf8(us[langue]);
        ASSERT_TRUE(p.uc[1]->itemText(kUsPint).contains(marker)) << p.uc[1]->itemText(kUsPint).toStdString();
        for (int position : usMeasures) {
            const QString name = p.uc[1]->itemText(position);
            EXPECT_TRUE(name.contains(marker)) << name.toStdString();
            // A US gallon's fraction: 1/16, 1, 1/128, 1/8, 1/4, 1/256, 1/768 of 3.785411784 l.
            const double litres = platform::readNumber(p.uc[3]->itemText(position)).value_or(0);
            const double perGallon = 3.785411784 / litres;
            EXPECT_NEAR(perGallon, std::round(perGallon), 1e-6) << name.toStdString();
        }
        EXPECT_FALSE(p.uc[1]->itemText(kImperialPint).contains(marker)) << p.uc[1]->itemText(kImperialPint).toStdString();
    }
}

TEST_F(ReferencePagesTest, ElementValueGoesToTapeAndReadout)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ReferencePages& p = open();
    p.elementListDropDown();
    ASSERT_EQ(p.ele1->count(), 118);
    EXPECT_EQ(p.ele1->itemText(112), "Nihonium");
    EXPECT_EQ(p.ele1->itemText(117), "Oganesson");
    choose(p.ele1, 0);
    p.propertyListDropDown();
    ASSERT_EQ(p.ele2->count(), 25);
    choose(p.ele2, 15);
    EXPECT_EQ(p.ele3->text(), "1.00794");
    EXPECT_EQ(p.ele4->text(), "");

    choose(p.ele2, 19);  // boiling point, with its unit
    EXPECT_EQ(p.ele4->text(), "°C");
    choose(p.ele2, 15);
    QTest::mouseClick(p.ele3, Qt::LeftButton);
    EXPECT_TRUE(tapeHolds({"Hydrogène", "Masse atomique relative", "1.00794 "})) << tape();
    EXPECT_EQ(readout(), "1,00794");
    EXPECT_DOUBLE_EQ(calculator::keypad_panel()->engine().operand1, 1.00794);

    // A value that is no number (the state, "gaz") is not written into the readout, which
    // keeps its number.
    choose(p.ele2, 13);
    ASSERT_EQ(p.ele3->text(), "gaz");
    QTest::mouseClick(p.ele3, Qt::LeftButton);
    EXPECT_EQ(readout(), "1,00794");
    EXPECT_DOUBLE_EQ(calculator::keypad_panel()->engine().operand1, 1.00794);

    // Choosing another element empties property, value and remark; a click on the empty
    // value then records nothing.
    choose(p.ele1, 79);
    EXPECT_EQ(p.ele2->currentIndex(), -1);
    EXPECT_EQ(p.ele3->text(), "");
    EXPECT_EQ(p.ele4->text(), "");
    const QString before = calculator::keypad_panel()->rd1->toPlainText();
    QTest::mouseClick(p.ele3, Qt::LeftButton);
    EXPECT_EQ(calculator::keypad_panel()->rd1->toPlainText(), before);
    EXPECT_EQ(readout(), "1,00794");
    // Nor does a value restored with the window before any element is chosen again.
    p.ele1->setCurrentIndex(-1);
    p.ele3->setText(QStringLiteral("1534.85"));
    QTest::mouseClick(p.ele3, Qt::LeftButton);
    EXPECT_EQ(calculator::keypad_panel()->rd1->toPlainText(), before);
    EXPECT_EQ(readout(), "1,00794");
}

TEST_F(ReferencePagesTest, OxidationNumberIsTheCommonOne)
{
    // The common state follows from the group read off the page: the metals of groups 1 and 2
    // give up their s electrons (+1, +2), those of groups 11 to 13 the electrons beyond their
    // full d shell (group - 10: silver +1, zinc and cadmium +2, aluminium +3); the non-metals
    // of groups 15 to 17 complete their octet (group - 18: nitrogen -3, oxygen -2, fluorine -1).
    const QStringList metals = {"Lithium", "Sodium", "Potassium", "Rubidium", "Césium", "Francium",
                                "Béryllium", "Magnésium", "Calcium", "Strontium", "Baryum", "Radium",
                                "Aluminium", "Zinc", "Cadmium", "Argent"};
    const QStringList nonMetals = {"Fluor", "Chlore", "Brome", "Iode", "Oxygène", "Soufre", "Azote", "Phosphore"};
    ReferencePages& p = open();
    p.elementListDropDown();
    p.propertyListDropDown();
    const int group = positionOf(p.ele2, "Groupe"), oxidation = positionOf(p.ele2, "Nombre d'oxydation");
    for (const QString& name : metals + nonMetals) {
        SCOPED_TRACE(name.toStdString());
        choose(p.ele1, positionOf(p.ele1, name));
        choose(p.ele2, group);
        bool read = false;
        const int g = p.ele3->text().toInt(&read);
        ASSERT_TRUE(read) << p.ele3->text().toStdString();
        const int expected = metals.contains(name) ? (g <= 2 ? g : g - 10) : g - 18;
        choose(p.ele2, oxidation);
        EXPECT_EQ(p.ele3->text().toStdString(), std::to_string(expected));
    }
}

TEST_F(ReferencePagesTest, BoilingPointsLieAboveMeltingPoints)
{
    // Read off the page for every element that gives both. A metal stays liquid over hundreds
    // of kelvins at normal pressure: the narrowest range among them is ytterbium's, about
    // 370 K (mercury's about 395 K).
    const QStringList nonMetals = {"Hydrogène", "Hélium", "Bore", "Carbone", "Azote", "Oxygène", "Fluor",
                                   "Néon", "Silicium", "Phosphore", "Soufre", "Chlore", "Argon", "Arsenic",
                                   "Sélénium", "Brome", "Krypton", "Tellure", "Iode", "Xénon", "Astate", "Radon"};
    ReferencePages& p = open();
    p.elementListDropDown();
    p.propertyListDropDown();
    const int boiling = positionOf(p.ele2, "Point d'ébullition"), melting = positionOf(p.ele2, "Point de fusion");
    int compared = 0;
    for (int e = 0; e < p.ele1->count(); ++e) {
        const QString name = p.ele1->itemText(e);
        if (name.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        choose(p.ele1, e);
        choose(p.ele2, boiling);
        bool hasBoiling = false, hasMelting = false;
        const double tb = p.ele3->text().toDouble(&hasBoiling);
        choose(p.ele2, melting);
        const double tm = p.ele3->text().toDouble(&hasMelting);
        if (!hasBoiling || !hasMelting)
            continue;
        ++compared;
        EXPECT_GT(tb, tm);
        if (!nonMetals.contains(name)) {
            EXPECT_GT(tb - tm, 300);
        }
    }
    EXPECT_GT(compared, 90);  // the page gives both for most elements
}

TEST_F(ReferencePagesTest, PropertyWithoutElementShowsNothing)
{
    ReferencePages& p = open();
    p.ele3->setText("old");
    p.propertyListDropDown();
    choose(p.ele2, 16);  // the element list was never opened
    EXPECT_EQ(p.ele3->text(), "");
    p.elementListDropDown();  // opened and closed without a choice
    choose(p.ele2, 16);
    EXPECT_EQ(p.ele1->currentIndex(), -1);
    EXPECT_EQ(p.ele3->text(), "");
}

TEST_F(ReferencePagesTest, ActivationRestoresTheElementArrays)
{
    open();
    auto& t = calculator::element_tables();
    ASSERT_EQ(t.elem_noms[0], "Hydrogène");
    t.elem_etat[0] = calculator::kSolid;
    t.prop_valeurs[16][0] = "changed";
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(m_calc);
    QTest::qWait(1);
    EXPECT_EQ(t.elem_etat[0], calculator::kGas);
    EXPECT_EQ(t.prop_valeurs[16][0], "1.00794");
}

TEST_F(ReferencePagesTest, CharacterListsMoveTogether)
{
    ReferencePages& p = open();
    for (QComboBox* c : p.cvasc) {
        ASSERT_EQ(c->count(), 256);
        EXPECT_EQ(c->property("tag").toString(), "non");
    }
    struct Case {
        int list, row;
        const char* code;
        const char* point;
        QString character;
    };
    const Case cases[] = {
        {1, 65, "65", "0041", "A"},
        {3, 164, "164", "20AC", QString(QChar(0x20AC))},
        {0, 233, "233", "00E9", QString(QChar(0xE9))},
        {2, 32, "32", "0020", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        choose(p.cvasc[c.list], c.row);
        for (QComboBox* l : p.cvasc)
            EXPECT_EQ(l->currentIndex(), c.row);
        EXPECT_EQ(p.cvasc[0]->currentText(), c.code);
        EXPECT_EQ(p.cvasc[1]->currentText(), c.point);
        EXPECT_EQ(p.cvasc[2]->currentText(), c.character);
        EXPECT_FALSE(p.cvasc[3]->currentText().isEmpty());
    }
}

TEST_F(ReferencePagesTest, UnitAndElementNamesFollowTheLanguage)
{
    shell::set_langue(1);
    shell::translator().setRows({{"Distance", "Length"}, {"Mètre", "Metre"},
                                 {"Hydrogène", "Hydrogen"}, {"Groupe", "Group"}});
    ReferencePages& p = open();
    EXPECT_EQ(p.uc[0]->itemText(1), "Length");
    EXPECT_EQ(p.uc[0]->itemText(0), "Poids et masse");  // unknown: stays French
    choose(p.uc[0], 1);
    EXPECT_EQ(p.uc[1]->itemText(3), "Metre");
    p.elementListDropDown();
    EXPECT_EQ(p.ele1->itemText(0), "Hydrogen");
    p.propertyListDropDown();
    EXPECT_EQ(p.ele2->itemText(14), "Group");
    EXPECT_EQ(calculator::element_tables().prop_valeurs[14][0], "gaz");  // values never
}

}  // namespace
