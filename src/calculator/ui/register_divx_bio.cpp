/*
 * Registers factories for the names divx and bio; each call of a factory creates a new window.
 */
#include "calculator/ui/register_divx_bio.h"

#include "calculator/ui/bio.h"
#include "calculator/ui/divx.h"
#include "shell/ui/window_registry.h"

namespace calculator {

void register_divx_bio()
{
    shell::register_window(QStringLiteral("divx"), [] { return new divx(); });
    shell::register_window(QStringLiteral("bio"), [] { return new bio(); });
}

}  // namespace calculator
