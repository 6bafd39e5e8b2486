/*
 * Writes program-chosen values into declared input boxes only after the box's declaration accepts
 * them. A text write turns the variant into its widget, finds the declaration, checks the text,
 * and only then calls that widget's own setter. Batches check every pair before writing any, and
 * sliders check domain, wholeness and range instead.
 */
#include "platform/ui/write_input.h"

#include <cmath>
#include <type_traits>

#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"

namespace platform {

namespace {

QWidget* writtenWidget(InputBox box)
{
    // Every alternative is a pointer to a QWidget subclass, so one generic lambda turns any of
    // them into the common base.
    return std::visit([](auto* w) -> QWidget* { return w; }, box);
}

// The declaration of a box written into; none is a mistake of the program's own.
const InputDeclaration* writtenDeclaration(const QWidget* box)
{
    const InputDeclaration* d = declarationOf(box);
#ifndef NDEBUG
    if (!d)
        qFatal("a box the program writes into is declared");
#endif
    return d;
}

bool writtenTextTaken(InputBox box, const QString& text)
{
    // Where the fatal check is compiled out, a box with no declaration refuses every text.
    const InputDeclaration* d = writtenDeclaration(writtenWidget(box));
    return d && d->accepts(text);
}

void writeText(InputBox box, const QString& text)
{
    std::visit(
        [&text](auto* w) {
            using W = std::remove_pointer_t<decltype(w)>;
            if constexpr (std::is_same_v<W, QLineEdit>)
                w->setText(text);
            else if constexpr (std::is_same_v<W, QPlainTextEdit>)
                w->setPlainText(text);
            else
                w->setEditText(text);
        },
        box);
}

}  // namespace

bool writeInput(InputBox box, const QString& text)
{
    if (!writtenWidget(box) || !writtenTextTaken(box, text))
        return false;
    writeText(box, text);
    return true;
}

bool writeInputs(std::initializer_list<std::pair<InputBox, QString>> writes)
{
    // All checks run before the first write, so a refusal part way leaves every box unchanged.
    for (const auto& [box, text] : writes)
        if (!writtenWidget(box) || !writtenTextTaken(box, text))
            return false;
    for (const auto& [box, text] : writes)
        writeText(box, text);
    return true;
}

bool writeInput(QAbstractSlider* slider, double value)
{
    const InputDeclaration* d = slider ? writtenDeclaration(slider) : nullptr;
    // A value of 2.5 fails the floor test, and 7 on a 0..5 slider fails the range test even when
    // the domain holds it.
    if (!d || !d->rule().domain.contains(value) || value != std::floor(value) || value < slider->minimum()
        || value > slider->maximum())
        return false;
    slider->setValue(static_cast<int>(value));
    return true;
}

void showInputAnswer(QLineEdit* box, std::optional<double> value, bool single)
{
    if (!value || !std::isfinite(*value) || !writeInput(box, fmt(*value, single)))
        box->clear();
}

}  // namespace platform
