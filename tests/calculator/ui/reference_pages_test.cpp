// The reference pages of the main window: unit conversion, constants and elements sent to
// the readout and the tape, character codes.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/reference_pages.h"
#include "calculator/ui/reference_tables.h"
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
        {"Poids et masse", "Livre masse", "Gramme", "1", "453,5923"},
        {"Température", "Degré Celsius", "Degré Fahrenheit", "100", "212"},
        {"Température", "Degré Celsius", "Degré Kelvin", "0", "273,15"},
        {"Température", "Degré Kelvin", "Degré Celsius", "300", "26,85"},
        {"Température", "Degré Fahrenheit", "Degré Kelvin", "32", "273,15"},
        {"Température", "Degré Celsius", "Degré Celsius", "20", "20"},
        {"Température", "Degré Celsius", "Degré Fahrenheit", "abc", "32"},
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

TEST_F(ReferencePagesTest, FailedConversionLeavesTheResultEmpty)
{
    ReferencePages& p = open();
    choose(p.uc[0], 1);
    choose(p.uc[1], 4);
    choose(p.uc[2], 3);
    p.ouc->setText("1");
    QTest::mouseClick(p.Command15, Qt::LeftButton);
    ASSERT_EQ(p.ruc->text(), "1609.344");
    // A new type: no unit chosen any more.
    choose(p.uc[0], 7);
    QTest::mouseClick(p.Command15, Qt::LeftButton);
    EXPECT_EQ(p.ruc->text(), "");
    // Out of single-precision range.
    choose(p.uc[0], 1);
    choose(p.uc[1], 3);
    choose(p.uc[2], 0);
    p.ouc->setText("1E+30");
    QTest::mouseClick(p.Command15, Qt::LeftButton);
    EXPECT_EQ(p.ruc->text(), "");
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
    EXPECT_EQ(p.chl1->itemText(24), "Magneton de Bohr (Hz/T-1)");

    choose(p.chl1, 10);
    EXPECT_TRUE(tapeHolds({"Constante de Planck (J/s)", "6,6260755E-34 J/s"})) << tape();
    EXPECT_EQ(readout(), "6,6260755E-34");
    EXPECT_DOUBLE_EQ(calculator::keypad_panel()->engine().operand1, 6.6260755E-34);

    choose(p.chl1, 46);  // a mass ratio: no unit, the value and one space
    EXPECT_TRUE(tapeHolds({"Ratio de masse deuteron-électron", "3670,483014 "})) << tape();
    EXPECT_DOUBLE_EQ(calculator::keypad_panel()->engine().operand1, 3670.483014);
}

TEST_F(ReferencePagesTest, ElementValueGoesToTapeAndReadout)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    ReferencePages& p = open();
    p.elementListDropDown();
    ASSERT_EQ(p.ele1->count(), 114);
    EXPECT_EQ(p.ele1->itemText(112), "");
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

    // Choosing another element empties property, value and remark.
    choose(p.ele1, 79);
    EXPECT_EQ(p.ele2->currentIndex(), -1);
    EXPECT_EQ(p.ele3->text(), "");
    EXPECT_EQ(p.ele4->text(), "");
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
    const int boiling = positionOf(p.ele2, "Point d' ébullition"), melting = positionOf(p.ele2, "Point de fusion");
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
