// The complex calculator window: an operand that does not read leaves no earlier result, an
// operand the key does not take changes nothing, and A<>B moves what cannot be read as typed.
#include "calculator/ui/fcomplex.h"

#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calculator/complex_keys.h"
#include "support/test_support.h"

namespace {

using calculator::fcomplex;

class ComplexWindowAnswers : public testsupport::ProgramFolderTest {
protected:
    fcomplex* open()
    {
        auto* w = new fcomplex();
        w->show();
        return w;
    }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    static std::vector<QLineEdit*> results(fcomplex* w) { return {w->rac, w->rbc, w->rap, w->rbpr, w->rbpd, w->rbpg}; }
};

// After a good result (A = 3 + 4i, B = 1 + 1i, R = 2), an operand the key takes given a text
// that is not a number empties the six result boxes; one it does not take, or an empty box
// (0), leaves a result.
TEST_F(ComplexWindowAnswers, RefusedOperandsLeaveNoEarlierResult)
{
    struct Case {
        const char* what;
        QLineEdit* fcomplex::*input;
        int key;
        const char* typed;
        bool emptied;
    };
    const Case cases[] = {
        {"A+B, B's real part junk", &fcomplex::a2, 0, "abc", true},
        {"A+B, A's imaginary part two numbers", &fcomplex::b1, 0, "1 2", true},
        {"A^R, R junk", &fcomplex::r, 9, "abc", true},
        {"1/A, A's real part junk", &fcomplex::a1, 11, "x", true},
        {"1/A takes no B", &fcomplex::a2, 11, "abc", false},
        {"ln(A) takes no R", &fcomplex::r, 12, "abc", false},
        {"A+R, R empty counts as 0", &fcomplex::r, 5, "", false},
        {"A^R, R a number followed by more", &fcomplex::r, 9, "1e", true},
        {"A^R, R a number followed by a word", &fcomplex::r, 9, "2 cm", true},
        {"A+B, digits grouped by a blank", &fcomplex::a1, 0, "1 000", false},
    };
    fcomplex* w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeInto(w->a1, "3");
        typeInto(w->b1, "4");
        typeInto(w->a2, "1");
        typeInto(w->b2, "1");
        typeInto(w->r, "2");
        QTest::mouseClick(w->fcpl[static_cast<std::size_t>(c.key)], Qt::LeftButton);
        for (QLineEdit* box : results(w))
            ASSERT_FALSE(box->text().isEmpty()) << "no result for the good operands";
        typeInto(w->*c.input, QString::fromLatin1(c.typed));
        QTest::mouseClick(w->fcpl[static_cast<std::size_t>(c.key)], Qt::LeftButton);
        EXPECT_EQ((w->*c.input)->text(), QString::fromLatin1(c.typed));
        for (QLineEdit* box : results(w))
            EXPECT_EQ(box->text().isEmpty(), c.emptied) << box->objectName().toStdString();
    }

    // A<>B swaps the numbers (an empty part is 0); a part that does not read swaps nothing:
    // no box is given a text it refuses.
    typeInto(w->a1, "1,5");
    typeInto(w->b1, "abc");
    typeInto(w->a2, "2");
    typeInto(w->b2, "");
    QTest::mouseClick(w->fcpl[calculator::kComplexSwap], Qt::LeftButton);
    EXPECT_EQ(w->a1->text(), "1,5");
    EXPECT_EQ(w->b1->text(), "abc");
    EXPECT_EQ(w->a2->text(), "2");
    EXPECT_EQ(w->b2->text(), "");
    typeInto(w->b1, "-3");
    QTest::mouseClick(w->fcpl[calculator::kComplexSwap], Qt::LeftButton);
    EXPECT_EQ(w->a1->text(), "2");
    EXPECT_EQ(w->b1->text(), "0");
    EXPECT_EQ(w->a2->text(), "1.5");
    EXPECT_EQ(w->b2->text(), "-3");

    // C goes into A only when there is one: after a failure, A keeps its parts.
    typeInto(w->a1, "0");
    typeInto(w->b1, "0");
    QTest::mouseClick(w->fcpl[11], Qt::LeftButton);  // 1/0
    ASSERT_EQ(w->rac->text(), "");
    typeInto(w->a1, "7");
    QTest::mouseClick(w->fcpl[calculator::kComplexToA], Qt::LeftButton);
    EXPECT_EQ(w->a1->text(), "7");
    EXPECT_EQ(w->b1->text(), "0");
}

}  // namespace
