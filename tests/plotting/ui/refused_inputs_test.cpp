// A refused input leaves no earlier answer beside it: each window computes from a good input,
// then the user types a text that is not a number, empties a box that has no default or gives
// a value the computation cannot take, and every answer of that input is empty while the box
// keeps what was typed.
#include <functional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/canvas.h"
#include "plotting/ui/alea.h"
#include "plotting/ui/fs.h"
#include "plotting/ui/fspi.h"
#include "plotting/ui/histo.h"
#include "plotting/ui/matrices.h"
#include "plotting/ui/new_funct.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"
#include "support/typed_answers.h"

namespace {

using namespace plotting;

// One window: how to open it, the box typed into, what runs the computation, the answers.
struct RefusedCase {
    // Label that SCOPED_TRACE reports for any failure inside this case.
    const char* what;
    // Creates and shows a fresh window, already filled so that the good input gives an answer.
    std::function<QWidget*()> open;
    // Picks the box in that window that receives the good text, then the bad one.
    std::function<QWidget*(QWidget*)> input;
    const char* good;
    const char* bad;
    // Starts the computation; for windows that compute in steps it also waits until they are idle.
    std::function<void(QWidget*)> run;
    // Every box or label that must be empty after the bad input.
    std::function<std::vector<QWidget*>(QWidget*)> answers;
};

// Unchecked cast: the caller must pass a widget of class W, which each case guarantees by pairing
// its lambdas with its own opener.
template <class W>
W* as(QWidget* w)
{
    return static_cast<W*>(w);
}

template <class W>
std::function<QWidget*()> opener()
{
    return [] {
        auto* w = new W();
        w->show();
        return w;
    };
}

// Polls for up to 60 seconds; returns true as soon as busy() is false, and false if the time runs
// out.
bool waitIdle(const std::function<bool()>& busy)
{
    return QTest::qWaitFor([&] { return !busy(); }, 60000);
}

// Writes 2 into la, ca and cb, and fills A and B with the rows 1 2 and 3 4, whose determinant is
// 1·4 − 2·3 = −2, so every matrices case starts from readable, square input.
void matricesSquare2(matrices* w)
{
    for (QLineEdit* e : {w->la, w->ca, w->cb})
        e->setText("2");
    const char* cells[2][2] = {{"1", "2"}, {"3", "4"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            w->a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setText(cells[r][c]);
            w->b[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setText(cells[r][c]);
        }
}

class RefusedInputs : public testsupport::ProgramFolderTest {};

TEST_F(RefusedInputs, EveryAnswerOfARefusedInputIsEmptied)
{
    // Under the French locale the comma is the decimal sign, so "0,5" and "0,2" below read as
    // numbers and "1,5" reads as a number that is not whole.
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    const auto matricesOpen = [] {
        auto* w = new matrices();
        w->show();
        matricesSquare2(w);
        return static_cast<QWidget*>(w);
    };
    // Builds a run step from a button choice: click, then wait for idle. A failed ASSERT inside
    // the lambda only ends that lambda.
    const auto matricesRun = [](std::function<QPushButton*(matrices*)> button) {
        return [button](QWidget* w) {
            button(as<matrices>(w))->click();
            ASSERT_TRUE(waitIdle([w] { return as<matrices>(w)->busy(); }));
        };
    };
    // Command5[0] is the determinant button for A, used by the first matrices case.
    const auto determinantA = matricesRun([](matrices* m) { return m->Command5[0]; });
    const auto cellA = [](int r, int c) {
        return [r, c](QWidget* w) -> QWidget* { return as<matrices>(w)->a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    };
    const auto seriesRun = [](QWidget* w) {
        as<fs>(w)->Command1->click();
        ASSERT_TRUE(waitIdle([w] { return as<fs>(w)->busy(); }));
    };
    // Good input is the sum of 1/n for n from 1 to 4, that is 25/12, so each series case starts
    // with a filled answer.
    const auto seriesOpen = [] {
        auto* w = new fs();
        w->show();
        w->f1->setPlainText("1/n");
        w->n0->setPlainText("1");
        w->n->setPlainText("4");
        return static_cast<QWidget*>(w);
    };
    // Activation resets the boxes: it has happened before the user types.
    const auto aleaOpen = [] {
        auto* w = new alea(99u);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return static_cast<QWidget*>(w);
    };
    // The index given to loi_Click matches the one set in the list, so the exponential law is
    // chosen before the user types.
    const auto aleaExponential = [aleaOpen] {
        QWidget* w = aleaOpen();
        as<alea>(w)->loi->setCurrentIndex(4);
        as<alea>(w)->loi_Click(4);  // as a choice in the list
        return w;
    };
    // The log-normal law is chosen here because a mean of 1000 needs e^1000, which is beyond the
    // largest double (about e^709.8).
    const auto aleaLogNormal = [aleaOpen] {
        QWidget* w = aleaOpen();
        as<alea>(w)->loi->setCurrentIndex(2);
        as<alea>(w)->loi_Click(2);
        return w;
    };
    // Bad texts cover several kinds of refusal: plain words, a number followed by letters such as
    // "12abc", a space between two numbers, "1E308", which reads as a number but is beyond 16
    // bits, a first index above the last, a term such as log(0) that fails for every n, and a zero
    // Lambda.
    const RefusedCase cases[] = {
        {"matrices: a cell of A that is not a number has no determinant", matricesOpen, cellA(0, 1), "2", "abc",
         determinantA,
         [](QWidget* w) { return std::vector<QWidget*>{as<matrices>(w)->da}; }},
        {"matrices: a non-square A has no determinant", matricesOpen, [](QWidget* w) -> QWidget* { return as<matrices>(w)->ca; },
         "2", "3", [](QWidget* w) { as<matrices>(w)->Command5[0]->click(); waitIdle([w] { return as<matrices>(w)->busy(); }); },
         [](QWidget* w) { return std::vector<QWidget*>{as<matrices>(w)->da}; }},
        {"matrices: the inverse of an unreadable A", matricesOpen, cellA(1, 0), "3", "1 2",
         matricesRun([](matrices* m) { return m->Command1; }),
         [](QWidget* w) {
             // An unreadable A empties its determinant as well as the inverse, the inverse's
             // determinant and all four cells of the inverse.
             auto* m = as<matrices>(w);
             return std::vector<QWidget*>{m->da, m->dv, m->v[0][0], m->v[0][1], m->v[1][0], m->v[1][1]};
         }},
        {"matrices: the product with a cell that is not a number", matricesOpen, cellA(1, 1), "4", "x",
         matricesRun([](matrices* m) { return m->Command2; }),
         [](QWidget* w) {
             // Cell (1, 1) of A is changed, and only dp and row 1 of p are listed; row 0 of p is
             // not checked.
             auto* m = as<matrices>(w);
             return std::vector<QWidget*>{m->dp, m->p[1][0], m->p[1][1]};
         }},
        {"elliptic integrals: Carlson with a step count that is not a number", opener<new_funct>(),
         [](QWidget* w) -> QWidget* { return as<new_funct>(w)->n; }, "10", "abc",
         [](QWidget* w) {
             // The Carlson arguments are written again before each click, so the step count is the
             // only input that is bad.
             auto* e = as<new_funct>(w);
             e->x->setText("0");
             e->y->setText("1");
             e->z->setText("2");
             e->p->setText("3");
             e->Command33->click();
         },
         [](QWidget* w) {
             auto* e = as<new_funct>(w);
             return std::vector<QWidget*>{e->rf, e->rc, e->rj, e->rd, e->rg};
         }},
        {"elliptic integrals: Legendre with a step count beyond 16 bits", opener<new_funct>(),
         [](QWidget* w) -> QWidget* { return as<new_funct>(w)->n; }, "10", "1E308",
         [](QWidget* w) {
             // Decimal commas match the French locale set above, so every Legendre input except
             // the step count can be read.
             auto* e = as<new_funct>(w);
             e->lk->setText("0,5");
             e->la->setText("1");
             e->ln->setText("0,2");
             e->Command1->click();
         },
         [](QWidget* w) {
             auto* e = as<new_funct>(w);
             return std::vector<QWidget*>{e->k, e->e, e->fla, e->ea, e->ga, e->da};
         }},
        {"series: a last index that is not a number", seriesOpen, [](QWidget* w) -> QWidget* { return as<fs>(w)->n; },
         "4", "abc", seriesRun, [](QWidget* w) { return std::vector<QWidget*>{as<fs>(w)->s, as<fs>(w)->ss}; }},
        {"series: a first index that is empty", seriesOpen, [](QWidget* w) -> QWidget* { return as<fs>(w)->n0; }, "1",
         "", seriesRun, [](QWidget* w) { return std::vector<QWidget*>{as<fs>(w)->s, as<fs>(w)->ss}; }},
        {"series: a last index below the first sums nothing", seriesOpen,
         [](QWidget* w) -> QWidget* { return as<fs>(w)->n0; }, "1", "9", seriesRun,
         [](QWidget* w) { return std::vector<QWidget*>{as<fs>(w)->ss}; }},
        {"series: an empty term", seriesOpen, [](QWidget* w) -> QWidget* { return as<fs>(w)->f1; }, "1/n", "",
         seriesRun, [](QWidget* w) { return std::vector<QWidget*>{as<fs>(w)->s, as<fs>(w)->ss}; }},
        {"series: a term that fails everywhere", seriesOpen, [](QWidget* w) -> QWidget* { return as<fs>(w)->f1; },
         "1/n", "log(0)", seriesRun, [](QWidget* w) { return std::vector<QWidget*>{as<fs>(w)->s, as<fs>(w)->ss}; }},
        {"series analyser: a random count that is not a number",
         [] {
             auto* w = new histo();
             w->show();
             w->activateWindow();  // activation writes 100 in the count: done before typing
             EXPECT_TRUE(QTest::qWaitForWindowActive(w));
             return static_cast<QWidget*>(w);
         },
         [](QWidget* w) -> QWidget* { return as<histo>(w)->nbi; }, "5", "12abc",
         [](QWidget* w) { as<histo>(w)->Command1->click(); },
         [](QWidget* w) {
             // Every result of the analyser is listed, the generated series r included, since the
             // bad count is the one the generation reads.
             auto* h = as<histo>(w);
             return std::vector<QWidget*>{h->r, h->ma, h->m, h->e, h->t, h->ra, h->rb};
         }},
        {"series analyser: an item that only starts with a number",
         [] {
             auto* w = new histo();
             w->show();
             return static_cast<QWidget*>(w);
         },
         [](QWidget* w) -> QWidget* { return as<histo>(w)->r; }, "1;2;3;5", "1;2x;3;5",
         [](QWidget* w) { as<histo>(w)->Command2->click(); },
         [](QWidget* w) {
             // Here r itself is the input, so only the statistics computed from it are expected to
             // be emptied.
             auto* h = as<histo>(w);
             return std::vector<QWidget*>{h->ma, h->m, h->e, h->t, h->ra, h->rb};
         }},
        {"distributions: a sample size that is not a number", aleaOpen,
         [](QWidget* w) -> QWidget* { return as<alea>(w)->nt; }, "10", "12abc",
         [](QWidget* w) { as<alea>(w)->Command2->click(); },
         [](QWidget* w) { return std::vector<QWidget*>{as<alea>(w)->r}; }},
        {"distributions: a sample size beyond 16 bits", aleaOpen,
         [](QWidget* w) -> QWidget* { return as<alea>(w)->nt; }, "10", "1E308",
         [](QWidget* w) { as<alea>(w)->Command2->click(); },
         [](QWidget* w) { return std::vector<QWidget*>{as<alea>(w)->r}; }},
        {"distributions: a Min that is not a number", aleaOpen, [](QWidget* w) -> QWidget* { return as<alea>(w)->a; },
         "2", "1 2", [](QWidget* w) { as<alea>(w)->Command2->click(); },
         [](QWidget* w) { return std::vector<QWidget*>{as<alea>(w)->r}; }},
        {"distributions: a mean whose exponential overflows", aleaLogNormal,
         [](QWidget* w) -> QWidget* { return as<alea>(w)->a; }, "1", "1000",
         [](QWidget* w) { as<alea>(w)->Command2->click(); },
         [](QWidget* w) { return std::vector<QWidget*>{as<alea>(w)->r}; }},
        {"distributions: a sample size that is not whole", aleaOpen,
         [](QWidget* w) -> QWidget* { return as<alea>(w)->nt; }, "10", "1,5",
         [](QWidget* w) { as<alea>(w)->Command2->click(); },
         [](QWidget* w) { return std::vector<QWidget*>{as<alea>(w)->r}; }},
        {"distributions: Lambda 0 divides", aleaExponential, [](QWidget* w) -> QWidget* { return as<alea>(w)->b; },
         "2", "0", [](QWidget* w) { as<alea>(w)->Command2->click(); },
         [](QWidget* w) { return std::vector<QWidget*>{as<alea>(w)->r}; }},
    };
    // Each case gets its own window, which is closed and deleted before the next case opens, so no
    // case sees the boxes or answers of another.
    for (const RefusedCase& k : cases) {
        SCOPED_TRACE(k.what);
        QWidget* w = k.open();
        // The input box and the answers are looked up in this case's own window; the lambdas
        // capture w by reference, and w stays alive until the delete below.
        testsupport::expectRefusedInputEmptiesAnswers(
            k.input(w), k.good, k.bad, [&] { k.run(w); }, [&] { return k.answers(w); });
        w->close();
        delete w;
    }
}

// The needle's estimate belongs to the totals beside it: after a reset no estimate of the
// earlier totals stays.
TEST_F(RefusedInputs, BuffonResetEmptiesTheEstimate)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    // Stored totals of 40 throws and 25 crossings give the shown 3,2, which matches 2 × 40 / 25
    // written with a decimal comma.
    shell::set_param("pia", "nlt", "40");
    shell::set_param("pia", "nlc", "25");
    auto* w = new fspi();
    w->show();
    // The stored totals are read on activation, so the window must be active before the estimate
    // is checked.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->pia->text(), "3,2");
    EXPECT_FALSE(w->erp->text().isEmpty());
    // Command1 sets both totals to 0, and the estimate and its error must then be empty, not left
    // showing the values from 40 and 25.
    w->Command1->click();
    EXPECT_EQ(w->nlt->text(), "0");
    EXPECT_EQ(w->nlc->text(), "0");
    EXPECT_EQ(w->pia->text(), "");
    EXPECT_EQ(w->erp->text(), "");
    w->close();
    delete w;
}

}  // namespace
