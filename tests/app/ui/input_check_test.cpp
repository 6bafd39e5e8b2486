// The window check on actions catches what it is for: small windows with the faults it must
// report (a button that rewrites the box typed in, a button that draws from the value before a
// refusal, long work a second press cannot restart nor Escape stop) and the same windows built
// soundly, which it must pass.
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/inputs.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/step_runner.h"
#include "support/declared_inputs_check.h"

namespace input_check_test {

bool skipNone(const QAbstractButton*) { return false; }

// x, "Calc" shows 2x; "Reset" writes 1 into x; "Double" shows 4x.
struct ButtonsWindow {
    QWidget window;
    QLineEdit* x = new QLineEdit(QStringLiteral("3"), &window);
    QLabel* twice = new QLabel(&window);
    QLabel* fourTimes = new QLabel(&window);
    QPushButton* calc = new QPushButton(QStringLiteral("Calc"), &window);
    QPushButton* reset = new QPushButton(QStringLiteral("Reset"), &window);
    QPushButton* four = new QPushButton(QStringLiteral("Double"), &window);
    double lastGood = 3;

    explicit ButtonsWindow(bool sound)
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{x, twice, fourTimes, calc, reset, four})
            layout->addWidget(w);
        x->setObjectName(QStringLiteral("x"));
        fourTimes->setObjectName(QStringLiteral("fourTimes"));
        platform::declareInput(x, platform::InputRule::real(platform::Domain::positive()))->computedBy(calc);
        QObject::connect(calc, &QPushButton::clicked, [this] {
            const auto v = platform::readInput(x);
            twice->setText(v ? platform::fmt(2 * *v) : QString());
            if (v)
                lastGood = *v;
        });
        QObject::connect(reset, &QPushButton::clicked, [this] { x->setText(QStringLiteral("1")); });
        if (sound) {
            platform::declareSets(reset, {x});
            QObject::connect(four, &QPushButton::clicked, [this] {
                const auto v = platform::readInput(x);
                fourTimes->setText(v ? platform::fmt(4 * *v) : QString());
            });
        } else {
            // Draws from the last value computed, whatever the box now shows.
            QObject::connect(four, &QPushButton::clicked, [this] { fourTimes->setText(platform::fmt(4 * lastGood)); });
        }
        window.show();
    }
};

TEST(InputCheck, FindsAButtonThatRewritesTheBoxOrDrawsFromTheValueBefore)
{
    ButtonsWindow faulty(false);
    const QString found = inputcheck::checkButtons(&faulty.window, skipNone).join(QLatin1Char('\n'));
    EXPECT_TRUE(found.contains(QStringLiteral("the button \"Reset\" rewrote it to \"1\""))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("then the button \"Double\" showed fourTimes"))) << found.toStdString();

    ButtonsWindow sound(true);
    const QStringList none = inputcheck::checkButtons(&sound.window, skipNone);
    EXPECT_TRUE(none.isEmpty()) << none.join(QLatin1Char('\n')).toStdString();
}

// n, "Go" sums 1..n in steps of at most 1000 terms, each step taking a millisecond: the
// largest n of the domain runs for a while, though it ends within seconds.
struct LongWorkWindow {
    QWidget window;
    QLineEdit* n = new QLineEdit(QStringLiteral("10"), &window);
    QLabel* sum = new QLabel(&window);
    QPushButton* go = new QPushButton(QStringLiteral("Go"), &window);
    platform::StepRunner* runner = new platform::StepRunner(&window);

    explicit LongWorkWindow(bool sound)
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{n, sum, go})
            layout->addWidget(w);
        n->setObjectName(QStringLiteral("n"));
        sum->setObjectName(QStringLiteral("sum"));
        platform::declareInput(n, platform::InputRule::whole(platform::Domain::wholeRange(1, 1e6)))->computedBy(go);
        if (sound)
            runner->startedBy({go});
        QObject::connect(runner, &platform::StepRunner::finished, [this](bool completed) {
            if (!completed)
                sum->clear();
        });
        QObject::connect(go, &QPushButton::clicked, [this, sound] {
            const auto v = platform::readInput(n);
            sum->clear();
            if (!v)
                return;
            auto step = [this, last = static_cast<long long>(*v), k = 0LL, total = 0LL]() mutable {
                for (int i = 0; i < 1000 && k < last; ++i)
                    total += ++k;
                QThread::msleep(1);
                if (k < last)
                    return true;
                sum->setText(QString::number(total));
                return false;
            };
            if (sound)
                runner->restart(step);
            else
                runner->start(step);  // ignored while a run is busy
        });
        window.show();
    }
};

TEST(InputCheck, FindsLongWorkThatASecondPressCannotRestartNorEscapeStop)
{
    LongWorkWindow faulty(false);
    const QString found = inputcheck::checkLongWork(&faulty.window).join(QLatin1Char('\n'));
    EXPECT_TRUE(found.contains(QStringLiteral("not declared as started by it"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("pressed again during \"1000000\" showed sum"))) << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("Escape did not stop"))) << found.toStdString();

    LongWorkWindow sound(true);
    const QStringList none = inputcheck::checkLongWork(&sound.window);
    EXPECT_TRUE(none.isEmpty()) << none.join(QLatin1Char('\n')).toStdString();
    // The check closed the window under its work, which stopped.
    EXPECT_FALSE(sound.runner->busy());
}

}  // namespace input_check_test
