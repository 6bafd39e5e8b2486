/*
 * Keeps one element table and one constant table as statics created on first use, and refills them
 * through the calculator's loaders with every name run through shell::traduit.
 */
#include "calculator/ui/reference_tables.h"

#include <QString>

#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace calculator {

namespace {
// Converts to and from QString so the loaders can take a std::string translator.
std::string translate(const std::string& text)
{
    return shell::traduit(QString::fromStdString(text)).toStdString();
}
}  // namespace

ElementTables& element_tables()
{
    static ElementTables tables;
    return tables;
}

ConstantTables& constant_tables()
{
    static ConstantTables tables;
    return tables;
}

void charge_elements() { calculator::charge_elements(element_tables(), translate); }

void charge_constantes()
{
    calculator::charge_constantes(constant_tables(), translate, platform::decimalSeparator());
}

}  // namespace calculator
