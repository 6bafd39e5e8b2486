/*
 * Fills the shell's window registry, so the launcher can open each game by name. Each call pairs a
 * name with a lambda that builds that game window with no parent. No window is built here; a
 * window is created only when its lambda is called. There are 22 names, one per call, each mapped
 * to a different class.
 */
#include "games/ui/register_windows.h"

#include "games/ui/alien.h"
#include "games/ui/billard.h"
#include "games/ui/billard1.h"
#include "games/ui/billard2.h"
#include "games/ui/balls.h"
#include "games/ui/balls1.h"
#include "games/ui/blocs.h"
#include "games/ui/bricks.h"
#include "games/ui/cit.h"
#include "games/ui/fhex.h"
#include "games/ui/jeux.h"
#include "games/ui/lceb.h"
#include "games/ui/pouss.h"
#include "games/ui/solitaire.h"
#include "games/ui/sudoku_window.h"
#include "games/ui/tictac.h"
#include "games/ui/yam.h"
#include "games/ui/ballistic.h"
#include "games/ui/fusee.h"
#include "games/ui/jeux1.h"
#include "games/ui/jeux2.h"
#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
    shell::register_window(QStringLiteral("alien"), [] { return new alien(); });
    shell::register_window(QStringLiteral("balls1"), [] { return new balls1(); });
    shell::register_window(QStringLiteral("blocs"), [] { return new blocs(); });
    shell::register_window(QStringLiteral("bricks"), [] { return new bricks(); });
    shell::register_window(QStringLiteral("billard"), [] { return new billard(); });
    shell::register_window(QStringLiteral("billard1"), [] { return new billard1(); });
    shell::register_window(QStringLiteral("billard2"), [] { return new billard2(); });
    shell::register_window(QStringLiteral("yam"), [] { return new yam(); });
    shell::register_window(QStringLiteral("cit"), [] { return new cit(); });
    shell::register_window(QStringLiteral("fhex"), [] { return new fhex(); });
    shell::register_window(QStringLiteral("tictac"), [] { return new tictac(); });
    shell::register_window(QStringLiteral("jeux"), [] { return new jeux(); });
    // Two names, two different classes.
    shell::register_window(QStringLiteral("sudoku1"), [] { return new sudoku1(); });
    shell::register_window(QStringLiteral("sudoku"), [] { return new sudoku(); });
    shell::register_window(QStringLiteral("solitaire"), [] { return new solitaire(); });
    // "pouss" is the same string the pouss constructor passes to shell::ToolWindow, as "solitaire"
    // is for solitaire on the line above.
    shell::register_window(QStringLiteral("pouss"), [] { return new pouss(); });
    shell::register_window(QStringLiteral("lceb"), [] { return new lceb(); });
    shell::register_window(QStringLiteral("balls"), [] { return new balls(); });
    shell::register_window(QStringLiteral("jeux2"), [] { return new jeux2(); });
    shell::register_window(QStringLiteral("fusee"), [] { return new fusee(); });
    shell::register_window(QStringLiteral("ballistic"), [] { return new ballistic(); });
    shell::register_window(QStringLiteral("jeux1"), [] { return new jeux1(); });
}

}  // namespace games
