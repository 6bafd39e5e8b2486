// The whole-program bad-input check (support/declared_inputs_check.h) on the rows whose meaning
// follows a choice it does not make itself: every formula of the electricity window, every
// shape of the section window, every beam case and the molar-mass panel opened by its button.
// Each row is first given a value that makes its formula answer, then every row shown is
// given good and bad texts.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "physics/beam_cases.h"
#include "physics/elec_formulas.h"
#include "physics/section_inertia.h"
#include "physics/ui/bobines.h"
#include "physics/ui/elec.h"
#include "physics/ui/ftpe.h"
#include "physics/ui/inertie.h"
#include "physics/ui/poutres.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tab_rows.h"
#include "support/declared_inputs_check.h"
#include "support/test_support.h"

namespace {

using namespace physics;

class EveryChoiceTest : public testsupport::ProgramFolderTest {
protected:
    template <class W>
    W* open()
    {
        auto* w = new W();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
};

// The faults of the input check, each after where it was found.
QStringList everyChoiceFaults(const QString& where, const QStringList& faults)
{
    QStringList out;
    for (const QString& f : faults)
        out << where + QStringLiteral(": ") + f;
    return out;
}

void fill(QLineEdit* box, const char* text) { testsupport::typeOver(box, QString::fromLatin1(text)); }

TEST_F(EveryChoiceTest, EveryElectricityFormula)
{
    auto* w = open<elec>();
    QStringList faults;
    for (int k = 0; k < kElecFormulaCount; ++k) {
        w->elecl->setCurrentIndex(k);
        w->select();
        // Values that answer: 2 in each row, apart from the feeder's direction and the two
        // reactances of a parallel LC (not at resonance). A row that bounds the one below it
        // holds more than the grouped 1 234 typed there: the lines' spacing or height (the
        // conductors apart, D/d > 1), the potentiometer's whole (the wiper's part within it)
        // and the upper dip frequency (FH above FB).
        const std::size_t rows = elecFormula(k).inputs.size();
        for (std::size_t i = 0; i < rows; ++i)
            fill(w->elece[i], "2");
        if (k >= 29 && k <= 32)
            fill(w->elece[0], "5000");
        if (k == 34)
            fill(w->elece[1], "5000");
        if (k >= 40 && k <= 42)
            fill(w->elece[0], "5000");
        if (k == 36)
            fill(w->elece[6], "1");
        if (k == 20)
            fill(w->elece[0], "3");
        ASSERT_FALSE(w->elecr[0]->text().isEmpty()) << "formula " << k << " answers nothing";
        faults << everyChoiceFaults(QStringLiteral("formula %1").arg(k), inputcheck::checkShownInputs(w));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    delete w;
}

TEST_F(EveryChoiceTest, EverySectionShape)
{
    auto* w = open<inertie>();
    QStringList faults;
    for (int k = 0; k < kSectionShapeCount; ++k) {
        w->selectShape(k);
        const char* const values[kSectionShapeCount][4] = {{"10"},           {"20", "10", "2", "3"}, {"2", "6"},
                                                           {"20", "10"},     {"20", "10", "2", "3"}, {"30", "12", "6"},
                                                           {"20", "10", "2", "3"}};
        for (std::size_t i = 0; i < 4; ++i)
            if (values[k][i])
                fill(w->e[i], values[k][i]);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        ASSERT_FALSE(w->iz->text().isEmpty()) << "shape " << k << " answers nothing";
        faults << everyChoiceFaults(QStringLiteral("shape %1").arg(k), inputcheck::checkShownInputs(w));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    delete w;
}

TEST_F(EveryChoiceTest, EveryBeamCase)
{
    auto* w = open<poutres>();
    QStringList faults;
    for (int k = 0; k < kBeamCaseCount; ++k) {
        w->tb->setCurrentIndex(k);
        QApplication::processEvents();
        // The beam is longer than the grouped 1 234 typed as the place of its load.
        const std::pair<BeamInput, const char*> values[] = {{BeamInput::l, "2000"}, {BeamInput::p, "7"},
                                                            {BeamInput::a, "300"},  {BeamInput::c, "50000"},
                                                            {BeamInput::e, "210000"}, {BeamInput::iz, "1000000"}};
        for (const auto& [box, value] : values)
            fill(w->inputBox(box), value);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        ASSERT_FALSE(w->ra->text().isEmpty()) << "case " << k << " answers nothing";
        faults << everyChoiceFaults(QStringLiteral("case %1").arg(k), inputcheck::checkShownInputs(w));
        EXPECT_EQ(w->tb->currentIndex(), k);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    delete w;
}

TEST_F(EveryChoiceTest, MolarMassPanel)
{
    auto* w = open<ftpe>();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(w->f->isVisible());
    w->f->setEditText(QStringLiteral("H2O"));
    const QStringList faults = everyChoiceFaults(QStringLiteral("molar mass"), inputcheck::checkShownInputs(w));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // "abc" is refused with the window's own message.
    EXPECT_TRUE(testsupport::recorded().messages.contains(QStringLiteral("Erreur")));
    delete w;
}

// An empty wanted length wants nothing: nothing is wound, and the reel is drawn.
TEST_F(EveryChoiceTest, AnEmptyWantedLengthWindsNothing)
{
    auto* w = open<bobines>();
    w->ls->clear();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->nbt->text(), "0");
    EXPECT_EQ(w->lc->text(), "0");
    EXPECT_EQ(w->nbsm->text(), "50");
    EXPECT_EQ(w->ls->text(), "");
    fill(w->ls, "-5");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->nbt->text(), "");
    EXPECT_EQ(w->lm->text(), "");
    EXPECT_EQ(w->ls->text(), "-5");
    delete w;
}

}  // namespace
