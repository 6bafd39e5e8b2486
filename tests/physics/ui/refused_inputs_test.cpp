// The physics calculators after a good answer: an input that is not a number, an empty box
// where the window gives none a value, a value out of range or one that makes the computation
// fail empties every answer that input feeds, and the input keeps what was typed.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "physics/ui/bobines.h"
#include "physics/ui/dyna.h"
#include "physics/ui/elec.h"
#include "physics/ui/fmeta.h"
#include "physics/ui/ftpe.h"
#include "physics/ui/inertie.h"
#include "physics/ui/poutres.h"
#include "physics/ui/statique.h"
#include "physics/ui/thermo.h"
#include "platform/ui/chart.h"
#include "support/test_support.h"

namespace {

using namespace physics;

// One case: the window opened and brought to a good answer, the refused input, the answers.
struct RefusedCase {
    std::string what;
    std::function<QWidget*()> open;
    std::function<void(QWidget*)> answer;
    std::function<QLineEdit*(QWidget*)> input;  // null when the case changes a control itself
    std::function<void(QWidget*)> spoil;        // used when there is no input box
    QString bad;
    std::function<QList<QWidget*>(QWidget*)> answers;
};

// What an answer control shows: its text, or "chart" for a chart holding series.
QString refusedShown(QWidget* a)
{
    if (auto* e = qobject_cast<QLineEdit*>(a))
        return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(a))
        return t->toPlainText();
    if (auto* c = qobject_cast<platform::Chart*>(a))
        return c->columnCount() > 0 ? QStringLiteral("chart") : QString();
    ADD_FAILURE() << "no reading for " << a->metaObject()->className();
    return {};
}

void refusedClick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A case whose input is a box of window W, typed with `bad`.
template <class W, class Prepare, class In, class Press, class Out>
RefusedCase typed(const char* what, Prepare prepare, In input, const char* bad, Press press, Out answers)
{
    RefusedCase c;
    c.what = what;
    c.open = [prepare] {
        auto* w = new W();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        prepare(w);
        return static_cast<QWidget*>(w);
    };
    c.answer = [press](QWidget* w) { press(static_cast<W*>(w)); };
    c.input = [input](QWidget* w) { return input(static_cast<W*>(w)); };
    c.bad = QString::fromUtf8(bad);
    c.answers = [answers](QWidget* w) { return answers(static_cast<W*>(w)); };
    return c;
}

const auto refusedNothing = [](auto*) {};

std::vector<RefusedCase> refusedCases()
{
    std::vector<RefusedCase> cases;
    // Heat: every result from the mass; the power feeds tau and what is read from it.
    const auto heatAll = [](thermo* w) { return QList<QWidget*>{w->ct, w->t, w->tt, w->kt}; };
    const auto heatOk = [](thermo* w) { refusedClick(w->Command2); };
    for (const char* bad : {"abc", "1 2", "", "1E308"})
        cases.push_back(typed<thermo>("heating, mass", refusedNothing, [](thermo* w) { return w->m; }, bad, heatOk, heatAll));
    cases.push_back(typed<thermo>("heating, power 0", refusedNothing, [](thermo* w) { return w->pe; }, "0", heatOk,
                                  [](thermo* w) { return QList<QWidget*>{w->t, w->tt, w->kt}; }));
    cases.push_back(typed<thermo>(
        "expansion, length", refusedNothing, [](thermo* w) { return w->l1; }, "abc",
        [](thermo* w) { refusedClick(w->Command1); }, [](thermo* w) { return QList<QWidget*>{w->dl, w->l2}; }));
    cases.push_back(typed<thermo>(
        "throttle, density 0", refusedNothing, [](thermo* w) { return w->d; }, "0",
        [](thermo* w) { refusedClick(w->Command3); }, [](thermo* w) { return QList<QWidget*>{w->ev, w->di}; }));
    for (const char* bad : {"zero", "0"})
        cases.push_back(typed<hydro>(
            "leak, viscosity", refusedNothing, [](hydro* w) { return w->nu; }, bad,
            [](hydro* w) { refusedClick(w->Command2); }, [](hydro* w) { return QList<QWidget*>{w->q}; }));

    // Statics: the pitch feeds the thread angle and all that follows; the torque the forces.
    const auto bolt = [](statique* w) { refusedClick(w->Command1); };
    cases.push_back(typed<statique>("bolt, pitch", refusedNothing, [](statique* w) { return w->pv; }, "abc", bolt,
                                    [](statique* w) { return QList<QWidget*>{w->af, w->fs, w->mr, w->ms, w->md}; }));
    for (const char* bad : {"x", "-1", ""})
        cases.push_back(typed<statique>("bolt, torque", refusedNothing, [](statique* w) { return w->mt; }, bad, bolt,
                                        [](statique* w) { return QList<QWidget*>{w->fs, w->mr, w->ms, w->md}; }));
    cases.push_back(typed<statique>(
        "collet, axial force", refusedNothing, [](statique* w) { return w->fa; }, "abc",
        [](statique* w) { refusedClick(w->Command2); }, [](statique* w) { return QList<QWidget*>{w->fp, w->r, w->fr}; }));
    cases.push_back(typed<excentr>(
        "clamp, radius", refusedNothing, [](excentr* w) { return w->r1; }, "abc",
        [](excentr* w) { refusedClick(w->Command2); }, [](excentr* w) { return QList<QWidget*>{w->ch1}; }));

    // Dynamics.
    cases.push_back(typed<dyna>(
        "cylinder, diameter", refusedNothing, [](dyna* w) { return w->e[0]; }, "abc",
        [](dyna* w) { refusedClick(w->Command1); }, [](dyna* w) { return QList<QWidget*>{w->r[0], w->r[1]}; }));
    cases.push_back(typed<dyna>(
        "cylinder, density out of range", refusedNothing, [](dyna* w) { return w->e[3]; }, "1E300",
        [](dyna* w) { refusedClick(w->Command1); }, [](dyna* w) { return QList<QWidget*>{w->r[0], w->r[1]}; }));
    cases.push_back(typed<dyna>("centrifugal, speed", refusedNothing, [](dyna* w) { return w->e[6]; }, "abc",
                                [](dyna* w) { refusedClick(w->Command3); },
                                [](dyna* w) { return QList<QWidget*>{w->r[2], w->r[3], w->r[4], w->r[5]}; }));
    for (const char* bad : {"abc", "0"})
        cases.push_back(typed<dyna>("spring, stiffness", refusedNothing, [](dyna* w) { return w->k; }, bad,
                                    [](dyna* w) { refusedClick(w->Command2); },
                                    [](dyna* w) { return QList<QWidget*>{w->fp, w->fa, w->ds}; }));
    cases.push_back(typed<dyna>(
        "spring, damping", refusedNothing, [](dyna* w) { return w->d; }, "x", [](dyna* w) { refusedClick(w->Command2); },
        [](dyna* w) { return QList<QWidget*>{w->fa}; }));

    // Reel: an empty box counts as 0, a text that is not a number winds nothing.
    for (const char* bad : {"abc", "0", ""})
        cases.push_back(typed<bobines>("reel, wire", refusedNothing, [](bobines* w) { return w->dt; }, bad,
                                       [](bobines* w) { refusedClick(w->Command1); },
                                       [](bobines* w) { return QList<QWidget*>{w->lm, w->nbsm, w->nbt, w->nbtm, w->lc}; }));

    // Electricity: formula 27 (R = 2, C = 3 gives 6 and 30) computes as it is typed.
    const auto formula27 = [](elec* w) {
        w->elecl->setCurrentIndex(27);
        w->select();
        QTest::keyClicks(w->elece[0], QStringLiteral("2"));
        QTest::keyClicks(w->elece[1], QStringLiteral("3"));
    };
    for (const char* bad : {"abc", "1 2", "", "1E308"})
        cases.push_back(typed<elec>("electricity, R", formula27, [](elec* w) { return w->elece[0]; }, bad, refusedNothing,
                                    [](elec* w) { return QList<QWidget*>{w->elecr[0], w->elecr[1]}; }));

    // Section: rectangle 20 x 10; an empty box counts as 0.
    const auto rectangle = [](inertie* w) {
        w->selectShape(3);
        QTest::keyClicks(w->e[0], QStringLiteral("20"));
        QTest::keyClicks(w->e[1], QStringLiteral("10"));
    };
    const auto section = [](inertie* w) {
        return QList<QWidget*>{w->s, w->xc, w->yc, w->ix, w->iy, w->iz};
    };
    const auto sectionOk = [](inertie* w) { refusedClick(w->Command1); };
    for (const char* bad : {"abc", "20mm"})
        cases.push_back(typed<inertie>("section, width", rectangle, [](inertie* w) { return w->e[0]; }, bad, sectionOk, section));
    // b³ overflows: the moments that take it.
    cases.push_back(typed<inertie>("section, width out of range", rectangle, [](inertie* w) { return w->e[0]; }, "1E300",
                                   sectionOk, [](inertie* w) { return QList<QWidget*>{w->iy, w->iz}; }));

    // Beam, case 0: every result is an answer to the case's five inputs.
    const auto beam = [](poutres* w) {
        const std::pair<BeamInput, const char*> values[] = {
            {BeamInput::l, "1000"}, {BeamInput::p, "7"}, {BeamInput::a, "300"}, {BeamInput::e, "210000"}, {BeamInput::iz, "1000000"}};
        for (const auto& [box, value] : values) {
            w->inputBox(box)->clear();
            QTest::keyClicks(w->inputBox(box), QString::fromLatin1(value));
        }
    };
    // A refused load, junk, empty or beyond any number: every result that reads it (the shear
    // and moment between C and B are 0 whatever it is).
    const auto loadResults = [](poutres* w) {
        QList<QWidget*> fed;
        for (BeamBox b : {BeamBox::ra, BeamBox::ma, BeamBox::f, BeamBox::f1, BeamBox::t1, BeamBox::m1, BeamBox::defo1,
                          BeamBox::defo2})
            fed << w->resultBox(b);
        return fed;
    };
    for (const char* bad : {"abc", "7.0.0", "", "1E999"})
        cases.push_back(typed<poutres>("beam, load", beam, [](poutres* w) { return w->inputBox(BeamInput::p); }, bad,
                                       [](poutres* w) { refusedClick(w->Command1); }, loadResults));
    // A load placed before A or beyond B: every result that reads its place.
    for (const char* bad : {"1000,5", "-1"})
        cases.push_back(typed<poutres>(
            "beam, place", beam, [](poutres* w) { return w->inputBox(BeamInput::a); }, bad,
            [](poutres* w) { refusedClick(w->Command1); },
            [](poutres* w) {
                QList<QWidget*> fed;
                for (BeamBox b : {BeamBox::ma, BeamBox::f, BeamBox::f1, BeamBox::m1, BeamBox::defo1, BeamBox::defo2})
                    fed << w->resultBox(b);
                return fed;
            }));
    cases.push_back(typed<poutres>(
        "beam, modulus 0", beam, [](poutres* w) { return w->inputBox(BeamInput::e); }, "0",
        [](poutres* w) { refusedClick(w->Command1); },
        [](poutres* w) {
            return QList<QWidget*>{w->resultBox(BeamBox::f), w->resultBox(BeamBox::f1), w->resultBox(BeamBox::defo1),
                                   w->resultBox(BeamBox::defo2)};
        }));

    // Molar mass: a formula that does not read shows "Erreur" and no earlier result.
    {
        RefusedCase c = typed<ftpe>(
            "molar mass, formula", [](ftpe* w) { refusedClick(w->Command2); }, [](ftpe*) { return nullptr; }, "h2o",
            [](ftpe* w) {
                w->f->setEditText(QStringLiteral("H2O"));
                refusedClick(w->Command3);
            },
            [](ftpe* w) { return QList<QWidget*>{w->r}; });
        c.input = nullptr;
        c.spoil = [](QWidget* window) {
            auto* w = static_cast<ftpe*>(window);
            w->f->setEditText(QStringLiteral("h2o"));
            refusedClick(w->Command3);
        };
        cases.push_back(c);
    }

    // Hollow sphere: all the mass in the core leaves nothing to compute.
    {
        RefusedCase c = typed<fmeta>(
            "hollow sphere, core share", refusedNothing, [](fmeta*) { return nullptr; }, "",
            [](fmeta* w) { refusedClick(w->Command5); },
            [](fmeta* w) { return QList<QWidget*>{w->r[0], w->r[1], w->r[2], w->r[3], w->r[5]}; });
        c.input = nullptr;
        c.spoil = [](QWidget* window) {
            auto* w = static_cast<fmeta*>(window);
            w->sl[0]->setFocus();
            QTest::keyClick(w->sl[0], Qt::Key_End);
            refusedClick(w->Command5);
        };
        cases.push_back(c);
    }
    return cases;
}

class RefusedInputsTest : public testsupport::ProgramFolderTest {};

TEST_F(RefusedInputsTest, NoAnswerStaysBesideARefusedInput)
{
    for (const RefusedCase& c : refusedCases()) {
        SCOPED_TRACE(c.what + " = \"" + c.bad.toStdString() + "\"");
        QWidget* w = c.open();
        c.answer(w);
        const QList<QWidget*> answers = c.answers(w);
        for (QWidget* a : answers)
            ASSERT_FALSE(refusedShown(a).isEmpty()) << "no good answer in " << a->objectName().toStdString();
        if (c.input) {
            QLineEdit* in = c.input(w);
            in->clear();
            QTest::keyClicks(in, c.bad);
            c.answer(w);
            EXPECT_EQ(in->text(), c.bad);
        } else {
            c.spoil(w);
        }
        for (QWidget* a : answers)
            EXPECT_EQ(refusedShown(a), "") << a->objectName().toStdString() << " index " << a->property("index").toInt();
        delete w;
    }
}

}  // namespace
