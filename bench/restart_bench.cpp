// The time from a second press to the new answer, for the longest work of the windows that run
// long work in steps: the series summed to n = 1E15 and Buffon's needles thrown 10^9 times (the
// Lyapunov picture at its most iterations ends within a third of a second: it is no long work). Each round presses the button with the small input from an idle window, then
// starts the longest work, lets it run, types the small input and presses again; both times run
// from the press to the answer shown (the runners idle again). The two sides alternate, five
// rounds each after one warm-up; the best and the median of each are printed with their ratio,
// and the slowest window is named.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/step_runner.h"
#include "plotting/ui/fs.h"
#include "plotting/ui/fspi.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class T>
T* child(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w) {
        std::fprintf(stderr, "no %s in %s\n", name, window->objectName().toUtf8().constData());
        std::exit(1);
    }
    return w;
}

void setText(QWidget* box, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setText(text);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(box))
        t->setPlainText(text);
}

bool busy(QWidget* window)
{
    for (auto* r : window->findChildren<platform::StepRunner*>())
        if (r->busy() && r->interval() == 0)
            return true;
    return false;
}

// Runs the event loop until the window's long work is over; seconds from `from`.
double untilIdle(QWidget* window, Clock::time_point from)
{
    do
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    while (busy(window));
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void runFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Case {
    std::string name;
    QWidget* window;
    QAbstractButton* button;
    std::function<void()> small, longest;
};

struct Times {
    std::vector<double> idle, restart;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    plotting::fs series;
    series.show();
    QWidget* s = &series;
    setText(child<QPlainTextEdit>(s, "f1"), QStringLiteral("1/((n^2)+1)"));
    setText(child<QPlainTextEdit>(s, "n0"), QStringLiteral("0"));
    auto* n = child<QPlainTextEdit>(s, "n");

    plotting::fspi needles;
    needles.show();
    QWidget* p = &needles;
    auto* throws = child<QLineEdit>(p, "nbl");

    std::vector<Case> cases{
        {"series to n = 1E15 (n = 10000 pressed again)", s, child<QAbstractButton>(s, "Command1"),
         [n] { setText(n, QStringLiteral("10000")); }, [n] { setText(n, QStringLiteral("1E15")); }},
        {"Buffon's needles, 1000000000 throws (1000 pressed again)", p, child<QAbstractButton>(p, "Command7"),
         [throws] { setText(throws, QStringLiteral("1000")); }, [throws] { setText(throws, QStringLiteral("1000000000")); }},
    };
    QApplication::processEvents();

    std::vector<Times> times(cases.size());
    const int rounds = 5;
    for (int round = 0; round <= rounds; ++round) {
        for (std::size_t k = 0; k < cases.size(); ++k) {
            Case& c = cases[k];
            // From an idle window.
            c.small();
            auto t0 = Clock::now();
            c.button->click();
            const double idle = untilIdle(c.window, t0);
            // During the longest work.
            c.longest();
            c.button->click();
            runFor(300);
            if (!busy(c.window))
                std::printf("%s: the longest work ended within 300 ms\n", c.name.c_str());
            c.small();
            t0 = Clock::now();
            c.button->click();
            const double restart = untilIdle(c.window, t0);
            if (round > 0) {  // round 0 warms up
                times[k].idle.push_back(idle);
                times[k].restart.push_back(restart);
            }
        }
    }

    std::size_t slowest = 0;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Times& t = times[k];
        const double bi = *std::min_element(t.idle.begin(), t.idle.end());
        const double br = *std::min_element(t.restart.begin(), t.restart.end());
        const double mi = median(t.idle), mr = median(t.restart);
        const double ratio = mr / mi;
        std::printf("%s: second press to answer %.1f ms (best %.1f), from an idle window %.1f ms (best %.1f): "
                    "%.2f times %s\n",
                    cases[k].name.c_str(), mr * 1e3, br * 1e3, mi * 1e3, bi * 1e3, ratio >= 1 ? ratio : 1 / ratio,
                    ratio >= 1 ? "slower" : "faster");
        if (mr > median(times[slowest].restart))
            slowest = k;
    }
    std::printf("slowest window's second press: %s, %.1f ms (median of %d)\n", cases[slowest].name.c_str(),
                median(times[slowest].restart) * 1e3, rounds);
    return 0;
}
