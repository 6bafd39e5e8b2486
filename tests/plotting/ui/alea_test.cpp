// The distributions window: the reset and new sample on activation, the bars, "Copier",
// French captions whatever the language, and the sample handed to the analyser.
#include "plotting/ui/alea.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/canvas.h"
#include "plotting/ui/histo.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using plotting::alea;
using platform::DrawOp;

class AleaWindow : public testsupport::ProgramFolderTest {
protected:
    alea* open()
    {
        auto* w = new alea(1234u);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    static std::vector<DrawOp> boxes(const platform::Canvas* c)
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : c->recorded())
            if (op.kind == DrawOp::Box)
                out.push_back(op);
        return out;
    }
};

TEST_F(AleaWindow, ActivationResetsTheParametersAndDrawsASample)
{
    alea* w = open();
    EXPECT_EQ(w->a->text(), "0");
    EXPECT_EQ(w->b->text(), "1");
    EXPECT_EQ(w->nt->text(), "100");
    EXPECT_EQ(w->la->text(), "Min");
    EXPECT_EQ(w->lb->text(), "Max");
    const QStringList items = w->r->toPlainText().split(';');
    ASSERT_EQ(items.size(), 100);
    for (const QString& s : items) {
        const double x = s.toDouble();
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 1);
    }
    w->close();
}

TEST_F(AleaWindow, BarsAndTheoreticalCurve)
{
    alea* w = open();
    w->Picture1->startRecording();
    w->Picture2->startRecording();
    w->loi->setCurrentIndex(1);
    w->loi_Click(1);  // Normale, 100 items
    EXPECT_EQ(w->la->text(), "Moyenne");
    EXPECT_EQ(w->lb->text(), "Écart Type");
    const double width = w->Picture1->scaleWidth();
    const double height = w->Picture1->scaleHeight();
    const auto density = boxes(w->Picture1);
    const auto cumulative = boxes(w->Picture2);
    ASSERT_EQ(density.size(), 20u);
    ASSERT_EQ(cumulative.size(), 20u);
    int total = 0;
    for (int i = 0; i < 20; ++i) {
        const DrawOp& d = density[static_cast<std::size_t>(i)];
        EXPECT_NEAR(d.x1, width * i / 20, 1e-9);
        EXPECT_EQ(d.y2, height);
        // Height 3·count/100 of the picture: whole counts.
        const double count = (1 - d.y1 / height) * 100 / 3;
        EXPECT_NEAR(count, std::round(count), 1e-9);
        total += static_cast<int>(std::round(count));
        EXPECT_NEAR((1 - cumulative[static_cast<std::size_t>(i)].y1 / height) * 100, total, 1e-9);
    }
    EXPECT_LE(total, 100);
    EXPECT_GE(total, 95);  // a standard normal beyond ±5 is rare
    // The bell peaks at 0.7 of the height in the middle.
    double top = height;
    for (const DrawOp& op : w->Picture1->recorded())
        if (op.kind == DrawOp::Point)
            top = std::min(top, op.y1);
    EXPECT_NEAR(top, height * 0.3, height * 0.001);
    w->close();
}

TEST_F(AleaWindow, ExpectedValuesOnlyForUniforme)
{
    alea* w = open();
    const double width = w->Picture1->scaleWidth();
    const double height = w->Picture1->scaleHeight();
    const auto blueLines = [](const platform::Canvas* c) {
        std::vector<DrawOp> out;
        for (const DrawOp& op : c->recorded())
            if (op.kind == DrawOp::Line && op.colour == platform::vbRgb(0, 0, 255))
                out.push_back(op);
        return out;
    };
    w->Picture1->startRecording();
    w->Picture2->startRecording();
    w->Command2->click();  // Uniforme
    const auto flat = blueLines(w->Picture1);
    const auto diagonal = blueLines(w->Picture2);
    ASSERT_EQ(flat.size(), 20u);
    ASSERT_EQ(diagonal.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const DrawOp& f = flat[static_cast<std::size_t>(i)];
        const DrawOp& d = diagonal[static_cast<std::size_t>(i)];
        EXPECT_NEAR(f.x1, width * i / 20, 1e-9);
        EXPECT_NEAR(f.x2, width * (i + 1) / 20, 1e-9);
        EXPECT_EQ(f.y1, height / 2);
        EXPECT_EQ(f.y2, height / 2);
        EXPECT_NEAR(d.y1, height - height * i / 20, 1e-9);
        EXPECT_NEAR(d.y2, height - height * (i + 1) / 20, 1e-9);
    }
    // The other laws draw their theoretical curves instead.
    for (int law = 1; law < 5; ++law) {
        SCOPED_TRACE(law);
        w->Picture1->startRecording();
        w->Picture2->startRecording();
        w->loi->setCurrentIndex(law);
        w->loi_Click(law);
        EXPECT_TRUE(blueLines(w->Picture1).empty());
        EXPECT_TRUE(blueLines(w->Picture2).empty());
    }
    w->close();
}

TEST_F(AleaWindow, NoItemsAndLambdaZero)
{
    alea* w = open();
    w->Picture1->startRecording();
    w->nt->setText("0");
    w->Command2->click();
    EXPECT_EQ(w->r->toPlainText(), "");
    EXPECT_TRUE(boxes(w->Picture1).empty());  // no items is no sample: no bars

    w->loi->setCurrentIndex(4);
    w->nt->setText("5");
    w->b->setText("0");
    w->loi_Click(4);
    EXPECT_EQ(w->la->text(), "");
    EXPECT_EQ(w->lb->text(), "Lambda");
    EXPECT_EQ(w->r->toPlainText(), "");  // x = z / 0 lists no made-up zeros
    w->close();
}

// The second parameter takes what the chosen law takes: a negative spread or rate is no law's
// and draws nothing (never a sample of negative "exponential" numbers); a spread of 0 is a
// sample of one value, and a negative Max is a Max.
TEST_F(AleaWindow, SecondParameterTakesWhatTheLawTakes)
{
    alea* w = open();
    const struct {
        int law;
        const char* b;
        bool drawn;
    } cases[] = {
        {0, "-2", true}, {1, "-1", false}, {1, "0", true}, {2, "-0,5", false}, {3, "-1", false},
        {4, "-2", false}, {4, "", false}, {4, "2", true}, {1, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.law) + " " + c.b);
        w->loi->setCurrentIndex(c.law);
        w->loi_Click(c.law);
        ASSERT_FALSE(w->r->toPlainText().isEmpty());  // b = 1 after the activation
        w->b->setText(c.b);
        w->Command2->click();
        EXPECT_EQ(w->r->toPlainText().isEmpty(), !c.drawn);
        EXPECT_EQ(w->b->text(), c.b);
        w->b->setText("1");
    }
    w->close();
}

TEST_F(AleaWindow, CopierLeavesTheList)
{
    alea* w = open();
    const QString list = w->r->toPlainText();
    QApplication::clipboard()->setText("something else");
    w->Command3->click();
    EXPECT_EQ(QApplication::clipboard()->text(), list);
    EXPECT_EQ(w->r->toPlainText(), list);
    w->close();
}

// The parameters' captions, which follow the law chosen, speak the window's language as the
// rest of it does (they stayed French in an English window).
TEST_F(AleaWindow, ParameterCaptionsSpeakTheWindowsLanguage)
{
    // The Polish caption, the longest of the languages.
    ASSERT_TRUE(useEnglishRows("Moyenne\tMean\r\nÉcart Type\tOdchylenie standardowe\r\nNormale\tNormal\r\n"
                               "Nb items\tItems\r\n"));
    alea* w = open();
    EXPECT_EQ(w->loi->itemText(1), "Normal");
    // A longer caption takes the room kept for it: the pictures stay where they were, whole.
    const QRect picture = w->Picture1->geometry();
    w->loi_Click(1);
    QApplication::processEvents();
    EXPECT_EQ(w->la->text(), "Mean");
    EXPECT_EQ(w->lb->text(), "Odchylenie standardowe");
    EXPECT_EQ(w->Picture1->geometry(), picture);
    EXPECT_LE(w->Picture2->geometry().right(), w->rect().right());
    w->loi_Click(4);
    EXPECT_EQ(w->la->text(), "");
    w->close();
}

TEST_F(AleaWindow, HistoShowsTheSameNumbers)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    shell::register_window("histo", [] { return new plotting::histo(); });
    alea* w = open();
    w->loi->setCurrentIndex(2);
    w->a->setText("0,5");
    w->b->setText("0.25");
    w->loi_Click(2);
    const QString list = w->r->toPlainText();
    ASSERT_TRUE(list.contains(','));  // decimal commas
    w->Command4->click();
    auto* h = qobject_cast<plotting::histo*>(shell::open_window("histo"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->r->toPlainText(), list);
    // The analyser's mean is the mean of the listed numbers read the French way.
    double sum = 0;
    const QStringList items = list.split(';');
    for (const QString& s : items) {
        bool ok = false;
        sum += QLocale().toDouble(s, &ok);
        ASSERT_TRUE(ok) << s.toStdString();
    }
    EXPECT_NEAR(QLocale().toDouble(h->ma->text()), sum / items.size(), 1e-12 * sum);
    // No sample (a negative spread): "Histo" sends no series, and the analyser shows neither
    // the sample before nor an analysis of one value 0.
    w->b->setText("-1");
    w->Command2->click();
    ASSERT_EQ(w->r->toPlainText(), "");
    w->Command4->click();
    EXPECT_EQ(h->r->toPlainText(), "");
    for (QLineEdit* answer : {h->m, h->e, h->t, h->ma, h->ra, h->rb})
        EXPECT_EQ(answer->text(), "") << answer->objectName().toStdString();
    h->close();
    w->close();
}

}  // namespace
