// A refused input leaves no earlier answer beside it, in the triangle window: the angle rows,
// the solver and the digits of e and π. Each case computes from a good input, then the user
// types a text that is not a number, empties a box that has no default or gives elements
// that admit no triangle: every answer of that input is empty and the box keeps the typing.
#include <functional>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "graphics/ui/dessins.h"
#include "support/test_support.h"
#include "support/typed_answers.h"

namespace {

using graphics::dessins;

struct TriangleCase {
    const char* what;
    QLineEdit* dessins::*input;
    const char* good;
    const char* bad;
    std::function<void(dessins*)> setUp;  // before the good input
    std::function<void(dessins*)> run;    // after each input
    std::function<std::vector<QWidget*>(dessins*)> answers;
};

class TriangleRefusedInputs : public testsupport::ProgramFolderTest {};

TEST_F(TriangleRefusedInputs, EveryAnswerOfARefusedInputIsEmptied)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    const auto nothing = [](dessins*) {};
    const auto calc = [](dessins* w) { w->Command7->click(); };
    const auto sides34 = [](dessins* w) {
        testsupport::typeOver(w->ac, "4");
        testsupport::typeOver(w->bc, "3");
    };
    const auto angles = [](dessins* w) {
        return std::vector<QWidget*>{w->ar, w->br, w->cr, w->ad, w->bd, w->cd, w->adc, w->bdc, w->cdc};
    };
    const TriangleCase cases[] = {
        {"degrees that are not a number", &dessins::ad, "30", "abc", nothing, nothing,
         [](dessins* w) { return std::vector<QWidget*>{w->adc, w->ar}; }},
        {"decimal degrees emptied", &dessins::bdc, "12,5", "", nothing, nothing,
         [](dessins* w) { return std::vector<QWidget*>{w->bd, w->bm, w->bse, w->br}; }},
        {"radians that are not a number", &dessins::cr, "1", "1 2", nothing, nothing,
         [](dessins* w) { return std::vector<QWidget*>{w->cd, w->cm, w->cse, w->cdc}; }},
        {"minutes that are not a number", &dessins::am, "15", "x", [](dessins* w) { testsupport::typeOver(w->ad, "30"); },
         nothing, [](dessins* w) { return std::vector<QWidget*>{w->adc, w->ar}; }},
        {"a side that is not a number solves nothing", &dessins::ab, "5", "abc", sides34, calc, angles},
        {"sides that admit no triangle", &dessins::ab, "5", "10", sides34, calc, angles},
        {"two angles and a side, then angles adding up to more than pi", &dessins::br, "1", "2,5",
         [](dessins* w) {
             testsupport::typeOver(w->ar, "1");
             testsupport::typeOver(w->ab, "10");
         },
         calc, [](dessins* w) { return std::vector<QWidget*>{w->cr, w->cd, w->bc, w->ac}; }},
        {"digits of pi for a count that is not a number", &dessins::nd, "20", "abc", nothing,
         [](dessins* w) { w->Command2->click(); }, [](dessins* w) { return std::vector<QWidget*>{w->npi}; }},
    };
    for (const TriangleCase& k : cases) {
        SCOPED_TRACE(k.what);
        auto* w = new dessins();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->Command3->click();  // the solver panel
        w->Command6->click();  // "CLS": none of the boxes an earlier case left and stored
        k.setUp(w);
        testsupport::expectRefusedInputEmptiesAnswers(
            w->*k.input, k.good, k.bad, [&] { k.run(w); }, [&] { return k.answers(w); });
        w->close();
        delete w;
    }
}

}  // namespace
