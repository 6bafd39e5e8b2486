// Shared main of the window tests: GoogleTest first, then the display, then the QApplication
// (not needed when the runner only lists the tests at build time).
#include <clocale>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The lock file of a display: window tests on one display take turns through it, as focus and
// clipboard belong to the display. A lock ends with its process.
int displayLock(const std::string& display)
{
    std::string name = "/tmp/toolbox-tests-display-";
    for (char c : display)
        name += (c == '/' || c == ':') ? '_' : c;
    return ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

// A display of the pool ./test.sh started ("" when none is named) that no other test holds; the
// pool has a display per parallel job, so one frees up at once when all are taken.
std::string takeDisplayFromPool()
{
    const char* pool = std::getenv("TOOLBOX_TEST_DISPLAYS");
    if (!pool)
        return {};
    std::vector<std::string> displays;
    std::istringstream words(pool);
    for (std::string d; words >> d;)
        displays.push_back(d);
    if (displays.empty())
        return {};
    for (;;) {
        for (const std::string& d : displays) {
            const int fd = displayLock(d);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                return d;  // no lock file to be had: the display is used as it is
            ::close(fd);
        }
        ::usleep(20000);
    }
}

void waitForTheDisplay(const std::string& display)
{
    const int fd = displayLock(display);
    if (fd >= 0)
        ::flock(fd, LOCK_EX);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // A death test's child runs this main again: it draws on the display its parent holds
    // (DISPLAY is inherited), never waiting for another, which would wait for the parent itself
    // when every display of the pool is held.
    const bool deathTestChild = !GTEST_FLAG_GET(internal_run_death_test).empty();
    const std::string pooled = deathTestChild ? std::string() : takeDisplayFromPool();
    if (!pooled.empty())
        ::setenv("DISPLAY", pooled.c_str(), 1);
    else if (!deathTestChild && std::getenv("DISPLAY") && std::getenv("TOOLBOX_SHARED_DISPLAY"))
        waitForTheDisplay(std::getenv("DISPLAY"));
    // Under Xvfb the windows are real; without a display they are drawn off screen.
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
