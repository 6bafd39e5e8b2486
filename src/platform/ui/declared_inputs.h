// Inputs declared where their window builds them. A declaration rides on its control (a child
// object), so the window reads the control through it and a test finds every input of a
// window, with its domain, without a list of its own. Every editable box of a window is
// declared: as an input, or as a box of answers the user may overwrite.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>

#include <QList>
#include <QPair>
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/inputs.h"

class QAbstractButton;
class QAbstractSlider;
class QAbstractSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace platform {

class Canvas;

// The values a number box takes by its rule and must answer, each derived where the rule holds
// it: zero, a negative value, an empty box (a default or an element not given), grouped digits
// ("1 234") and a decimal written with either separator ("2,5" and "2.5").
enum class Edge : unsigned { Zero = 1, Negative = 2, Empty = 4, Grouped = 8, Decimals = 16 };

class InputDeclaration : public QObject {
    Q_OBJECT
public:
    InputDeclaration(QWidget* control, const InputRule& rule, std::function<bool(const QString&)> accepts);

    QWidget* control() const { return m_control; }
    const InputRule& rule() const { return m_rule; }

    // True when the text reads under the declaration: a number of the domain (or an empty box
    // with a value), or a text the window's own check takes.
    bool accepts(const QString& text) const;

    // The box now holds another quantity of the same kind (a row reused by another formula or
    // shape of its window): its domain and the meaning of empty change with it.
    InputDeclaration* changeRule(const InputRule& rule);

    // The button that computes from this input; none when the window computes as the box is
    // typed in or on Return.
    InputDeclaration* computedBy(QAbstractButton* button);
    QAbstractButton* trigger() const { return m_trigger; }

    // The button that shows the box when it stands on a panel that opens on demand.
    InputDeclaration* shownBy(QAbstractButton* button)
    {
        m_shownBy = button;
        return this;
    }
    QAbstractButton* opener() const { return m_shownBy; }

    // Two values of the domain that feed the answers differently, for tests; by default the
    // box's opening text and a value derived from the domain.
    InputDeclaration* samples(const QString& first, const QString& second);
    std::optional<std::array<QString, 2>> givenSamples() const { return m_samples; }
    // What other boxes must hold for this one to feed anything (a triangle's other elements).
    InputDeclaration* withOthers(QList<QPair<QWidget*, QString>> others)
    {
        m_others = std::move(others);
        return this;
    }
    const QList<QPair<QWidget*, QString>>& others() const { return m_others; }

    // The box shows its own answer (the keypad's readout): it feeds no other control.
    InputDeclaration* answersInItself()
    {
        m_inItself = true;
        return this;
    }
    bool answeredInItself() const { return m_inItself; }

    // An element not given (a blank box, or a number 0 where it counts as none, as in a
    // triangle) is found or drawn by its computation and shown in the box (a random word, a
    // triangle's side): typed so, the box then holds a text its declaration takes.
    InputDeclaration* answersInItselfWhenNotGiven()
    {
        m_inItselfWhenNotGiven = true;
        return this;
    }
    bool answeredInItselfWhenNotGiven() const { return m_inItselfWhenNotGiven; }

    // A good value changes what is shown in place (an automaton's next generation, the size
    // of a drawing being made): a refused one changes none of it, and nothing is emptied, so
    // no work of the user's is lost.
    InputDeclaration* changesInPlace()
    {
        m_inPlace = true;
        return this;
    }
    bool inPlace() const { return m_inPlace; }

    // The box is read by the ticks of a timer (an animation's step): no one computation shows
    // what it feeds.
    InputDeclaration* readByTicks()
    {
        m_byTicks = true;
        return this;
    }
    bool readOnTicks() const { return m_byTicks; }

    // Each computation draws its answers at random (a sample, a throw): the same value computed
    // twice shows different answers, which are still the ones it feeds.
    InputDeclaration* answersAtRandom()
    {
        m_random = true;
        return this;
    }
    bool answeredAtRandom() const { return m_random; }

    // Texts the box must take and answer beyond those its rule gives (a signed duration, a
    // date written another way).
    InputDeclaration* mustTake(const QStringList& texts)
    {
        m_extra << texts;
        return this;
    }
    // An edge the rule holds where the box gives no answer: its window refuses it for a reason
    // of its own, or every answer has no meaning there (a range of no width, a wall of no
    // thickness), or the boxes beside it bound it (an inner diameter above the outer one).
    InputDeclaration* noAnswerAt(Edge edge)
    {
        m_refusedEdges |= static_cast<unsigned>(edge);
        return this;
    }
    // Forgets the edges named by noAnswerAt: a row reused by another quantity (changeRule)
    // names those of the quantity it now holds.
    InputDeclaration* answersAtEveryEdge()
    {
        m_refusedEdges = 0;
        return this;
    }
    // A text box read by a check of its own whose text is numbers (a list of them, an editable
    // list of values): each read under `item`, whose edges it must take as a number box does.
    InputDeclaration* holdsNumbers(const InputRule& item)
    {
        m_items = item;
        return this;
    }
    // Every text the box must take and answer: the edges its rule holds, then its own. The
    // decimal is written near `near` when the domain holds it (8,5 beside a box that opens at 8).
    QStringList mustAccept(std::optional<double> near = std::nullopt) const;

    // The computation also writes another computation's inputs and shows that computation's
    // answers (a date analysed is also entered in the calendar converter beside it): those
    // boxes answer their own inputs, not this one, and a refusal here leaves them as they are.
    InputDeclaration* alsoFills(std::initializer_list<QWidget*> boxes)
    {
        m_fills << QList<QWidget*>(boxes);
        return this;
    }
    bool fillsElsewhere(const QWidget* box) const { return m_fills.contains(const_cast<QWidget*>(box)); }

    // The box cannot be typed into where its window opens it (a panel opened by a key, a box
    // enabled by a mode): the window test that types into it, "Suite.Name".
    InputDeclaration* coveredBy(const char* test)
    {
        m_coveredBy = QString::fromLatin1(test);
        return this;
    }
    const QString& coverage() const { return m_coveredBy; }

private:
    QList<QWidget*> m_fills;
    QStringList m_extra;
    std::optional<InputRule> m_items;
    unsigned m_refusedEdges = 0;
    QString m_coveredBy;
    QAbstractButton* m_shownBy = nullptr;
    bool m_inItself = false;
    bool m_inItselfWhenNotGiven = false;
    bool m_inPlace = false;
    bool m_byTicks = false;
    bool m_random = false;
    QWidget* m_control;
    InputRule m_rule;
    std::function<bool(const QString&)> m_accepts;
    QAbstractButton* m_trigger = nullptr;
    std::optional<std::array<QString, 2>> m_samples;
    QList<QPair<QWidget*, QString>> m_others;
};

// Declares a number box (or an editable combo box, through its line) read under `rule`.
InputDeclaration* declareInput(QLineEdit* box, const InputRule& rule);
InputDeclaration* declareInput(QComboBox* editable, const InputRule& rule);
// A number in a multi-line box that looks like a one-line one (boxes the window saving skips).
InputDeclaration* declareInput(QPlainTextEdit* box, const InputRule& rule);
// A slider or spin box holds its own range; it is declared so that tests find it.
InputDeclaration* declareInput(QAbstractSlider* slider, const InputRule& rule);
InputDeclaration* declareInput(QAbstractSpinBox* spin, const InputRule& rule);
// A text box the window reads itself: `accepts` tells a text it can use (a formula that parses,
// a date) from one it refuses; a blank box is refused unless `accepts` takes it. Without a
// check, the box takes any text: only a free text (a name, a translation) may go without one.
InputDeclaration* declareText(QLineEdit* box, InputKind kind, std::function<bool(const QString&)> accepts = {});
InputDeclaration* declareText(QComboBox* editable, InputKind kind, std::function<bool(const QString&)> accepts = {});
InputDeclaration* declareText(QPlainTextEdit* box, InputKind kind, std::function<bool(const QString&)> accepts = {});
// Boxes the user may type into that hold answers: the program writes them and reads nothing
// typed there (or reads them back as shown).
void declareAnswerBoxes(std::initializer_list<QWidget*> boxes);
// Boxes of answers on another tab than the inputs that feed them (a style's text beside the rows
// that set it): the window keeps them current while they are hidden, and tests read them there.
void declareAnswersOnAnotherTab(std::initializer_list<QWidget*> boxes);

// The declared inputs that `button` computes from.
void computedBy(QAbstractButton* button, std::initializer_list<QWidget*> inputs);

// A button whose purpose is to write these inputs (a step "+1", "Défaut", a choice that brings
// its own range): it may rewrite what the user typed there. No other button does.
void declareSets(QAbstractButton* button, std::initializer_list<QWidget*> inputs);
bool setsInput(const QAbstractButton* button, const QWidget* input);

// The declaration riding on a control, or null.
InputDeclaration* declarationOf(const QWidget* control);
bool isAnswerBox(const QWidget* box);
bool isAnswerOnAnotherTab(const QWidget* box);
// Every declaration inside `window`, in creation order.
QList<InputDeclaration*> declaredInputs(const QWidget* window);

// The one reader of a declared number box: its value, or empty when its text is refused.
// Reading a box that is not declared as a number is a programming error: it aborts in checked
// builds and reads nothing otherwise.
std::optional<double> readInput(const QLineEdit* box);
std::optional<double> readInput(const QComboBox* editable);
std::optional<double> readInput(const QPlainTextEdit* box);
// Boxes read together: empty when any of them is refused.
template <std::size_t N>
std::optional<std::array<double, N>> readInputs(const std::array<const QLineEdit*, N>& boxes)
{
    std::array<double, N> values{};
    for (std::size_t k = 0; k < N; ++k) {
        const auto v = readInput(boxes[k]);
        if (!v)
            return std::nullopt;
        values[k] = *v;
    }
    return values;
}
// True when the declared number box holds a number past the top of its domain.
bool aboveDomain(const QLineEdit* box);
// A declared text box's text when its check takes it, else empty.
std::optional<QString> readTextInput(const QLineEdit* box);
std::optional<QString> readTextInput(const QComboBox* editable);
std::optional<QString> readTextInput(const QPlainTextEdit* box);

// A control that shows an answer, as clearAnswers takes it: only the kinds it can empty.
using Answer = std::variant<QLineEdit*, QLabel*, QPlainTextEdit*, QTextEdit*, QListWidget*, QComboBox*, Canvas*>;

// Empties the controls that show answers: the text of a box, label or multi-line box, the items
// of a list or of a drop-down list declared with declareAnswerBoxes, the current text of an
// editable combo box, a picture. Any other combo box that is not editable is a choice, never an
// answer: asking to clear one aborts in checked builds.
void clearAnswers(std::initializer_list<Answer> answers);

// Answers that hold words of the language their window shows (a weekday, the "j" of a number of
// days). A window shows every text in the language it opens in, and its boxes are restored from
// the settings in the language they were written in: so when the window is prepared, `rewrite`
// writes these answers again, in the window's language, from what they answer. It writes
// nothing but these answers (no input changes) and runs only when one of them shows something:
// an answer emptied for a refused input stays empty.
void declareWordedAnswers(std::initializer_list<Answer> answers, std::function<void()> rewrite);
// Runs the rewrite of every worded answer of `window` (the window preparation, once its boxes
// are restored and its texts translated).
void rewriteWordedAnswers(const QWidget* window);

}  // namespace platform
