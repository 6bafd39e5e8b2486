// Shared main of the window tests: GoogleTest first, then the display, then the QApplication
// (not needed when the runner only lists the tests at build time).
#include <clocale>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The display of the slot CTest gave this test ("id:d<number>,slots:1"), or "" when none.
std::string slotDisplay()
{
    const char* slot = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAY");
    if (!slot)
        return {};
    const std::string text(slot);
    const std::string key = "id:d";
    const auto from = text.find(key);
    if (from == std::string::npos)
        return {};
    const auto to = text.find(',', from);
    return ":" + text.substr(from + key.size(), to == std::string::npos ? std::string::npos : to - from - key.size());
}

// Without a slot, window tests that CTest runs side by side on one display take turns: focus
// and clipboard belong to the display. The lock ends with the process.
void waitForTheDisplay(const char* display)
{
    std::string name = "/tmp/toolbox-tests-display-";
    for (const char* c = display; *c; ++c)
        name += (*c == '/' || *c == ':') ? '_' : *c;
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::flock(fd, LOCK_EX);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const std::string slot = slotDisplay();
    if (!slot.empty())
        ::setenv("DISPLAY", slot.c_str(), 1);
    else if (std::getenv("DISPLAY") && std::getenv("TOOLBOX_SHARED_DISPLAY"))
        waitForTheDisplay(std::getenv("DISPLAY"));
    // Under Xvfb the windows are real; without a display they are drawn off screen.
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
