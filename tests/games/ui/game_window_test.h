// Fixture of the game window tests: a program folder with the sound files, sound on.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "shell/ui/app_state.h"
#include "shell/ui/sound_files.h"
#include "support/contrast.h"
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
