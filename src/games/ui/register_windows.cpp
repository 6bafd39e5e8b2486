#include "games/ui/register_windows.h"

#include "games/ui/balls.h"
#include "games/ui/lceb.h"
#include "games/ui/pouss.h"
#include "games/ui/solitaire.h"
#include "games/ui/sudoku_window.h"
#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
    shell::register_window(QStringLiteral("sudoku1"), [] { return new sudoku1(); });
    shell::register_window(QStringLiteral("sudoku"), [] { return new sudoku(); });
    shell::register_window(QStringLiteral("solitaire"), [] { return new solitaire(); });
    shell::register_window(QStringLiteral("pouss"), [] { return new pouss(); });
    shell::register_window(QStringLiteral("lceb"), [] { return new lceb(); });
    shell::register_window(QStringLiteral("balls"), [] { return new balls(); });
}

}  // namespace games
