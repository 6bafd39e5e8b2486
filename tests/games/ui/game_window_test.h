// Fixture of the game window tests: a program folder with the sound files, sound on.
#pragma once

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QWidget>

#include "shell/ui/app_state.h"
#include "shell/ui/sound_files.h"
#include "support/test_support.h"

namespace gametest {

// A mouse move over `w` with no button held, sent straight to it (a move to where the pointer
// already is would bring no event through the window system).
inline void hover(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The contrast ratio of two colours, from 1 (alike) to 21 (black on white), from their relative
// luminances (sRGB).
inline double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class GameWindowTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::build_sound_files();
        shell::set_son_actif(true);
    }
    // Times a sound was played since the test began.
    static int played(const QString& name)
    {
        int n = 0;
        for (const QString& path : testsupport::recorded().played)
            n += path.endsWith("/" + name, Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }
};

}  // namespace gametest
