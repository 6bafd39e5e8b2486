/*
 * Records how each input control is read and which controls hold answers, on the controls
 * themselves. Dynamic properties carry the flags and button links, and InputDeclaration objects
 * are children of their controls. The declare functions attach one declaration per control, with a
 * check built from its rule. The read functions look that declaration up and parse through it, and
 * mustAccept lists sample texts a declared box has to take. Groups of worded answers ride as named
 * child objects and are found again by rewriteWordedAnswers. Misuse by the program goes through
 * programError, which is fatal in checked builds and a warning otherwise, after which callers skip
 * the step.
 */
#include "platform/ui/declared_inputs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/ui/canvas.h"

namespace platform {

namespace {

// A mistake of the program's own: it stops checked builds (tests), and release builds read
// nothing instead.
void programError(bool ok, const char* what)
{
    // Callers test the same condition again, so a release build that only warns goes on without
    // the faulty step.
    if (ok)
        return;
#ifndef NDEBUG
    qFatal("%s", what);
#else
    qWarning("%s", what);
#endif
}

// These are the names of dynamic properties on controls, except kWordedAnswers, which is the
// object name rewriteWordedAnswers searches for.
const char* const kDeclaration = "toolbox_input";
const char* const kAnswerBox = "toolbox_answer_box";
const char* const kSets = "toolbox_button_sets";
const char* const kAnswerOnAnotherTab = "toolbox_answer_on_another_tab";
const char* const kWordedAnswers = "toolbox_worded_answers";

// The worded answers of one computation and what writes them again; rides on the first of them.
class WordedAnswers : public QObject {
public:
    // Parenting to the first answer control ties this object's life to that control and lets
    // findChildren on the window reach it.
    WordedAnswers(QWidget* first, std::vector<Answer> answers, std::function<void()> rewrite)
        : QObject(first), m_answers(std::move(answers)), m_rewrite(std::move(rewrite))
    {
        setObjectName(QString::fromLatin1(kWordedAnswers));
    }

    void rewrite() const
    {
        // When every answer is empty, the rewrite is skipped, and a Canvas always counts as
        // showing something.
        if (std::any_of(m_answers.begin(), m_answers.end(), shows))
            m_rewrite();
    }

private:
    static bool shows(const Answer& a)
    {
        // Each control type has its own emptiness test: combos by current text, lists by item
        // count, text edits by plain text, and any other alternative by text().
        return std::visit(
            [](auto* w) {
                using W = std::remove_pointer_t<decltype(w)>;
                if constexpr (std::is_same_v<W, QComboBox>)
                    return !w->currentText().isEmpty();
                else if constexpr (std::is_same_v<W, QListWidget>)
                    return w->count() > 0;
                else if constexpr (std::is_same_v<W, QPlainTextEdit> || std::is_same_v<W, QTextEdit>)
                    return !w->toPlainText().isEmpty();
                else if constexpr (std::is_same_v<W, Canvas>)
                    return true;
                else
                    return !w->text().isEmpty();
            },
            a);
    }

    std::vector<Answer> m_answers;
    std::function<void()> m_rewrite;
};

InputDeclaration* attach(QWidget* control, const InputRule& rule, std::function<bool(const QString&)> accepts)
{
    // In release builds, a second declaration replaces the property, so declarationOf returns the
    // newest declaration.
    programError(control && !declarationOf(control), "a control is declared once");
    auto* d = new InputDeclaration(control, rule, std::move(accepts));
    control->setProperty(kDeclaration, QVariant::fromValue(static_cast<QObject*>(d)));
    return d;
}

std::function<bool(const QString&)> numberCheck(const InputRule& rule)
{
    // The rule is captured by value, so changeRule has to build a new check.
    return [rule](const QString& text) { return takes(text.toStdString(), rule); };
}

// The value of `text`, held by `box`, under the box's number declaration.
std::optional<double> readNumberIn(const QWidget* box, const QString& text)
{
    const InputDeclaration* d = declarationOf(box);
    programError(d && d->rule().numeric(), "the box is not declared as a number");
    // In release builds, a box without a number declaration reads as empty.
    return d && d->rule().numeric() ? readInput(text.toStdString(), d->rule()) : std::nullopt;
}

// `text`, held by `box`, when the box's text declaration takes it.
std::optional<QString> readTextIn(const QWidget* box, const QString& text)
{
    const InputDeclaration* d = declarationOf(box);
    programError(d && !d->rule().numeric(), "the box is not declared as a text");
    // The text is returned only when the declaration's check takes it.
    return d && !d->rule().numeric() && d->accepts(text) ? std::optional<QString>(text) : std::nullopt;
}

// A value of the domain from the candidates, in their order.
std::optional<double> firstIn(const Domain& d, std::initializer_list<double> candidates)
{
    for (double v : candidates)
        if (d.contains(v))
            return v;
    return std::nullopt;
}

// Uses up to 15 significant digits in 'g' format, so 2.5 gives "2.5" and 1e20 gives "1e+20".
QString plainNumber(double v) { return QString::number(v, 'g', 15); }

// A free text goes without a check; a formula, a date or a number never does.
std::function<bool(const QString&)> textCheck(InputKind kind, std::function<bool(const QString&)> accepts)
{
    // Only a free text may come with an empty check, and then accepts() takes everything.
    programError(kind == InputKind::Text || accepts, "a formula or a date is declared with its check");
    return accepts;
}

}  // namespace

QStringList InputDeclaration::mustAccept(std::optional<double> near) const
{
    QStringList out;
    const auto edge = [this](Edge e) { return (m_refusedEdges & static_cast<unsigned>(e)) == 0; };
    // m_items, when set, replaces the control's own rule for the samples, and each bit of
    // m_refusedEdges drops one kind of sample.
    const InputRule& rule = m_items ? *m_items : m_rule;
    const Domain& d = rule.domain;
    if (rule.numeric()) {
        if (edge(Edge::Zero) && d.contains(0))
            out << QStringLiteral("0");
        if (edge(Edge::Negative)) {
            // An unbounded domain starts at -1000, and top stays at or below zero. In a domain of
            // -0.8 to 0 that is not whole, -1 and -2.5 are outside, so -0.5 is chosen.
            const double lo = std::isfinite(d.lo) ? d.lo : -1000;
            const double top = std::min(d.hi, 0.0);
            const double middle = d.whole ? std::ceil((lo + top) / 2) : (lo + top) / 2;
            // A candidate that is zero or above, such as the middle of a domain from 0 to 0, gives
            // no negative sample.
            if (const auto v = firstIn(d, {-1, -2.5, -0.5, middle, lo}); v && *v < 0)
                out << plainNumber(*v);
        }
        // A blank is required only when the rule gives it a meaning.
        if (edge(Edge::Empty) && (rule.whenEmpty || rule.blankNotGiven))
            out << QString();
        // The grouped sample is a thousands separator written as a space, used only when 1234 lies
        // in the domain.
        if (edge(Edge::Grouped) && d.contains(1234))
            out << QStringLiteral("1 234");
        if (edge(Edge::Decimals) && !d.whole) {
            const double lo = std::isfinite(d.lo) ? d.lo : 0;
            // x is the truncated value of near, or 2 without a usable one, and half moves away
            // from zero. So near 7.8 gives 7.5, and near -3.2 gives -3.5.
            const double x = near && std::isfinite(*near) && std::abs(*near) < 1e15 ? std::trunc(*near) : 2;
            const double half = x < 0 ? x - 0.5 : x + 0.5;
            if (const auto v = firstIn(d, {half, x - 0.5, 2.5, 1.5, 0.5, 12.5, lo + 0.5, lo + 0.25, (lo + d.hi) / 2})) {
                const QString point = plainNumber(*v);
                // Comma and point spellings are both added, comma first ("7,5" then "7.5"). A
                // value printed without a point, such as one in exponent form, adds neither.
                if (point.contains(QLatin1Char('.'))) {
                    QString comma = point;
                    out << comma.replace(QLatin1Char('.'), QLatin1Char(',')) << point;
                }
            }
        }
    } else if (edge(Edge::Empty) && m_accepts && m_accepts(QString())) {
        // A text box whose check takes a blank gives it a meaning (today, a default).
        out << QString();
    }
    // Extra samples are appended only when not already listed.
    for (const QString& t : m_extra)
        if (!out.contains(t))
            out << t;
    return out;
}

InputDeclaration::InputDeclaration(QWidget* control, const InputRule& rule, std::function<bool(const QString&)> accepts)
    : QObject(control), m_control(control), m_rule(rule), m_accepts(std::move(accepts))
{
    setObjectName(QStringLiteral("input_declaration"));
}

// Without a check, every text is accepted.
bool InputDeclaration::accepts(const QString& text) const { return m_accepts ? m_accepts(text) : true; }

InputDeclaration* InputDeclaration::changeRule(const InputRule& rule)
{
    // In release builds, a change to or from a text rule is ignored and the old rule stays.
    // Returning this lets calls chain.
    Q_ASSERT_X(m_rule.numeric() && rule.numeric(), "changeRule", "a number box stays a number box");
    if (!m_rule.numeric() || !rule.numeric())
        return this;
    m_rule = rule;
    m_accepts = numberCheck(rule);
    return this;
}

InputDeclaration* InputDeclaration::computedBy(QAbstractButton* button)
{
    m_trigger = button;
    return this;
}

InputDeclaration* InputDeclaration::samples(const QString& first, const QString& second)
{
    m_samples = std::array<QString, 2>{first, second};
    return this;
}

InputDeclaration* declareInput(QLineEdit* box, const InputRule& rule) { return attach(box, rule, numberCheck(rule)); }

InputDeclaration* declareInput(QComboBox* editable, const InputRule& rule)
{
    // The combo must be editable to be read as a number, and a release build attaches the
    // declaration anyway.
    programError(editable->isEditable(), "a combo box read as a number is editable");
    return attach(editable, rule, numberCheck(rule));
}

InputDeclaration* declareInput(QPlainTextEdit* box, const InputRule& rule) { return attach(box, rule, numberCheck(rule)); }

InputDeclaration* declareInput(QAbstractSlider* slider, const InputRule& rule) { return attach(slider, rule, numberCheck(rule)); }
InputDeclaration* declareInput(QAbstractSpinBox* spin, const InputRule& rule) { return attach(spin, rule, numberCheck(rule)); }

InputDeclaration* declareText(QLineEdit* box, InputKind kind, std::function<bool(const QString&)> accepts)
{
    return attach(box, InputRule::text(kind), textCheck(kind, std::move(accepts)));
}

InputDeclaration* declareText(QComboBox* editable, InputKind kind, std::function<bool(const QString&)> accepts)
{
    return attach(editable, InputRule::text(kind), textCheck(kind, std::move(accepts)));
}

InputDeclaration* declareText(QPlainTextEdit* box, InputKind kind, std::function<bool(const QString&)> accepts)
{
    return attach(box, InputRule::text(kind), textCheck(kind, std::move(accepts)));
}

void declareAnswerBoxes(std::initializer_list<QWidget*> boxes)
{
    for (QWidget* b : boxes)
        b->setProperty(kAnswerBox, true);
}

void declareAnswersOnAnotherTab(std::initializer_list<QWidget*> boxes)
{
    for (QWidget* b : boxes) {
        // An answer on another tab is also an answer box, so both flags are set.
        b->setProperty(kAnswerBox, true);
        b->setProperty(kAnswerOnAnotherTab, true);
    }
}

void computedBy(QAbstractButton* button, std::initializer_list<QWidget*> inputs)
{
    for (QWidget* w : inputs) {
        InputDeclaration* d = declarationOf(w);
        // An input without a declaration is skipped after the error.
        programError(d, "an input computed by a button is declared first");
        if (d)
            d->computedBy(button);
    }
}

void declareSets(QAbstractButton* button, std::initializer_list<QWidget*> inputs)
{
    programError(button, "a button that writes inputs exists");
    if (!button)
        return;
    // The list is appended to, so repeated calls add up. In release builds, inputs without a
    // declaration are still listed.
    QVariantList list = button->property(kSets).toList();
    for (QWidget* w : inputs) {
        programError(declarationOf(w), "an input a button writes is declared first");
        list << QVariant::fromValue(static_cast<QObject*>(w));
    }
    button->setProperty(kSets, list);
}

bool setsInput(const QAbstractButton* button, const QWidget* input)
{
    if (!button || !input)
        return false;
    for (const QVariant& v : button->property(kSets).toList())
        if (v.value<QObject*>() == input)
            return true;
    return false;
}

InputDeclaration* declarationOf(const QWidget* control)
{
    if (!control)
        return nullptr;
    // This is null when the property is missing or does not hold an InputDeclaration.
    return qobject_cast<InputDeclaration*>(control->property(kDeclaration).value<QObject*>());
}

bool isAnswerBox(const QWidget* box) { return box && box->property(kAnswerBox).toBool(); }
bool isAnswerOnAnotherTab(const QWidget* box) { return box && box->property(kAnswerOnAnotherTab).toBool(); }

QList<InputDeclaration*> declaredInputs(const QWidget* window)
{
    QList<InputDeclaration*> out;
    // findChildren searches all descendants, which reaches the declarations parented to controls
    // anywhere under the window.
    for (InputDeclaration* d : window->findChildren<InputDeclaration*>())
        out << d;
    return out;
}

std::optional<double> readInput(const QLineEdit* box) { return readNumberIn(box, box->text()); }
std::optional<double> readInput(const QComboBox* editable) { return readNumberIn(editable, editable->currentText()); }
std::optional<double> readInput(const QPlainTextEdit* box) { return readNumberIn(box, box->toPlainText()); }

bool aboveDomain(const QLineEdit* box)
{
    const InputDeclaration* d = declarationOf(box);
    programError(d && d->rule().numeric(), "the box is not declared as a number");
    return d && d->rule().numeric() && aboveDomain(box->text().toStdString(), d->rule());
}

std::optional<QString> readTextInput(const QLineEdit* box) { return readTextIn(box, box->text()); }
std::optional<QString> readTextInput(const QComboBox* editable) { return readTextIn(editable, editable->currentText()); }
std::optional<QString> readTextInput(const QPlainTextEdit* box) { return readTextIn(box, box->toPlainText()); }

void clearAnswers(std::initializer_list<Answer> answers)
{
    for (const Answer& a : answers)
        std::visit(
            [](auto* w) {
                // Null entries are skipped. An editable combo loses only its edit text and keeps
                // its items, while a combo that is not editable is emptied only when marked as an
                // answer box.
                if (!w)
                    return;
                using W = std::remove_pointer_t<decltype(w)>;
                if constexpr (std::is_same_v<W, QComboBox>) {
                    if (w->isEditable()) {
                        w->setEditText(QString());
                    } else {
                        programError(isAnswerBox(w), "a combo box that is not editable is a choice");
                        if (isAnswerBox(w))
                            w->clear();
                    }
                } else if constexpr (std::is_same_v<W, Canvas>) {
                    w->cls();
                } else {
                    w->clear();
                }
            },
            a);
}

void declareWordedAnswers(std::initializer_list<Answer> answers, std::function<void()> rewrite)
{
    // An empty list or a missing rewrite registers nothing.
    QWidget* first = answers.size() ? std::visit([](auto* w) -> QWidget* { return w; }, *answers.begin()) : nullptr;
    programError(first && rewrite, "worded answers have a control and a rewrite");
    if (first && rewrite)
        new WordedAnswers(first, std::vector<Answer>(answers), std::move(rewrite));
}

void rewriteWordedAnswers(const QWidget* window)
{
    // Every group under the window is found by object name, and dynamic_cast skips any other
    // object that happens to share the name.
    for (const QObject* o : window->findChildren<QObject*>(QString::fromLatin1(kWordedAnswers)))
        if (const auto* w = dynamic_cast<const WordedAnswers*>(o))
            w->rewrite();
}

}  // namespace platform
