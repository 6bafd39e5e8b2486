// The matrices window: the 2 x 2 worked example in French, 1 x 1, singular and non-square
// inverses, sizes that follow and clamp, the product's rounding, random fill and copy, a
// press during a computation that starts it over, Escape that stops it, and every cell kept in
// the settings.
#include "plotting/ui/matrices.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "platform/ui/step_runner.h"
#include "support/declared_inputs_check.h"
#include "support/reference_tool.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/cofactor_matrix.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using plotting::matrices;

class MatricesWindow : public testsupport::ProgramFolderTest {
protected:
    matrices* open()
    {
        auto* w = new matrices();
        w->show();
        return w;
    }
    static bool waitIdle(matrices* w)
    {
        for (int i = 0; i < 500 && w->busy(); ++i)
            QTest::qWait(5);
        return !w->busy();
    }
    static QLineEdit* cell(matrices::Grid& g, int r, int c)
    {
        return g[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
    }
    static void fill(matrices::Grid& g, std::initializer_list<std::initializer_list<const char*>> rows)
    {
        int r = 1;
        for (const auto& row : rows) {
            int c = 1;
            for (const char* t : row)
                cell(g, r, c++)->setText(QString::fromUtf8(t));
            ++r;
        }
    }
    static void square(matrices* w, const char* n)
    {
        w->la->setText(n);
        w->ca->setText(n);
    }
};

// Each header row holds its determinant box whole: A's and B's end before 1/A's and AxB's
// rows begin, so no box hides part of another.
TEST_F(MatricesWindow, DeterminantBoxesAreNotCoveredByTheNextColumn)
{
    matrices* w = open();
    QApplication::processEvents();
    const auto rectOf = [w](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    const struct {
        QLineEdit* det;
        QLineEdit* nextRowFirst;  // the first box of the header to the right
    } pairs[] = {{w->da, w->lv}, {w->db, w->lp}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.det->objectName().toStdString());
        const QRect det = rectOf(p.det);
        EXPECT_EQ(p.det->width(), 110);
        // The next header starts left of its "Lignes" label; the whole box lies before it.
        EXPECT_LT(det.right(), rectOf(p.nextRowFirst->parentWidget()).left());
    }
    for (QLineEdit* det : {w->dv, w->dp})
        EXPECT_LE(rectOf(det).right(), w->width());
}

TEST_F(MatricesWindow, TwoByTwoWorkedExampleInFrench)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    matrices* w = open();
    square(w, "2");
    fill(w->a, {{"1", "2"}, {"3", "4"}});
    w->Command5[0]->click();
    EXPECT_TRUE(w->busy());  // the determinant runs in the window's steps
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->da->text(), "-2");

    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(cell(w->v, 1, 1)->text(), "-2");
    EXPECT_EQ(cell(w->v, 1, 2)->text(), "1");
    EXPECT_EQ(cell(w->v, 2, 1)->text(), "1,5");
    EXPECT_EQ(cell(w->v, 2, 2)->text(), "-0,5");
    EXPECT_EQ(w->dv->text(), "-0,5");
    EXPECT_FALSE(w->pb->isVisible());
    w->close();
}

TEST_F(MatricesWindow, OneByOneSingularAndNonSquareInverses)
{
    matrices* w = open();
    square(w, "1");
    cell(w->a, 1, 1)->setText("4");
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(cell(w->v, 1, 1)->text(), "0.25");
    EXPECT_EQ(w->dv->text(), "0.25");

    // Singular: the 1/A grid is cleared, and the determinant of the earlier 1/A with it.
    square(w, "2");
    fill(w->a, {{"1", "2"}, {"2", "4"}});
    fill(w->v, {{"x", "x"}, {"x", "x"}});
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->da->text(), "0");
    EXPECT_EQ(cell(w->v, 1, 1)->text(), "");
    EXPECT_EQ(cell(w->v, 2, 2)->text(), "");
    EXPECT_EQ(w->dv->text(), "");

    // Non-square after a 1 x 1 inverse: only the clearing (1/A is 3 x 2), A's determinant box
    // keeps its text and 1/A's is emptied with its grid.
    square(w, "1");
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->dv->text(), "1");
    w->la->setText("2");
    w->ca->setText("3");
    fill(w->v, {{"x", "x", "x"}, {"x", "x", "x"}, {"x", "x", "x"}});
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(cell(w->v, 3, 2)->text(), "");
    EXPECT_EQ(cell(w->v, 1, 3)->text(), "x");  // outside 1/A's sizes
    EXPECT_EQ(w->dv->text(), "");
    EXPECT_EQ(w->da->text(), "1");
    w->Command5[0]->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->da->text(), "");  // "D" of a non-square A: no determinant of the earlier A
    w->close();
}

// The sizes that follow show the size set; a size that is not a whole number from 1 to 12
// (15 was turned into 12, 0 hid the grid) stays as typed, the sizes that follow it show
// nothing and the grids it shapes are hidden.
TEST_F(MatricesWindow, SizesFollowOrAreRefused)
{
    matrices* w = open();
    EXPECT_EQ(w->la->text(), "8");  // every opening starts with 8 x 8
    w->la->selectAll();
    QTest::keyClicks(w->la, "12");
    EXPECT_EQ(w->cv->text(), "12");
    EXPECT_EQ(w->lp->text(), "12");
    w->ca->setText("3");
    EXPECT_EQ(w->lb->text(), "3");
    EXPECT_EQ(w->lv->text(), "3");
    EXPECT_TRUE(cell(w->a, 12, 3)->isVisible());
    EXPECT_FALSE(cell(w->a, 12, 4)->isVisible());
    EXPECT_TRUE(cell(w->v, 3, 12)->isVisible());
    EXPECT_FALSE(cell(w->v, 4, 12)->isVisible());
    for (const char* typed : {"15", "0", "2,5", "abc", "1e", ""}) {
        SCOPED_TRACE(typed);
        w->la->selectAll();
        QTest::keyClicks(w->la, typed);
        if (*typed == 0)
            w->la->clear();
        EXPECT_EQ(w->la->text(), typed);
        EXPECT_EQ(w->cv->text(), "");
        EXPECT_EQ(w->lp->text(), "");
        EXPECT_FALSE(cell(w->a, 1, 1)->isVisible());
        EXPECT_FALSE(cell(w->v, 1, 1)->isVisible());
        EXPECT_FALSE(cell(w->p, 1, 1)->isVisible());
        EXPECT_TRUE(cell(w->b, 1, 1)->isVisible());  // B's size does not follow la
        w->Command5[0]->click();
        ASSERT_TRUE(waitIdle(w));
        EXPECT_EQ(w->da->text(), "");
    }
    w->la->setText("3");
    w->ca->setText("3");
    w->Command5[0]->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->da->text(), "4");  // the opening cells: 2 on the diagonal, 1 elsewhere
    w->close();
}

// The cells past the opening 8 x 8, shown by the largest sizes, take what their declarations
// must take and refuse the rest, as the program-wide check does for the cells it reaches.
TEST_F(MatricesWindow, CellsOfTheLargestSizesTakeAndRefuseAsDeclared)
{
    matrices* w = open();
    for (QLineEdit* size : {w->la, w->ca, w->cb})
        size->setText("12");
    const QStringList faults =
        inputcheck::checkShownInputs(w, {cell(w->a, 12, 12), cell(w->a, 9, 1), cell(w->b, 12, 12), cell(w->b, 1, 9)});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    w->close();
}

// Products typed as a user types them in French, against numpy: every cell keeps its
// decimals (the products of these entries have at most five, so numpy's values rounded to
// 9 decimals are their exact texts), and the determinant of AxB is that of the cells shown
// (4,9875 for the first, not 0).
TEST_F(MatricesWindow, ProductKeepsItsDecimalsAgainstNumpy)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    struct Case {
        std::vector<std::vector<const char*>> a, b;
    };
    const Case cases[] = {
        {{{"50", "0,25"}, {"1", "2"}}, {{"0,5", "1"}, {"0,3", "0,7"}}},
        {{{"120,5", "0,003", "7"}, {"-2", "15,25", "0,8"}, {"33", "1", "-0,5"}},
         {{"0,2", "1,5", "-3"}, {"4", "0,01", "2,5"}, {"0,125", "6", "1"}}},
    };
    std::vector<std::string> input;
    for (const Case& c : cases)
        for (const auto* m : {&c.a, &c.b}) {
            std::string line;
            for (const auto& row : *m) {
                for (const char* t : row)
                    line += QString::fromUtf8(t).replace(',', '.').toStdString() + " ";
                line += ";";
            }
            input.push_back(line);
        }
    const std::string script = R"(import sys
import numpy
def matrix(line):
    return numpy.array([[float(v) for v in row.split()] for row in line.split(';') if row.strip()])
lines = sys.stdin.read().splitlines()
for a, b in zip(lines[0::2], lines[1::2]):
    p = matrix(a) @ matrix(b)
    print(' '.join(repr(round(float(v), 9)) for v in p.flatten()), repr(round(float(numpy.linalg.det(p)), 9)))
)";
    SKIP_IF_ABSENT(reftool::absentPython({"numpy"}, "python3-numpy"));
    const auto lines = reftool::runPython(script, input);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), std::size(cases));

    matrices* w = open();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const int n = static_cast<int>(c.a.size());
        SCOPED_TRACE(n);
        for (QLineEdit* size : {w->la, w->ca, w->cb}) {
            size->selectAll();
            QTest::keyClicks(size, QString::number(n));
        }
        cell(w->p, 3, 3)->setText("99");
        for (int r = 1; r <= n; ++r)
            for (int k = 1; k <= n; ++k)
                for (auto [grid, m] : {std::pair{&w->a, &c.a}, std::pair{&w->b, &c.b}}) {
                    QLineEdit* e = cell(*grid, r, k);
                    e->selectAll();
                    QTest::keyClicks(e, QString::fromUtf8((*m)[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)]));
                }
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        ASSERT_TRUE(waitIdle(w));
        const QStringList want = QString::fromStdString((*lines)[i]).replace('.', ',').split(' ');
        ASSERT_EQ(want.size(), n * n + 1);
        for (int r = 1; r <= n; ++r)
            for (int k = 1; k <= n; ++k) {
                QString expected = want[(r - 1) * n + k - 1];
                if (expected.endsWith(",0"))
                    expected.chop(2);
                EXPECT_EQ(cell(w->p, r, k)->text(), expected) << r << "," << k;
            }
        if (n < 3) {
            EXPECT_EQ(cell(w->p, 3, 3)->text(), "");  // the product grid is emptied first
        }
        const auto shownDet = platform::readNumber(w->dp->text());
        const auto det = platform::readNumber(want.back());
        ASSERT_TRUE(shownDet && det) << w->dp->text().toStdString();
        EXPECT_NEAR(*shownDet, *det, 1e-9 * std::abs(*det));
    }
    w->close();
}

// A x 1/A, the inverse copied into B by "1/A": 1 on the diagonal and 0 elsewhere, with small
// entries (1/18 repeats in every cell of the inverse) and with large ones.
TEST_F(MatricesWindow, ProductOfAMatrixAndItsInverseShowsOneAndZero)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    matrices* w = open();
    for (const auto& a : {std::vector<std::vector<const char*>>{{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "4"}},
                          std::vector<std::vector<const char*>>{{"50", "0,25"}, {"1", "2"}}}) {
        const int n = static_cast<int>(a.size());
        SCOPED_TRACE(n);
        square(w, n == 3 ? "3" : "2");
        for (int r = 1; r <= n; ++r)
            for (int k = 1; k <= n; ++k)
                cell(w->a, r, k)->setText(QString::fromUtf8(a[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)]));
        w->Command1->click();
        ASSERT_TRUE(waitIdle(w));
        ASSERT_FALSE(cell(w->v, n, n)->text().isEmpty());
        w->Command3->click();
        w->Command2->click();
        ASSERT_TRUE(waitIdle(w));
        for (int r = 1; r <= n; ++r)
            for (int k = 1; k <= n; ++k)
                EXPECT_EQ(cell(w->p, r, k)->text(), r == k ? "1" : "0") << r << "," << k;
        EXPECT_EQ(w->dp->text(), "1");
    }
    w->close();
}

// Entries below 1: the cells keep every decimal, a zero sum shows "0".
TEST_F(MatricesWindow, ProductOfSmallEntries)
{
    matrices* w = open();
    square(w, "2");
    w->cb->setText("2");
    fill(w->a, {{"0.1", "0"}, {"0.3", "0"}});
    fill(w->b, {{"0.25", "0"}, {"7", "0"}});
    w->Command2->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(cell(w->p, 1, 1)->text(), "0.025");
    EXPECT_EQ(cell(w->p, 2, 1)->text(), "0.075");
    EXPECT_EQ(cell(w->p, 1, 2)->text(), "0");
    w->close();
}

// Entries whose products overflow: A's determinant has no value (never 0, which would call A
// singular), and the product's determinant is not taken from a grid with a cell that has none.
TEST_F(MatricesWindow, OverflowShowsNoDeterminant)
{
    matrices* w = open();
    square(w, "2");
    w->cb->setText("2");
    fill(w->a, {{"1E200", "2"}, {"3", "1E200"}});
    fill(w->b, {{"1E200", "2"}, {"3", "1E200"}});
    w->da->setText("x");
    w->Command5[0]->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->da->text(), "");
    // AxB = (1E400, 0; 0, 1): its first cell has no value, so neither has its determinant.
    fill(w->a, {{"1E200", "0"}, {"0", "1"}});
    fill(w->b, {{"1E200", "0"}, {"0", "1"}});
    w->dp->setText("x");
    w->Command2->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(cell(w->p, 1, 1)->text(), "");
    EXPECT_EQ(cell(w->p, 2, 2)->text(), "1");
    EXPECT_EQ(w->dp->text(), "");
    w->close();
}

// A singular A (0,1 0,2 over 0,3 0,6: singular as typed, though binary cannot hold its
// decimals) has the determinant 0 and no inverse; B does not take the empty 1/A as zeros.
TEST_F(MatricesWindow, SingularMatrixHasNoInverseToCopy)
{
    matrices* w = open();
    square(w, "2");
    w->cb->setText("2");
    fill(w->b, {{"5", "6"}, {"7", "8"}});
    fill(w->a, {{"0.1", "0.2"}, {"0.3", "0.6"}});
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->da->text(), "0");
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(cell(w->v, r, c)->text(), "") << r << "," << c;
    EXPECT_EQ(w->dv->text(), "");
    w->Command3->click();
    EXPECT_EQ(cell(w->b, 1, 1)->text(), "5");
    EXPECT_EQ(cell(w->b, 2, 2)->text(), "8");
    w->close();
}

TEST_F(MatricesWindow, RandomFillInverseAndCopy)
{
    matrices* w = open();
    square(w, "3");
    w->Command4->click();
    ASSERT_TRUE(waitIdle(w));
    plotting::SquareMatrix m(3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            bool ok = false;
            const int v = cell(w->a, r, c)->text().toInt(&ok);
            ASSERT_TRUE(ok && v >= 0 && v <= 999) << cell(w->a, r, c)->text().toStdString();
            m(r - 1, c - 1) = v;
        }
    EXPECT_EQ(w->da->text().toDouble(), plotting::determinant(m));
    EXPECT_EQ(cell(w->a, 4, 1)->text(), "1");  // outside the sizes: the opening value stays

    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    w->Command3->click();
    EXPECT_EQ(w->lb->text(), w->lv->text());
    EXPECT_EQ(w->cb->text(), w->cv->text());
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(cell(w->b, r, c)->text(), cell(w->v, r, c)->text());
    EXPECT_EQ(w->db->text(), w->dv->text());

    // A 12 x 12 determinant and inverse finish quickly (the bar fills either way).
    square(w, "12");
    w->Command4->click();
    ASSERT_TRUE(waitIdle(w));
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->progressValue(), w->progressMaximum());
    EXPECT_FALSE(cell(w->v, 12, 12)->text().isEmpty());
    EXPECT_FALSE(w->dv->text().isEmpty());
    w->close();
}

TEST_F(MatricesWindow, APressDuringAComputationEndsItAndDoesItsOwnWork)
{
    matrices* w = open();
    square(w, "2");
    fill(w->a, {{"1", "2"}, {"3", "4"}});
    fill(w->v, {{"keep", "keep"}, {"keep", "keep"}});
    w->Command5[0]->click();
    ASSERT_TRUE(w->busy());
    EXPECT_TRUE(w->pb->isVisible());
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);
    // The inverse pressed during the determinant: A's inverse, as A stands.
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->da->text(), "-2");
    EXPECT_EQ(cell(w->v, 1, 1)->text(), "-2");
    EXPECT_EQ(cell(w->v, 2, 2)->text(), "-0.5");
    EXPECT_NE(w->cursor().shape(), Qt::BusyCursor);

    // Closing during a computation stops it.
    w->Command1->click();
    ASSERT_TRUE(w->busy());
    w->close();
    EXPECT_FALSE(w->busy());
}

// On the window's own timers: the 12 x 12 inverse pressed again after A changed starts over and
// shows the inverse of A as it now stands, nothing of the run before; Escape stops a run and
// leaves none of its answers.
TEST_F(MatricesWindow, TheInverseStartsOverOnASecondPressAndStopsOnEscape)
{
    matrices* w = open();
    square(w, "12");
    w->cb->setText("12");
    w->Command1->click();
    ASSERT_TRUE(w->busy());
    square(w, "2");
    fill(w->a, {{"1", "2"}, {"3", "4"}});
    w->Command1->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->da->text(), "-2");
    EXPECT_EQ(cell(w->v, 1, 1)->text(), "-2");
    EXPECT_EQ(cell(w->v, 2, 1)->text(), "1.5");
    EXPECT_EQ(w->dv->text(), "-0.5");
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c) {
            if (r > 2 || c > 2) {
                EXPECT_EQ(cell(w->v, r, c)->text(), "") << r << " " << c;
            }
        }

    // A determinant pressed during the inverse ends it: no cell of 1/A is left.
    square(w, "12");
    w->Command1->click();
    ASSERT_TRUE(w->busy());
    w->Command5[2]->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->db->text(), "13");  // 2 on the diagonal and 1 elsewhere
    EXPECT_EQ(cell(w->v, 1, 1)->text(), "");
    EXPECT_EQ(w->dv->text(), "");

    w->Command1->click();
    ASSERT_TRUE(w->busy());
    QTest::keyClick(w->la, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->busy(); }, 60000));
    QTest::qWait(50);
    EXPECT_EQ(w->da->text(), "");
    EXPECT_EQ(cell(w->v, 1, 1)->text(), "");
    EXPECT_EQ(w->dv->text(), "");
    EXPECT_FALSE(w->pb->isVisible());
    w->close();
}

TEST_F(MatricesWindow, EveryCellIsKeptUnderItsOwnKey)
{
    matrices* w = open();
    cell(w->a, 1, 1)->setText("5");
    cell(w->a, 12, 12)->setText("7");
    cell(w->p, 3, 5)->setText("-1.5");
    w->la->setText("3");
    w->da->setText("42");
    w->close();
    EXPECT_EQ(shell::get_param("matrices", "a(101)"), "5");
    EXPECT_EQ(shell::get_param("matrices", "a(1212)"), "7");
    EXPECT_EQ(shell::get_param("matrices", "p(305)"), "-1.5");
    EXPECT_EQ(shell::get_param("matrices", "la"), "3");

    w = open();
    EXPECT_EQ(cell(w->a, 1, 1)->text(), "5");
    EXPECT_EQ(cell(w->a, 12, 12)->text(), "7");
    EXPECT_EQ(cell(w->p, 3, 5)->text(), "-1.5");
    EXPECT_EQ(w->da->text(), "42");
    EXPECT_EQ(w->la->text(), "8");  // the start sizes win over the stored ones
    EXPECT_FALSE(cell(w->a, 12, 12)->isVisible());
    w->close();
}

}  // namespace
