// A picture of a formula typeset by the program: text runs, fractions, square roots and
// integral signs with limits, laid out as boxes and painted with the widget's font.
#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

namespace plotting {

// A formula as a tree of boxes.
struct Formula {
    enum Kind { Text, Row, Fraction, Root, Integral };
    Kind kind = Text;
    QString text;                   // Text
    std::vector<Formula> parts;     // Row: the parts; Fraction: numerator, denominator;
                                    // Root: the radicand; Integral: lower and upper limits
    static Formula text_(const QString& t) { return {Text, t, {}}; }
    static Formula row(std::vector<Formula> p) { return {Row, {}, std::move(p)}; }
    static Formula fraction(Formula num, Formula den) { return {Fraction, {}, {std::move(num), std::move(den)}}; }
    static Formula root(Formula r) { return {Root, {}, {std::move(r)}}; }
    static Formula integral(Formula lower, Formula upper) { return {Integral, {}, {std::move(lower), std::move(upper)}}; }
};

class FormulaPicture : public QWidget {
    Q_OBJECT
public:
    explicit FormulaPicture(Formula formula, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Formula m_formula;
};

}  // namespace plotting
