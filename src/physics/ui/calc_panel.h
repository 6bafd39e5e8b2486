// Building blocks of the small calculator windows: a framed panel with a bold heading, rows of
// caption, text box and unit, and a widget that paints one of the panel pictures.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QFrame>
#include <QString>

#include "physics/sketches.h"
#include "platform/inputs.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace physics {

// A panel named `name` with `heading` in bold on top; rows() holds its caption-box-unit rows.
class CalcPanel : public QFrame {
    Q_OBJECT
public:
    CalcPanel(const QString& name, const QString& heading, QWidget* parent = nullptr);

    // Heading and whatever is added below it; the rows are placed by layOut().
    QVBoxLayout* column() const { return m_column; }
    QGridLayout* rows() const { return m_rows; }
    // Places the rows with `picture` (if any) on their right, and `ok` (if any) below.
    void layOut(QWidget* picture, QPushButton* ok);
    QLabel* heading() const { return m_heading; }

    // Appends a row of results; the box gets `name` (and `index` when not negative) and `value`.
    QLineEdit* addRow(const char* name, const char* caption, const char* unit, const char* value = "",
                      int index = -1);
    // Appends a row whose box is an input read under `rule`.
    QLineEdit* addInput(const char* name, const char* caption, const char* unit, const char* value,
                        const platform::InputRule& rule, int index = -1);
    // The caption label of the row of `box`.
    QLabel* captionOf(const QLineEdit* box) const;
    QLabel* unitOf(const QLineEdit* box) const;

private:
    QLineEdit* newRow(const char* name, const char* caption, const char* unit, const char* value, int index);

    QVBoxLayout* m_column;
    QGridLayout* m_rows;
    QLabel* m_heading;
};

// A box's text as UTF-8, and back.
std::string text(const QLineEdit* box);
// A declared input read, as the plain text of its value for the engines (grouped digits and
// either separator taken); empty when it is refused.
inline std::optional<std::string> inputText(const QLineEdit* box)
{
    const auto v = platform::readInput(box);
    if (!v)
        return std::nullopt;
    return platform::formatNumber(*v, '.', 17);
}
// The declared inputs read together; empty when one of them is refused.
template <std::size_t N>
std::optional<std::array<std::string, N>> inputTexts(const std::array<const QLineEdit*, N>& boxes)
{
    std::array<std::string, N> out;
    for (std::size_t k = 0; k < N; ++k) {
        auto v = inputText(boxes[k]);
        if (!v)
            return std::nullopt;
        out[k] = std::move(*v);
    }
    return out;
}
void put(QLineEdit* box, const std::string& text);
// An "Ok" button named `name`.
QPushButton* okButton(const char* name);

// Paints a sketch scaled into the widget, keeping its proportions.
class SketchView : public QWidget {
    Q_OBJECT
public:
    explicit SketchView(Sketch sketch, QWidget* parent = nullptr);

    const Sketch& sketch() const { return m_sketch; }
    // Stretched to the widget's box instead of keeping the proportions.
    void setStretch(bool on);
    QSize sizeHint() const override;

protected:
    void paintEvent(class QPaintEvent* event) override;

private:
    Sketch m_sketch;
    bool m_stretch = false;
};

}  // namespace physics
