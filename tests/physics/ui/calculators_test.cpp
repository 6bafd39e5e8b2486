// The heat, hydraulics, statics, clamp and dynamics windows: buttons fill the result boxes in
// the user's locale, the collet's choice hides the front angle, charts get their series, the
// spring swings, and the boxes are kept in the settings. Each calculator's boxes are declared
// with the rules its engine reads them under.
#include <array>
#include <map>
#include <optional>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/gnu_units.h"
#include "physics/dynamics.h"
#include "physics/heat.h"
#include "physics/reels.h"
#include "physics/statics.h"
#include "physics/ui/bobines.h"
#include "physics/ui/calc_panel.h"
#include "physics/ui/dyna.h"
#include "physics/ui/register_windows.h"
#include "physics/ui/statique.h"
#include "physics/ui/thermo.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "platform/ui/chart.h"
#include "platform/ui/declared_inputs.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using namespace physics;

class CalculatorWindowsTest : public testsupport::ProgramFolderTest {
protected:
    template <class W>
    static W* open()
    {
        auto* w = new W();
        w->show();
        return w;
    }

    static void type(QLineEdit* e, const char* text)
    {
        e->clear();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }

    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(CalculatorWindowsTest, HeatWindowWithTheCommaLocale)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    auto* w = open<thermo>();
    click(w->Command2);
    EXPECT_EQ(w->ct->text(), "3611");
    EXPECT_EQ(w->t->text(), "300,9167");
    EXPECT_EQ(w->tt->text(), "902,7501");
    EXPECT_EQ(w->kt->text(), "33,33333");
    // No power: no tau, nor what is read from it.
    type(w->pe, "0");
    click(w->Command2);
    EXPECT_EQ(w->ct->text(), "3611");
    EXPECT_EQ(w->t->text(), "");
    EXPECT_EQ(w->tt->text(), "");
    type(w->pe, "2");

    click(w->Command1);
    EXPECT_EQ(w->dl->text(), "1,2E-05");
    EXPECT_EQ(w->l2->text(), "0,100012");
    EXPECT_EQ(w->ctl->text(), "460");
    EXPECT_EQ(w->ci->text(), "4600");
    // The throttle's answers wait for its "Ok": none shows beside inputs it does not belong to.
    EXPECT_EQ(w->ev->text(), "");
    EXPECT_EQ(w->di->text(), "");
    click(w->Command3);
    EXPECT_EQ(w->ev->text(), "0,6761325");
    EXPECT_EQ(w->di->text(), "14,79");
    type(w->m, "9,5");
    w->close();
    EXPECT_EQ(shell::get_param("thermo", "m"), "9,5");
    EXPECT_EQ(shell::get_param("thermo", "ct"), "3611");

    auto* again = open<thermo>();
    EXPECT_EQ(again->m->text(), "9,5");
    again->close();
}

TEST_F(CalculatorWindowsTest, LeakFlow)
{
    auto* w = open<hydro>();
    click(w->Command2);
    EXPECT_EQ(w->q->text(), "3.96165");
    type(w->nu, "zero");
    click(w->Command2);
    EXPECT_EQ(w->q->text(), "");  // junk answers nothing
    w->close();
}

TEST_F(CalculatorWindowsTest, BoltAndCollet)
{
    auto* w = open<statique>();
    click(w->Command1);
    EXPECT_EQ(w->af->text(), "3.03678854956935");
    EXPECT_EQ(w->ro->text(), "9.090277");
    EXPECT_EQ(w->fs->text(), "8562.799");
    EXPECT_EQ(w->mr->text(), "5.480191");
    EXPECT_EQ(w->ms->text(), "5.519809");
    EXPECT_EQ(w->md->text(), "8.204399");  // fs (da ma + dv tan(ro - af)) / 2000 from the boxes above

    ASSERT_TRUE(w->gpo[0]->isChecked());
    EXPECT_TRUE(w->b->isVisible());
    EXPECT_TRUE(w->gp[0]->isVisible());
    EXPECT_FALSE(w->gp[1]->isVisible());
    click(w->Command2);
    EXPECT_EQ(w->fp->text(), "284.9731");
    EXPECT_EQ(w->r->text(), "3.509103");
    EXPECT_EQ(w->fr->text(), "2374.77583333333");
    // A collet/spindle friction of 1 locks the cones (a holding force of -50.71797 N): the
    // answers show nothing, and come back with the friction.
    type(w->m1, "1");
    click(w->Command2);
    for (const QLineEdit* answer : {w->fp, w->r, w->fr})
        EXPECT_EQ(answer->text(), "") << answer->objectName().toStdString();
    type(w->m1, "0.12");
    click(w->Command2);
    EXPECT_EQ(w->fp->text(), "284.9731");

    QTest::mouseClick(w->gpo[1], Qt::LeftButton);
    EXPECT_FALSE(w->b->isVisible());
    EXPECT_FALSE(w->Picture1->captionOf(w->b)->isVisible());
    EXPECT_FALSE(w->gp[0]->isVisible());
    EXPECT_TRUE(w->gp[1]->isVisible());
    type(w->b, "45");  // ignored by the pulled collet
    click(w->Command2);
    EXPECT_EQ(w->fp->text(), "299.373");
    EXPECT_EQ(w->r->text(), "3.340315");
    EXPECT_EQ(w->fr->text(), "2494.775");
    QTest::mouseClick(w->gpo[0], Qt::LeftButton);
    EXPECT_TRUE(w->b->isVisible());
    // Chosen without a click (keyboard, accessibility tool): the same change of picture.
    w->gpo[1]->setChecked(true);
    EXPECT_FALSE(w->b->isVisible());
    EXPECT_TRUE(w->gp[1]->isVisible());
    w->gpo[0]->setChecked(true);
    EXPECT_TRUE(w->gp[0]->isVisible());
    w->close();
    EXPECT_EQ(shell::get_param("statique", "b"), "45");
}

// The holding force of one collet is no answer for the other: choosing the other collet, by
// any means, empties the three answers, and they are not kept in the settings, where the
// choice itself is not (a pulled collet's answers would come back beside "Poussée").
TEST_F(CalculatorWindowsTest, ColletAnswersBelongToTheirCollet)
{
    auto* w = open<statique>();
    click(w->Command1);
    click(w->Command2);
    ASSERT_EQ(w->fp->text(), "284.9731");
    QTest::mouseClick(w->gpo[1], Qt::LeftButton);
    for (QLineEdit* e : {w->fp, w->r, w->fr})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    click(w->Command2);
    ASSERT_EQ(w->fp->text(), "299.373");
    w->gpo[0]->setChecked(true);
    for (QLineEdit* e : {w->fp, w->r, w->fr})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    // The inputs and the bolt's answers stay.
    EXPECT_EQ(w->fa->text(), "1000");
    EXPECT_EQ(w->fs->text(), "8562.799");
    w->gpo[1]->setChecked(true);
    click(w->Command2);
    ASSERT_EQ(w->fp->text(), "299.373");
    w->close();
    EXPECT_EQ(shell::get_param("statique", "fs"), "8562.799");
    for (const char* key : {"fp", "r", "fr"})
        EXPECT_EQ(shell::get_param("statique", key), "") << key;

    // Settings written before hold them: they are not shown beside the opening "Poussée".
    shell::set_param("statique", "fp", QStringLiteral("299.373"));
    shell::set_param("statique", "fs", QStringLiteral("8562.799"));
    auto* again = new statique();
    again->show();
    QApplication::setActiveWindow(again);
    again->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    EXPECT_EQ(again->fs->text(), "8562.799");
    EXPECT_EQ(again->fp->text(), "");
    again->close();
}

TEST_F(CalculatorWindowsTest, ClampChart)
{
    auto* w = open<excentr>();
    EXPECT_EQ(w->ch1->columnCount(), 0);
    type(w->mu, "0,12");  // either separator
    click(w->Command2);
    ASSERT_EQ(w->ch1->columnCount(), 3);
    ASSERT_EQ(w->ch1->rowCount(), 180);
    EXPECT_EQ(w->ch1->columnLabel(1), "FS");
    EXPECT_EQ(w->ch1->columnLabel(2), "CD");
    EXPECT_EQ(w->ch1->columnLabel(3), "IR");
    EXPECT_EQ(w->ch1->rowLabel(90), "90");
    EXPECT_NEAR(*w->ch1->cell(1, 1), 11.87, 0.005);
    EXPECT_NEAR(*w->ch1->cell(90, 1), 1.168, 0.0005);
    EXPECT_NEAR(*w->ch1->cell(180, 2), 3, 1e-9);
    EXPECT_EQ(*w->ch1->cell(7, 3), 1);
    EXPECT_EQ(*w->ch1->cell(8, 3), 0);
    EXPECT_EQ(*w->ch1->cell(156, 3), 1);
    EXPECT_TRUE(w->ch1->showLegend());
    EXPECT_TRUE(w->ch1->repaint());
    w->close();
}

// How many `want` make one `have`, by GNU units; empty when it refuses or cannot run.
std::optional<double> clampLegendFactor(const std::string& have, const std::string& want)
{
    return gnuunits::convert(have, want, 12);
}

TEST_F(CalculatorWindowsTest, ClampLegendNamesTheUnitsOfItsNumbers)
{
    SKIP_IF_ABSENT(gnuunits::absent());
    // What the numbers are: FS the clamping torque (N m) over a lever (mm); CD a lever arm
    // (mm), the loosening torque per unit of clamping force.
    const std::map<QString, std::string> quantity = {{"FS", "N*m/mm"}, {"CD", "mm"}};
    auto* w = open<excentr>();
    QStringList legends;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (quantity.count(l->text().section(QLatin1Char(' '), 0, 0)) && l->text().contains(QLatin1String(" = ")))
            legends << l->text();
    w->close();
    ASSERT_EQ(legends.size(), 2);

    // The French legend and its translations in the shipped table: each names the same units.
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/translate.txt");
    ASSERT_TRUE(lines.has_value());
    for (const QString& french : legends) {
        QStringList texts{french};
        for (const std::string& line : *lines) {
            const QStringList fields = QString::fromStdString(line).split(QLatin1Char('\t'));
            if (fields.value(0) == french)
                texts << fields.mid(1);
        }
        ASSERT_EQ(texts.size(), 11) << french.toStdString();
        const std::string& have = quantity.at(french.section(QLatin1Char(' '), 0, 0));
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            QString unit = text.section(QLatin1Char('('), -1).section(QLatin1Char(')'), 0, 0);
            unit.replace(QChar(0xB7), QLatin1Char('*'));
            const auto factor = clampLegendFactor("1 " + have, unit.toStdString());
            ASSERT_TRUE(factor.has_value()) << "GNU units cannot turn " << have << " into " << unit.toStdString();
            EXPECT_NEAR(*factor, 1, 1e-9);
        }
    }
}

TEST_F(CalculatorWindowsTest, DynamicsCalculatorsAndChart)
{
    auto* w = open<dyna>();
    click(w->Command1);
    EXPECT_EQ(w->r[0]->text(), "0.002219535");
    EXPECT_EQ(w->r[1]->text(), "4.550047E-08");
    click(w->Command3);
    EXPECT_EQ(w->r[2]->text(), "10.47198");
    EXPECT_EQ(w->r[3]->text(), "5.483118");
    EXPECT_EQ(w->r[4]->text(), "5.483118");
    EXPECT_EQ(w->r[5]->text(), "0.523599");

    click(w->Command2);
    EXPECT_NEAR(w->fp->text().toDouble(), 159.155, 5e-4);
    EXPECT_NEAR(w->fa->text().toDouble(), 113.659, 5e-4);
    // Frequencies in hertz, not "Hz.s-1" (hertz per second).
    EXPECT_EQ(w->Picture2->unitOf(w->fp)->text(), "Hz");
    EXPECT_EQ(w->Picture2->unitOf(w->fa)->text(), "Hz");
    EXPECT_EQ(w->ds->text(), "10");
    ASSERT_EQ(w->ch1->columnCount(), 3);
    ASSERT_EQ(w->ch1->rowCount(), 100);
    EXPECT_EQ(w->ch1->columnLabel(1), "d=0.7");
    EXPECT_EQ(w->ch1->columnLabel(2), "d=0");
    EXPECT_EQ(w->ch1->columnLabel(3), "d=1");
    // Undamped: between 0 and twice f / k; all three start at rest.
    double hi = 0;
    for (int i = 1; i <= 100; ++i)
        hi = std::max(hi, *w->ch1->cell(i, 2));
    EXPECT_NEAR(hi, 2e-5, 1e-7);
    EXPECT_NEAR(*w->ch1->cell(100, 1), 1e-5, 1e-7);
    EXPECT_LT(*w->ch1->cell(1, 3), 1e-6);

    // Critical damping rises steadily; its damped frequency is 0.
    type(w->d, "1");
    click(w->Command2);
    EXPECT_EQ(w->ch1->columnLabel(1), "d=1");
    for (int i = 2; i <= 100; ++i)
        EXPECT_GT(*w->ch1->cell(i, 1), *w->ch1->cell(i - 1, 1));
    EXPECT_EQ(w->fa->text(), "0");
    // An unreadable ratio leaves its series and its damped frequency empty.
    type(w->d, "x");
    click(w->Command2);
    EXPECT_EQ(w->ch1->columnLabel(1), "d=x");
    EXPECT_FALSE(w->ch1->cell(50, 1).has_value());
    EXPECT_TRUE(w->ch1->cell(50, 2).has_value());
    EXPECT_EQ(w->fa->text(), "");
    EXPECT_FALSE(w->fp->text().isEmpty());
    w->close();
    EXPECT_EQ(shell::get_param("dyna", "e(3)"), "7850");
    EXPECT_EQ(shell::get_param("dyna", "d"), "x");
}

TEST_F(CalculatorWindowsTest, SpringSwingsFromTheOpening)
{
    auto* w = open<dyna>();
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(w->Timer1.interval(), 100);
    const int full = w->ir->height();
    const int massTop = w->ib->y();
    for (int i = 0; i < 18; ++i)  // half a period
        w->swing();
    EXPECT_NEAR(w->ir->height(), full / 2.0, 1);
    EXPECT_NEAR(w->ib->y(), massTop - full / 2.0, 1);  // the mass follows the spring's end
    const double before = w->angle();
    // The timer turns it on its own (two ticks of 100 ms).
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->angle() >= before + 20; }, 10000)) << w->angle();
    w->close();
    EXPECT_FALSE(w->Timer1.isActive());
}

// A rule written out whole, so that two rules compare as texts and a difference shows.
std::string declaredRuleText(const platform::InputRule& r)
{
    const platform::Domain& d = r.domain;
    return std::to_string(static_cast<int>(r.kind)) + (d.loOpen ? " (" : " [") + std::to_string(d.lo) + ", " +
           std::to_string(d.hi) + (d.hiOpen ? ")" : "]") + (d.whole ? " whole" : "") +
           (r.whenEmpty ? " empty=" + std::to_string(*r.whenEmpty) : "") + (r.blankNotGiven ? " blank" : "");
}

// Each box, in the order its calculator takes it, is declared with the rule the engine reads
// that input under.
template <std::size_t N>
void expectDeclaredWithRules(const std::array<QLineEdit*, N>& boxes, const std::array<platform::InputRule, N>& rules)
{
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(boxes[i]->objectName().toStdString() + " " + std::to_string(i));
        const platform::InputDeclaration* declared = platform::declarationOf(boxes[i]);
        ASSERT_NE(declared, nullptr);
        EXPECT_EQ(declaredRuleText(declared->rule()), declaredRuleText(rules[i]));
    }
}

TEST_F(CalculatorWindowsTest, BoxesDeclaredWithTheRulesTheirEngineReads)
{
    auto* heat = open<thermo>();
    expectDeclaredWithRules<5>({heat->m, heat->c, heat->a, heat->pe, heat->dt}, heatingRules());
    expectDeclaredWithRules<5>({heat->l1, heat->alpha, heat->dtl, heat->ml, heat->ctm}, expansionRules());
    expectDeclaredWithRules<3>({heat->dp, heat->d, heat->cte}, throttleRules());
    heat->close();
    auto* valve = open<hydro>();
    expectDeclaredWithRules<5>({valve->d, valve->s, valve->l, valve->nu, valve->dp}, leakRules());
    valve->close();
    auto* statics = open<statique>();
    expectDeclaredWithRules<6>({statics->pv, statics->dv, statics->mf, statics->da, statics->ma, statics->mt},
                               boltRules());
    expectDeclaredWithRules<5>({statics->fa, statics->mp, statics->m1, statics->a, statics->b}, colletRules());
    statics->close();
    auto* clamp = open<excentr>();
    expectDeclaredWithRules<6>({clamp->r1, clamp->r2, clamp->re, clamp->mu, clamp->mu0, clamp->ms}, clampRules());
    clamp->close();
    auto* dynamics = open<dyna>();
    expectDeclaredWithRules<4>({dynamics->e[0], dynamics->e[1], dynamics->e[2], dynamics->e[3]}, cylinderRules());
    expectDeclaredWithRules<3>({dynamics->e[4], dynamics->e[5], dynamics->e[6]}, centrifugalRules());
    expectDeclaredWithRules<5>({dynamics->k, dynamics->m, dynamics->f, dynamics->d, dynamics->dt}, springRules());
    dynamics->close();
    auto* reel = open<bobines>();
    expectDeclaredWithRules<5>({reel->de, reel->di, reel->l, reel->dt, reel->ls}, reelRules());
    reel->close();
}

TEST_F(CalculatorWindowsTest, LauncherOpensTheEightWindows)
{
    physics::register_windows();
    for (const char* name : {"optique", "fmeta", "bobines", "dyna", "statique", "excentr", "thermo", "hydro"}) {
        SCOPED_TRACE(name);
        shell::ToolWindow* w = shell::show_window(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), name);
        EXPECT_FALSE(w->inherits("shell::PlaceholderWindow"));
        w->close();
    }
}

}  // namespace
