// Good and bad input given to every declared input of a window. For each typed input, the others
// holding good values: two good values are typed and computed, and the answers that change
// between them are the ones it feeds (pictures included). Each text the declaration must take
// (its edges: zero, a negative value, a blank with a default, "1 234", "2,5" and "2.5", and its
// own) must then show some of them, none of them the refusal's message, and the box must keep
// it; each bad text must empty every fed answer (or show a message of the window's own, without
// digits), change no other input, and leave the box as typed. Texts are set whole, as pasted;
// one junk and one good text go a key at a time, so a box that acts on each key is caught. An
// input the check cannot reach names the window test that covers it. Every editable box must be
// declared, as an input or as a box of answers, on whatever panel or tab it stands, so a box
// added later is covered too. checkButtons presses every other button after a refusal.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QSet>

#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/gl_viewer.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "platform/ui/tab_rows.h"
#include "support/typed_answers.h"

namespace inputcheck {

// What the window shows: answers as texts and pictures, and the state of every input.
struct Shown {
    QHash<QWidget*, QString> texts;
    QHash<QWidget*, QImage> pictures;
    QHash<QWidget*, QString> inputs;
};

inline QString describe(const QWidget* w)
{
    QString name = w->objectName();
    if (w->property("index").isValid())
        name += QStringLiteral("(%1)").arg(w->property("index").toInt());
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// The declaration that a control belongs to: its own, or its combo or spin box's.
inline platform::InputDeclaration* owningDeclaration(const QWidget* w)
{
    for (const QWidget* c = w; c; c = c->parentWidget()) {
        if (auto* d = platform::declarationOf(c))
            return d;
        if (!qobject_cast<const QComboBox*>(c->parentWidget()) && !qobject_cast<const QAbstractSpinBox*>(c->parentWidget()))
            return nullptr;
    }
    return nullptr;
}

inline bool shownIn(const QWidget* w, const QWidget* window) { return w->window() == window && w->isVisibleTo(window); }

// A widget that paints a picture of its own: a canvas, a chart, a GL view, or a leaf widget of
// the program's own classes.
inline bool isPicture(const QWidget* w)
{
    if (qobject_cast<const platform::Canvas*>(w) || qobject_cast<const QChartView*>(w) || qobject_cast<const platform::GlViewer*>(w))
        return true;
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    if (cls.startsWith(QLatin1Char('Q')) || w->parentWidget() == nullptr)
        return false;
    for (const QObject* c : w->children())
        if (c->isWidgetType())
            return false;
    return true;
}

inline QImage pictureOf(QWidget* w)
{
    if (auto* c = qobject_cast<platform::Canvas*>(w)) {
        // What it shows: the lines and shapes drawn over its image and the widgets on it (the
        // labels of a drawing) are part of the picture.
        const bool over = !c->lineElements().empty() || !c->shapeElements().empty() ||
                          std::ranges::any_of(c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                                              [](const QWidget* child) { return child->isVisible(); });
        return over ? c->picture() : c->image();
    }
    if (auto* gl = qobject_cast<platform::GlViewer*>(w)) {
        // The turning view is held still, so that two grabs of one scene are the same picture.
        gl->timer()->stop();
        return gl->grabFramebuffer();
    }
    return w->grab().toImage();
}

inline QString stateOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return QString::number(c->currentIndex()) + QLatin1Char('|') + c->currentText();
    if (auto* s = qobject_cast<QAbstractSlider*>(w))
        return QString::number(s->value());
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return {};
}

inline bool isInput(QWidget* w)
{
    // A list of answers (distances in a drop-down list), or a slider the program sets to an
    // answer, is not a choice to keep.
    if ((qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w)) && platform::isAnswerBox(w))
        return false;
    if (owningDeclaration(w))
        return true;
    // A scroll area's own bars follow its content (a tape that grows); no one sets them.
    if (qobject_cast<QAbstractSlider*>(w) && w->parentWidget() &&
        w->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea")))
        return false;
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return true;
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b && b->isCheckable();
}

inline Shown look(QWidget* window, bool swatches = false)
{
    Shown s;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // An answer kept current on another tab is read there.
        const bool onAnotherTab = w->window() == window && platform::isAnswerOnAnotherTab(w);
        if (w->objectName().startsWith(QLatin1String("qt_")) || (!shownIn(w, window) && !onAnotherTab))
            continue;
        const bool insideBox = qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        if (isInput(w) && !insideBox)
            s.inputs.insert(w, stateOf(w));
        // A declared box may also show the answer of another input (a conversion both ways).
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!insideBox)
                s.texts.insert(w, e->text());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            s.texts.insert(w, l->text());
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            s.texts.insert(w, t->toPlainText());
        } else if (auto* r = qobject_cast<QTextEdit*>(w)) {
            s.texts.insert(w, r->toPlainText());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            s.texts.insert(w, items.join(QLatin1Char('\n')));
        } else if (auto* answers = qobject_cast<QComboBox*>(w); answers && platform::isAnswerBox(w)) {
            QStringList items;
            for (int i = 0; i < answers->count(); ++i)
                items << answers->itemText(i);
            s.texts.insert(w, items.join(QLatin1Char('\n')));
        } else if (!isInput(w) && isPicture(w)) {
            s.pictures.insert(w, pictureOf(w));
        }
        // A box of answers may show its answer as a colour (a board of cells).
        if (swatches && platform::isAnswerBox(w)) {
            QImage swatch(1, 1, QImage::Format_RGB32);
            swatch.fill(w->palette().color(QPalette::Base));
            s.pictures.insert(w, swatch);
        }
    }
    return s;
}

// Lets the window finish: events, then the long work of its step runners (animations, which
// never end, excepted).
inline void settle(QWidget* window)
{
    QApplication::processEvents();
    const auto busy = [window] {
        for (auto* r : window->findChildren<platform::StepRunner*>())
            if (r->busy() && r->interval() == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy(); }, 120000)) << "long work never ended in " << describe(window).toStdString();
    QApplication::processEvents();
}

inline QWidget* typingTarget(QWidget* control)
{
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->lineEdit();
    return control;
}

inline QString textOf(QWidget* control)
{
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->currentText();
    return testsupport::shownText(control);
}

// How a text reaches a box: pasted whole (Ctrl+A, then Ctrl+V), or typed a key at a time.
enum class Typing { Whole, KeyByKey };

inline void enter(QWidget* control, const QString& text, Typing how = Typing::Whole)
{
    QWidget* box = typingTarget(control);
    // A box that shows its own answer (a game's cell, the keypad's readout) acts on each key.
    if (const auto* d = platform::declarationOf(control); d && d->answeredInItself())
        how = Typing::KeyByKey;
    if (how == Typing::KeyByKey || (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box))) {
        testsupport::typeOver(box, text);
        return;
    }
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        return;
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

inline void compute(platform::InputDeclaration* d, QWidget* window)
{
    if (QAbstractButton* b = d->trigger())
        b->click();
    else if (auto* e = qobject_cast<QLineEdit*>(typingTarget(d->control())))
        QTest::keyClick(e, Qt::Key_Return);
    settle(window);
}

inline void typeAndCompute(platform::InputDeclaration* d, QWidget* window, const QString& text,
                           Typing how = Typing::Whole)
{
    enter(d->control(), text, how);
    compute(d, window);
}

// Good values to type into a number box: the opening text first, then values around it and
// inside the domain.
inline QStringList goodNumbers(const platform::InputDeclaration* d, const QString& opening)
{
    const platform::Domain dom = d->rule().domain;
    QList<double> values;
    if (const auto v = platform::readInput(opening.toStdString(), d->rule()); v && !platform::isBlankText(opening.toStdString()))
        values << *v << *v * 2 << *v + 1 << *v / 2 << *v - 1 << *v * 1.5 << *v + 0.5;
    if (std::isfinite(dom.lo))
        values << dom.lo + 1 << dom.lo + 0.5 << dom.lo + 2;
    if (std::isfinite(dom.hi))
        values << dom.hi - 1 << dom.hi - 0.5;
    if (std::isfinite(dom.lo) && std::isfinite(dom.hi))
        values << (dom.lo + dom.hi) / 2 << dom.lo + (dom.hi - dom.lo) / 4;
    values << 1 << 2 << 3 << 10 << 0.5 << 5 << 100 << -1 << 0;
    QStringList out;
    for (double v : values) {
        const QString t = platform::fmt(v);
        if (!t.isEmpty() && d->accepts(t) && !out.contains(t))
            out << t;
    }
    if (d->accepts(opening) && !opening.trimmed().isEmpty() && !out.contains(opening))
        out.prepend(opening);
    return out;
}

// Texts just outside a number box's domain, on each side it has.
inline QStringList justOutside(const platform::Domain& dom)
{
    QStringList out;
    const auto step = [&dom](double at) { return dom.whole ? 1.0 : std::max(1e-3, std::abs(at) * 1e-3); };
    if (std::isfinite(dom.lo))
        out << platform::fmt(dom.loOpen ? dom.lo : dom.lo - step(dom.lo));
    if (std::isfinite(dom.hi))
        out << platform::fmt(dom.hiOpen ? dom.hi : dom.hi + step(dom.hi));
    if (dom.whole) {
        const double inside = std::isfinite(dom.lo) ? dom.lo : (std::isfinite(dom.hi) ? dom.hi - 1 : 0);
        out << platform::fmt(inside + 0.5);
    }
    return out;
}

// A value for a box beside the one checked: not 0 nor 1 where the domain has others, so that
// no answer merely repeats the value checked (U = R x 1).
inline QStringList companionNumbers(const platform::InputDeclaration* d)
{
    QStringList goods = goodNumbers(d, QString());
    QStringList plain = goods;
    plain.removeIf([](const QString& t) { return t == QLatin1String("0") || t == QLatin1String("1"); });
    return plain.isEmpty() ? goods : plain;
}

inline bool hasDigit(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

inline bool showsNonFinite(const QString& s)
{
    static const QRegularExpression bad(QStringLiteral("(\\b(inf|nan)\\b|∞)"), QRegularExpression::CaseInsensitiveOption);
    return s.contains(bad);
}

// An editable box a user may type into, on whatever panel it stands and whether it shows now
// or not (a panel opened by a button or a key, a tab not chosen): a line or text box, an
// editable drop-down list, a spin box. The line inside a list or spin box belongs to it, and a
// disabled box or one too low for a line of text is none.
inline bool isEditableBox(QWidget* w, QWidget* window)
{
    // A disabled box is a display the user cannot type into (a score, a total).
    if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_")) || !w->isEnabled())
        return false;
    if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return false;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !e->isReadOnly() && e->height() >= e->fontMetrics().height();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    return false;
}

// The editable boxes of the window without a declaration, shown or not.
inline QStringList undeclaredBoxes(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (isEditableBox(w, window) && !owningDeclaration(w) && !platform::isAnswerBox(w))
            out << describe(w);
    return out;
}

// Reveals `control`: its declared opener, then the page of each tab control of the window in
// turn until it shows.
inline bool reveal(QWidget* window, QWidget* control)
{
    if (shownIn(control, window))
        return true;
    if (const auto* d = platform::declarationOf(control); d && d->opener()) {
        d->opener()->click();
        QApplication::processEvents();
        if (shownIn(control, window))
            return true;
    }
    for (auto* tabs : window->findChildren<platform::TabRows*>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            if (shownIn(control, window))
                return true;
        }
    for (auto* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            if (shownIn(control, window))
                return true;
        }
    return false;
}

// The source of the test "Suite.Name" as written in the tests' sources (TEST, TEST_F or TEST_P),
// from its name to the next test of its file; empty when it is not written. The window tests
// run in other executables, so their names are looked for where they are written.
inline QString writtenTest(const QString& name)
{
    static const QStringList files = [] {
        QStringList all;
        QDirIterator it(QStringLiteral(TOOLBOX_SOURCE_DIR "/tests"), {QStringLiteral("*_test.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all << QString::fromUtf8(f.readAll());
        }
        return all;
    }();
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return {};
    const QRegularExpression written(QStringLiteral("\\bTEST(_F|_P)?\\(\\s*%1\\s*,\\s*%2\\s*\\)")
                                         .arg(QRegularExpression::escape(parts[0]), QRegularExpression::escape(parts[1])));
    static const QRegularExpression next(QStringLiteral("\\n\\s*TEST(_F|_P)?\\("));
    for (const QString& file : files)
        if (const QRegularExpressionMatch m = written.match(file); m.hasMatch()) {
            const qsizetype end = file.indexOf(next, m.capturedEnd());
            return file.mid(m.capturedStart(), end < 0 ? -1 : end - m.capturedStart());
        }
    return {};
}

inline bool testExists(const QString& name) { return !writtenTest(name).isEmpty(); }

// Whether the test "Suite.Name" runs the check on the boxes it covers: its body calls
// checkShownInputs. That the call reaches every box naming the test is checked as it runs
// (CoverageLedger).
inline bool testChecksItsBoxes(const QString& name)
{
    static const QRegularExpression call(QStringLiteral("\\bcheckShownInputs\\s*\\("));
    return writtenTest(name).contains(call);
}

// The texts each box is given after its good values: junk, the edges of its domain, and values
// at the ends of what a double holds. A text the box takes must then show no number that is not
// finite; a text it refuses must empty what it feeds.
inline QStringList badTexts(const platform::InputDeclaration* d)
{
    QStringList bad = {QStringLiteral("abc"), QStringLiteral("1e"), QStringLiteral("--2"), QStringLiteral("1,2,3"), QString()};
    if (d->rule().numeric())
        bad << justOutside(d->rule().domain)
            << QStringList{QStringLiteral("1E308"), QStringLiteral("-1E308"), QStringLiteral("1E-300"), QStringLiteral("1E-400"),
                           QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("nan"), QStringLiteral("inf")};
    return bad;
}

// The first bad text the box refuses ("abc" for a number), or nothing for a free text.
inline std::optional<QString> refusedText(const platform::InputDeclaration* d)
{
    for (const QString& b : badTexts(d))
        if (!d->accepts(b))
            return b;
    return std::nullopt;
}

// A date written day first with "/" ("14/07/2024", a time may follow) in the four ways every
// date box reads: with "/", ".", "-" and year first.
inline QStringList dateForms(const QString& text)
{
    static const QRegularExpression dayFirst(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})(.*)$"));
    const QRegularExpressionMatch m = dayFirst.match(text);
    if (!m.hasMatch())
        return {};
    const QString d = m.captured(1).rightJustified(2, QLatin1Char('0'));
    const QString mo = m.captured(2).rightJustified(2, QLatin1Char('0'));
    const QString y = m.captured(3);
    const QString rest = m.captured(4);
    return {d + QLatin1Char('/') + mo + QLatin1Char('/') + y + rest, d + QLatin1Char('.') + mo + QLatin1Char('.') + y + rest,
            d + QLatin1Char('-') + mo + QLatin1Char('-') + y + rest, y + QLatin1Char('-') + mo + QLatin1Char('-') + d + rest};
}

// What the box must take and answer: what its declaration says, and a date box's good date in
// its four forms.
inline QStringList mustAccept(const platform::InputDeclaration* d, const QStringList& goods)
{
    // A decimal near the first good value, which suits the boxes beside it (an outer diameter
    // above the inner one).
    std::optional<double> near;
    if (!goods.isEmpty())
        near = platform::readTypedNumber(goods.first().toStdString());
    QStringList out = d->mustAccept(near);
    if (d->rule().kind == platform::InputKind::Date)
        for (const QString& g : goods)
            if (const QStringList forms = dateForms(g); !forms.isEmpty()) {
                for (const QString& f : forms)
                    if (!out.contains(f))
                        out << f;
                break;
            }
    return out;
}

// The value typed a key at a time among those accepted: the grouped one, else the longest.
inline QString keyByKeyValue(const QStringList& accepted)
{
    QString pick;
    for (const QString& a : accepted) {
        if (a.contains(QLatin1Char(' ')) && hasDigit(a))
            return a;
        if (a.size() > pick.size())
            pick = a;
    }
    return pick;
}

// An input that changes what is shown in place (an automaton's generation, a drawing's size):
// what a good value changes is what it feeds; a refused value changes none of that, and a value
// it must take stays in the box as typed.
inline void checkInPlace(QWidget* window, platform::InputDeclaration* d, const QStringList& goods, QStringList& faults)
{
    QWidget* control = d->control();
    const QString who = describe(control);
    const QString opening = textOf(control);
    QList<QWidget*> moved;
    for (int round = 0; round < 5 && moved.isEmpty(); ++round) {
        const Shown before = look(window, true);
        enter(control, goods[round % goods.size()]);
        compute(d, window);
        const Shown after = look(window, true);
        // A box that shows exactly what was typed mirrors the input: it is no answer of it.
        for (auto it = after.texts.cbegin(); it != after.texts.cend(); ++it)
            if (it.key() != control && before.texts.value(it.key()) != it.value() &&
                (it.value() != textOf(control) || platform::declarationOf(it.key())))
                moved << it.key();
        for (auto it = after.pictures.cbegin(); it != after.pictures.cend(); ++it)
            if (before.pictures.value(it.key()) != it.value())
                moved << it.key();
    }
    if (moved.isEmpty()) {
        faults << who + QStringLiteral(": a good value changes nothing");
        return;
    }
    const auto changed = [&moved](const Shown& before, const Shown& after) {
        QStringList out;
        for (QWidget* w : moved)
            if (before.texts.value(w) != after.texts.value(w) || before.pictures.value(w) != after.pictures.value(w))
                out << describe(w);
        return out;
    };
    // A value it must take stays as typed; what it changes depends on what is shown already (a
    // board that no longer moves), so no change is asked for.
    const QStringList accepted = mustAccept(d, goods);
    const QString byKey = keyByKeyValue(accepted);
    for (const QString& a : accepted) {
        if (!d->accepts(a)) {
            faults << who + QStringLiteral(": its declaration refuses \"%1\", which it must take").arg(a);
            continue;
        }
        enter(control, a, a == byKey ? Typing::KeyByKey : Typing::Whole);
        compute(d, window);
        if (textOf(control) != a)
            faults << who + QStringLiteral(": typed \"%1\", the box holds \"%2\"").arg(a, textOf(control));
    }
    for (const QString& b : badTexts(d)) {
        // A box that changes the picture as it is typed in passes through the text's beginnings
        // ("1" on the way to "1e"): what counts is what the last key changes.
        enter(control, b.chopped(b.isEmpty() ? 0 : 1));
        settle(window);
        const Shown before = look(window, true);
        if (b.isEmpty())
            enter(control, b);
        else
            QTest::keyClicks(typingTarget(control), b.right(1));
        const QString entered = textOf(control);
        compute(d, window);
        const Shown after = look(window, true);
        if (textOf(control) != entered)
            faults << who + QStringLiteral(": typed \"%1\", the box holds \"%2\"").arg(b, textOf(control));
        if (d->accepts(entered))
            continue;
        if (const QStringList stepped = changed(before, after); !stepped.isEmpty())
            faults << who + QStringLiteral(": refused \"%1\" changed %2").arg(entered, stepped.join(QStringLiteral(", ")));
    }
    enter(control, opening);
}

inline bool isTyped(QWidget* control)
{
    return qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
           (qobject_cast<QComboBox*>(control) && qobject_cast<QComboBox*>(control)->isEditable());
}

// An input that feeds its answers only beside others that may stay blank (a coefficient
// counting 0, a formula's centre): the blank typed inputs shown beside it get good values of
// their own, each its own, so that there is something to compute. Returns them with their
// texts before, to be typed back.
inline QList<QPair<platform::InputDeclaration*, QString>> fillBlanksBeside(QWidget* window, const platform::InputDeclaration* d)
{
    QList<QPair<platform::InputDeclaration*, QString>> filled;
    const QList<platform::InputDeclaration*> all = platform::declaredInputs(window);
    for (qsizetype j = 0; j < all.size(); ++j) {
        platform::InputDeclaration* other = all[j];
        QWidget* c = other->control();
        if (other == d || !isTyped(c) || !shownIn(c, window) || !c->isEnabled())
            continue;
        const QString before = textOf(c);
        if (!before.trimmed().isEmpty())
            continue;
        QString value;
        if (const auto given = other->givenSamples())
            value = (*given)[0];
        else if (other->rule().numeric())
            if (const QStringList goods = companionNumbers(other); !goods.isEmpty())
                value = goods[j % goods.size()];
        if (value.isEmpty())
            continue;
        typeAndCompute(other, window, value);
        filled << qMakePair(other, before);
    }
    return filled;
}

// The answers an input feeds: what changes from one good value to another, and stays the same
// when the same value is computed again (a clock or an animation is not an answer of the input;
// answers drawn at random change at every computation).
struct Fed {
    QList<QWidget*> texts, pictures;
    // The window after the good value `second`.
    Shown good;
    QString second;
    // Blank boxes beside the input given values so that it feeds something, with their texts.
    QList<QPair<platform::InputDeclaration*, QString>> filled;

    bool empty() const { return texts.isEmpty() && pictures.isEmpty(); }
};

// The good values of an input, or none for a free text (which refuses nothing).
inline std::optional<QStringList> goodTexts(const platform::InputDeclaration* d, const QString& opening)
{
    if (!refusedText(d))
        return std::nullopt;
    QStringList goods;
    if (const auto given = d->givenSamples())
        goods << (*given)[0] << (*given)[1];
    else if (d->rule().numeric())
        goods = goodNumbers(d, opening);
    else if (d->accepts(opening))
        goods << opening;
    return goods;
}

// The pictures that change by themselves while nothing is typed or pressed (animations).
inline QSet<QWidget*> movingPictures(QWidget* window)
{
    QSet<QWidget*> moving;
    const Shown still = look(window);
    QTest::qWait(350);
    const Shown later = look(window);
    for (auto it = still.pictures.cbegin(); it != still.pictures.cend(); ++it)
        if (later.pictures.value(it.key()) != it.value())
            moving.insert(it.key());
    return moving;
}

// Whether the box, `typed` into again, changes by itself while nothing is pressed: the
// window's own timer moves it (an animation stepping a date), which no button is to blame for.
inline bool movesByItself(QWidget* control, const QString& typed, QWidget* window)
{
    // A timer of the window's own (Timer1...) running may have stepped it meanwhile.
    for (const QTimer* t : window->findChildren<QTimer*>())
        if (t->isActive() && t->objectName().startsWith(QLatin1String("Timer")))
            return true;
    enter(control, typed);
    QApplication::processEvents();
    QTest::qWait(1200);
    return control && window->isVisible() && textOf(control) != typed;
}

inline Fed findFed(QWidget* window, platform::InputDeclaration* d, const QStringList& goods)
{
    Fed fed;
    QWidget* control = d->control();
    const auto find = [&] {
        typeAndCompute(d, window, goods[0]);
        const Shown first = look(window);
        for (int k = 1; k < goods.size() && k < 5 && fed.empty(); ++k) {
            fed.second = goods[k];
            typeAndCompute(d, window, fed.second);
            fed.good = look(window);
            typeAndCompute(d, window, fed.second);
            const Shown again = look(window);
            // Back to the first value: an answer of the input shows its first state again.
            typeAndCompute(d, window, goods[0]);
            const Shown back = look(window);
            for (auto it = fed.good.texts.cbegin(); it != fed.good.texts.cend(); ++it) {
                QWidget* w = it.key();
                const bool steady = d->answeredAtRandom() ||
                                    (again.texts.value(w) == it.value() && back.texts.value(w) == first.texts[w]);
                if (w != control && first.texts.contains(w) && first.texts[w] != it.value() && steady &&
                    !d->fillsElsewhere(w))
                    fed.texts << w;
            }
            for (auto it = fed.good.pictures.cbegin(); it != fed.good.pictures.cend(); ++it) {
                QWidget* w = it.key();
                if (!first.pictures.contains(w) ||
                    (!d->answeredAtRandom() &&
                     (again.pictures.value(w) != it.value() || back.pictures.value(w) != first.pictures[w])))
                    continue;
                if (first.pictures[w] != it.value() && !d->fillsElsewhere(w))
                    fed.pictures << it.key();
            }
        }
        // A picture that moves by itself while nothing is typed (an animation on a 100 ms timer
        // may not tick between two looks) is no answer of the input.
        if (!fed.pictures.isEmpty()) {
            const QSet<QWidget*> moving = movingPictures(window);
            fed.pictures.removeIf([&](QWidget* p) { return moving.contains(p); });
        }
    };
    find();
    if (fed.empty() && !d->answeredInItself()) {
        fed.filled = fillBlanksBeside(window, d);
        if (!fed.filled.isEmpty())
            find();
    }
    return fed;
}

// Types back what the input and the blanks beside it held. An opening text that is refused (a
// required box left empty, a list with no entry chosen) is left at the first good sample, so
// that the inputs checked after it have answers to feed; a blank the box takes (an element not
// given) is typed back.
inline void restore(QWidget* window, platform::InputDeclaration* d, const QString& opening, const QStringList& goods,
                    const Fed& fed)
{
    typeAndCompute(d, window, d->accepts(opening) ? opening : goods[0]);
    for (auto it = fed.filled.crbegin(); it != fed.filled.crend(); ++it)
        typeAndCompute(it->first, window, it->second);
}

// The fed answers that still show something of a good value after a refusal: a number, or the
// very text or picture the good value showed.
inline QStringList staleAnswers(const Fed& fed, const Shown& after, const QString& entered, const Shown* picturesBefore)
{
    QStringList stale;
    for (QWidget* a : fed.texts) {
        const QString t = after.texts.value(a);
        // A box that shows the very text typed mirrors the input (a formula shown again).
        if (!t.isEmpty() && t != entered && (hasDigit(t) || t == fed.good.texts.value(a)))
            stale << QStringLiteral("%1 \"%2\"").arg(describe(a), t.left(40));
    }
    for (QWidget* p : fed.pictures) {
        const bool same = picturesBefore ? after.pictures.value(p) == picturesBefore->pictures.value(p)
                                         : after.pictures.value(p) == fed.good.pictures.value(p);
        if (after.pictures.contains(p) && same)
            stale << QStringLiteral("the picture %1").arg(describe(p));
    }
    return stale;
}

// Each text the input must take shows some of its answers, none of them the refusal's message,
// and stays in the box as typed.
inline void checkAccepted(QWidget* window, platform::InputDeclaration* d, const QStringList& goods, const Fed& fed,
                          QStringList& faults)
{
    QWidget* control = d->control();
    const auto fault = [&](const QString& what) { faults << describe(control) + QStringLiteral(": ") + what; };
    const QStringList accepted = mustAccept(d, goods);
    const auto refused = refusedText(d);
    if (accepted.isEmpty() || !refused)
        return;
    const QString byKey = keyByKeyValue(accepted);
    // Blank boxes beside it get good values: two blanks together may leave nothing to show (two
    // functions 0 draw a surface that is a line).
    const auto filled = fillBlanksBeside(window, d);
    // The answers of its computation: those it feeds, and those a refusal empties beside them
    // (a value at the edge of the domain may leave what it feeds with no meaning, as a power of
    // 0 leaves a time constant, while the rest of the computation shows).
    const Shown good = look(window);
    typeAndCompute(d, window, *refused);
    const Shown refusal = look(window);
    QList<QWidget*> answers = fed.texts;
    for (auto it = good.texts.cbegin(); it != good.texts.cend(); ++it) {
        const QString r = refusal.texts.value(it.key());
        if (it.key() != control && hasDigit(it.value()) && !answers.contains(it.key()) && refusal.texts.contains(it.key()) &&
            (r.isEmpty() || (!hasDigit(r) && r != it.value())))
            answers << it.key();
    }
    QList<QWidget*> pictures = fed.pictures;
    for (auto it = good.pictures.cbegin(); it != good.pictures.cend(); ++it)
        if (!pictures.contains(it.key()) && refusal.pictures.contains(it.key()) && refusal.pictures[it.key()] != it.value())
            pictures << it.key();
    for (const QString& a : accepted) {
        if (!d->accepts(a)) {
            fault(QStringLiteral("its declaration refuses \"%1\", which it must take").arg(a));
            continue;
        }
        typeAndCompute(d, window, *refused);
        typeAndCompute(d, window, a, a == byKey ? Typing::KeyByKey : Typing::Whole);
        if (!window->isVisible()) {
            fault(QStringLiteral("\"%1\" closed the window").arg(a));
            return;
        }
        const Shown after = look(window);
        // An element not given (blank, or 0) may show what the computation found or drew for
        // it (a random word, a triangle's side): a text the box takes.
        const QString held = textOf(control);
        const bool notGiven = a.trimmed().isEmpty() || (d->rule().numeric() && platform::readTypedNumber(a.toStdString()) == 0.0);
        const bool filled = d->answeredInItselfWhenNotGiven() && notGiven && !held.trimmed().isEmpty() && d->accepts(held);
        if (held != a && !d->answeredInItself() && !filled)
            fault(QStringLiteral("typed \"%1\", the box holds \"%2\"").arg(a, held));
        if (d->answeredInItself() || fed.empty())
            continue;
        bool shows = false;
        QStringList messages, nonFinite;
        for (QWidget* w : answers) {
            const QString t = after.texts.value(w);
            const QString r = refusal.texts.value(w);
            if (!t.isEmpty() && t != r)
                shows = true;
            if (fed.texts.contains(w) && !r.isEmpty() && t == r && !hasDigit(r))
                messages << QStringLiteral("%1 \"%2\"").arg(describe(w), r.left(40));
            if (showsNonFinite(t))
                nonFinite << QStringLiteral("%1 \"%2\"").arg(describe(w), t.left(40));
        }
        for (QWidget* p : pictures)
            if (after.pictures.contains(p) && after.pictures.value(p) != refusal.pictures.value(p))
                shows = true;
        if (!shows)
            fault(QStringLiteral("\"%1\" must be taken, but none of its answers shows").arg(a));
        else if (!messages.isEmpty())
            fault(QStringLiteral("\"%1\" shows the refusal's message: %2").arg(a, messages.join(QStringLiteral(", "))));
        if (!nonFinite.isEmpty())
            fault(QStringLiteral("\"%1\" shows %2").arg(a, nonFinite.join(QStringLiteral(", "))));
    }
    for (auto it = filled.crbegin(); it != filled.crend(); ++it)
        typeAndCompute(it->first, window, it->second);
}

// One typed input given good and bad texts; every fault found is added to `faults`.
inline void checkInput(QWidget* window, platform::InputDeclaration* d, QStringList& faults)
{
    QWidget* control = d->control();
    const auto fault = [&](const QString& what) { faults << describe(control) + QStringLiteral(": ") + what; };
    const QString opening = textOf(control);
    const auto goodOnes = goodTexts(d, opening);
    // A free text (a name, a translation) refuses nothing: nothing to check.
    if (!goodOnes)
        return;
    const QStringList goods = *goodOnes;
    if (goods.size() < 2) {
        fault(QStringLiteral("declare two good samples"));
        return;
    }

    if (d->inPlace()) {
        checkInPlace(window, d, goods, faults);
        return;
    }
    const Fed fed = findFed(window, d, goods);
    if (fed.empty() && !d->answeredInItself() && !d->readOnTicks()) {
        fault(QStringLiteral("no answer changes between the good values \"%1\" and \"%2\"").arg(goods[0], fed.second));
        restore(window, d, opening, goods, fed);
        return;
    }

    checkAccepted(window, d, goods, fed, faults);
    if (!control || !window->isVisible())
        return;

    const QString junkByKey = QStringLiteral("abc");
    for (const QString& b : badTexts(d)) {
        typeAndCompute(d, window, fed.second);
        const Shown before = look(window);
        enter(control, b, b == junkByKey ? Typing::KeyByKey : Typing::Whole);
        // A box that takes only some keys (a game's cell) holds what it took; computing must not
        // change that.
        const QString entered = textOf(control);
        compute(d, window);
        if (!control || !window->isVisible()) {
            fault(QStringLiteral("\"%1\" closed the window").arg(b));
            return;
        }
        const Shown after = look(window);
        const QString typed = textOf(control);
        if (typed != entered && !d->accepts(entered))
            fault(QStringLiteral("typed \"%1\", the box holds \"%2\"").arg(b, typed));
        // A refusal changes no other input. A box of the conversion the other way (declared with
        // another button) is an answer here too, which a refusal may empty.
        const auto otherWay = [&](QWidget* w) {
            const platform::InputDeclaration* o = platform::declarationOf(w);
            return o && o->trigger() && o->trigger() != d->trigger() && after.inputs.value(w).isEmpty();
        };
        for (auto it = before.inputs.cbegin(); it != before.inputs.cend() && !d->accepts(entered); ++it)
            if (it.key() != control && !fed.texts.contains(it.key()) && after.inputs.contains(it.key()) &&
                after.inputs[it.key()] != it.value() && !otherWay(it.key()))
                fault(QStringLiteral("\"%1\" changed the input %2 from \"%3\" to \"%4\"")
                          .arg(b, describe(it.key()), it.value(), after.inputs[it.key()]));
        if (d->accepts(entered)) {
            // A value the box takes: no answer may show a number that is not finite.
            for (QWidget* a : fed.texts)
                if (showsNonFinite(after.texts.value(a)))
                    fault(QStringLiteral("\"%1\" shows \"%2\" in %3").arg(entered, after.texts.value(a), describe(a)));
            continue;
        }
        if (const QStringList stale = staleAnswers(fed, after, entered, &before); !stale.isEmpty())
            fault(QStringLiteral("refused \"%1\", still shown: %2").arg(entered, stale.join(QStringLiteral(", "))));
    }
    restore(window, d, opening, goods, fed);
}

// A box that refuses what it holds (a required box the window opens empty) gets a good value,
// computed, so that what the others feed shows.
inline void fillRefusedBoxes(QWidget* window, const QList<platform::InputDeclaration*>& declared)
{
    for (platform::InputDeclaration* d : declared) {
        QWidget* box = typingTarget(d->control());
        if (d->rule().numeric() && qobject_cast<QLineEdit*>(box) && shownIn(box, window) && box->isEnabled() &&
            !d->accepts(textOf(d->control()))) {
            // Its own first sample when it declares some (a value that makes the others show).
            const QStringList goods = d->givenSamples() ? QStringList{(*d->givenSamples())[0]} : companionNumbers(d);
            if (!goods.isEmpty()) {
                enter(box, goods.first());
                compute(d, window);
            }
        }
    }
}

// The inputs the check reached and those it could not, over one or more views of a window (the
// main window's top pages).
struct Reach {
    QHash<const platform::InputDeclaration*, QString> unreached;  // with why
    QSet<const platform::InputDeclaration*> reached;

    // An input reached in no view fails, unless its declaration names a written test that
    // covers it.
    QStringList faults() const
    {
        QStringList out;
        for (auto it = unreached.cbegin(); it != unreached.cend(); ++it) {
            const platform::InputDeclaration* d = it.key();
            if (reached.contains(d))
                continue;
            if (d->coverage().isEmpty())
                out << describe(d->control()) + QStringLiteral(": %1 where its window opens, and names no test that covers it")
                                                    .arg(it.value());
            else if (!testExists(d->coverage()))
                out << describe(d->control()) + QStringLiteral(": %1, and the test \"%2\" that covers it is not written")
                                                    .arg(it.value(), d->coverage());
            else if (!testChecksItsBoxes(d->coverage()))
                out << describe(d->control()) +
                           QStringLiteral(": %1, and the test \"%2\" that covers it never runs checkShownInputs")
                               .arg(it.value(), d->coverage());
        }
        out.sort();
        return out;
    }
};

// Makes the declared input ready to be checked: shown, enabled, the boxes beside it holding good
// values. False when it cannot be reached, noted in `reach`.
inline bool prepare(QWidget* window, platform::InputDeclaration* d, const QList<platform::InputDeclaration*>& declared,
                    Reach* reach)
{
    QWidget* control = d->control();
    const bool shown = reveal(window, control);
    if (!shown || !control->isEnabled()) {
        if (reach)
            reach->unreached.insert(d, shown ? QStringLiteral("is disabled") : QStringLiteral("cannot be shown"));
        return false;
    }
    if (reach)
        reach->reached.insert(d);
    fillRefusedBoxes(window, declared);
    // The values it needs beside it, each computed as its own box computes.
    for (const auto& [other, text] : d->others()) {
        if (platform::InputDeclaration* o = platform::declarationOf(other))
            typeAndCompute(o, window, text);
        else
            enter(other, text);
    }
    return true;
}

// Every declared typed input of the window, and the check that every editable box is declared.
// An input that cannot be reached is noted in `reach` when given (a view of a window shown in
// turn with others), else it fails here.
inline QStringList checkWindow(QWidget* window, Reach* reach = nullptr)
{
    QStringList faults;
    for (const QString& b : undeclaredBoxes(window))
        faults << b + QStringLiteral(": an editable box without a declaration");
    Reach own;
    const QList<platform::InputDeclaration*> declared = platform::declaredInputs(window);
    for (const QPointer<platform::InputDeclaration> d : declared) {
        if (!d || !window->isVisible())
            break;
        if (!isTyped(d->control()) || !prepare(window, d, declared, reach ? reach : &own))
            continue;
        checkInput(window, d, faults);
        for (const auto& other : d->others())
            enter(other.first, QString());
    }
    if (!reach)
        faults << own.faults();
    return faults;
}

// The boxes that name the running test as the one covering them (coveredBy), in every window
// shown during it, and those checkShownInputs checked: at its end, the test fails on every kind
// of box that names it and was not checked. Each test program that runs checkShownInputs holds one,
// placed after the printer of results: the ends of a test are told to the listeners in reverse
// order, so the failure is added before the printer reports the test.
class CoverageLedger : public QObject, public ::testing::EmptyTestEventListener {
public:
    static CoverageLedger& instance()
    {
        static CoverageLedger* ledger = [] {
            auto* l = new CoverageLedger;
            ::testing::UnitTest::GetInstance()->listeners().Append(l);
            return l;
        }();
        return *ledger;
    }

    // The boxes of `window` that name the running test.
    void owe(const QWidget* window)
    {
        if (m_test.isEmpty())
            return;
        for (const platform::InputDeclaration* d : platform::declaredInputs(window))
            if (d->coverage() == m_test)
                m_owed.insert(key(window, d));
    }
    void paid(const QWidget* window, const platform::InputDeclaration* d)
    {
        owe(window);
        m_paid.insert(key(window, d));
    }

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        m_test = QString::fromLatin1(info.test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info.name());
        m_owed.clear();
        m_paid.clear();
        if (qApp)
            qApp->installEventFilter(this);
    }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (qApp)
            qApp->removeEventFilter(this);
        QStringList missing;
        for (const QString& k : std::as_const(m_owed))
            if (!m_paid.contains(k))
                missing << k;
        m_test.clear();
        if (missing.isEmpty() || info.result()->Skipped())
            return;
        missing.sort();
        ADD_FAILURE() << "boxes that name this test as the one covering them, never given to "
                         "inputcheck::checkShownInputs:\n  "
                      << missing.join(QStringLiteral("\n  ")).toStdString();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            owe(static_cast<QWidget*>(watched));
        return false;
    }

private:
    CoverageLedger() = default;
    // Boxes built alike (one name, told apart by their index: a grid's cells) are one kind.
    static QString key(const QWidget* window, const platform::InputDeclaration* d)
    {
        const QWidget* c = d->control();
        const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ') + name;
    }

    QString m_test;
    QSet<QString> m_owed, m_paid;
};

// Every program that includes this check keeps its ledger from its start.
inline const bool kCoverageLedgerKept = (CoverageLedger::instance(), true);

// The check of inputs in the state a window test has set (an entry chosen, a mode on), for the
// tests that cover the inputs the program-wide check cannot reach: each must be shown and
// enabled, then is given good, must-take and bad texts as checkWindow gives them.
inline QStringList checkShownInputs(QWidget* window, const QList<QWidget*>& controls)
{
    QStringList faults;
    const QList<platform::InputDeclaration*> declared = platform::declaredInputs(window);
    for (QWidget* control : controls) {
        platform::InputDeclaration* d = platform::declarationOf(control);
        if (!d) {
            faults << describe(control) + QStringLiteral(": not declared");
            continue;
        }
        if (!shownIn(control, window) || !control->isEnabled()) {
            faults << describe(control) + QStringLiteral(": not shown and enabled where the test checks it");
            continue;
        }
        if (!prepare(window, d, declared, nullptr))
            continue;
        CoverageLedger::instance().paid(window, d);
        checkInput(window, d, faults);
        for (const auto& other : d->others())
            enter(other.first, QString());
    }
    return faults;
}

inline QStringList checkShownInputs(QWidget* window, std::initializer_list<QWidget*> controls)
{
    return checkShownInputs(window, QList<QWidget*>(controls));
}

// Every typed input the window shows as it stands (a formula or shape chosen), and the check that
// every editable box of it is declared.
inline QStringList checkShownInputs(QWidget* window)
{
    QStringList faults;
    for (const QString& b : undeclaredBoxes(window))
        faults << b + QStringLiteral(": an editable box without a declaration");
    QList<QWidget*> shown;
    for (platform::InputDeclaration* d : platform::declaredInputs(window))
        if (isTyped(d->control()) && shownIn(d->control(), window))
            shown << d->control();
    return faults << checkShownInputs(window, shown);
}

// The controls a button press may show anything in: the tool page holding the input on the
// main window (objectName "page"), else the whole window.
inline QWidget* buttonScope(QWidget* window, QWidget* control)
{
    for (QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (w->objectName() == QLatin1String("page") && w->property("index").toInt() >= 4)
            return w;
    return window;
}

// Keeps a window open while its buttons are pressed: a button that leaves it for another
// window (the surfaces' buttons) closes nothing, and the check goes on.
class KeepOpen : public QObject {
public:
    explicit KeepOpen(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    ~KeepOpen() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

// Presses `b` and lets the window finish; a window or dialog it opens is closed, and the window
// shows again if the button hid it.
inline void press(QAbstractButton* b, QWidget* window)
{
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    b->click();
    settle(window);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !before.contains(top) && top != window)
            top->close();
    if (!window->isVisible())
        window->show();
    QApplication::processEvents();
}

// After a refusal, every other push button of the window is pressed (not those `skip` names,
// such as OFF): an answer that the button computes from the input (it shows otherwise for the
// two good values) must stay empty, never drawn from the value the input held before, and an
// answer the button alone shows (a histogram, an axis, a legend) must not stay as the value
// before left it. A button never rewrites the box the user typed in, good value or refused,
// unless writing it is its purpose (`platform::declareSets`: defaults, a step, a random draw);
// such a button ends the refusal and is passed over. A window or dialog a button opens is
// closed.
inline QStringList checkButtons(QWidget* window, const std::function<bool(const QAbstractButton*)>& skip)
{
    QStringList faults;
    QHash<QString, int> computations;
    const KeepOpen open(window);
    // A picture that moves by itself while nothing is pressed (an animation) is no answer; the
    // window is watched for them the first time a picture is suspected.
    std::optional<QSet<QWidget*>> movingOnes;
    const auto moving = [&]() -> const QSet<QWidget*>& {
        if (!movingOnes)
            movingOnes = movingPictures(window);
        return *movingOnes;
    };
    const QList<platform::InputDeclaration*> declared = platform::declaredInputs(window);
    for (const QPointer<platform::InputDeclaration> d : declared) {
        if (!d || !window->isVisible())
            break;
        QWidget* control = d->control();
        if (!isTyped(control) || d->inPlace() || d->answeredInItself() || !prepare(window, d, declared, nullptr))
            continue;
        const QString opening = textOf(control);
        const auto goodOnes = goodTexts(d, opening);
        const auto refused = refusedText(d);
        if (!goodOnes || goodOnes->size() < 2 || !refused)
            continue;
        const Fed fed = findFed(window, d, *goodOnes);
        if (fed.empty())
            continue;
        // Inputs that feed the same answers through the same button (the cells of a matrix) are
        // one computation: its buttons are pressed for the first two of them.
        QStringList key{QString::number(reinterpret_cast<quintptr>(d->trigger()))};
        for (const QList<QWidget*>& list : {fed.texts, fed.pictures})
            for (QWidget* w : list)
                key << QString::number(reinterpret_cast<quintptr>(w));
        std::sort(key.begin() + 1, key.end());
        if (++computations[key.join(QLatin1Char(' '))] > 2) {
            restore(window, d, opening, *goodOnes, fed);
            continue;
        }
        const QString first = goodOnes->first(), second = fed.second;
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : buttonScope(window, control)->findChildren<QAbstractButton*>())
            if (!b->isCheckable() && !b->objectName().startsWith(QLatin1String("qt_")) && b->window() == window &&
                b != d->trigger() && !skip(b))
                buttons << b;
        for (const QPointer<QAbstractButton>& b : buttons) {
            // The value typed and computed, then the button pressed: what it shows, or nothing
            // when the button took the input away (wrote into it, hid it) or is out of reach.
            Shown refusal;
            const QString name = b && !b->text().isEmpty() ? b->text() : (b ? describe(b) : QString());
            const auto after = [&](const QString& text) -> std::optional<Shown> {
                if (!b || !reveal(window, control))
                    return std::nullopt;
                typeAndCompute(d, window, text);
                if (!shownIn(b, window) || !b->isEnabled())
                    return std::nullopt;
                if (text == *refused)
                    refusal = look(window);
                const QString typed = textOf(control);
                press(b, window);
                if (!window->isVisible() || !control || !shownIn(control, window))
                    return std::nullopt;
                if (textOf(control) != typed) {
                    const QString rewritten = textOf(control);
                    if ((!b || !platform::setsInput(b, control)) && !movesByItself(control, typed, window))
                        faults << describe(control) + QStringLiteral(": typed \"%1\", the button \"%2\" rewrote it to \"%3\"")
                                                          .arg(typed, name, rewritten);
                    return std::nullopt;
                }
                return look(window);
            };
            const auto one = after(first);
            const auto two = one ? after(second) : std::nullopt;
            const auto bad = two ? after(*refused) : std::nullopt;
            if (!window->isVisible()) {
                faults << QStringLiteral("\"%1\" closed the window").arg(name);
                return faults;
            }
            if (!bad)
                continue;
            QStringList stale;
            for (QWidget* a : fed.texts) {
                const QString t = bad->texts.value(a);
                // Answers drawn at random differ at every press: only the very answer of the
                // value before counts (an empty list the refusal left analyses to 0).
                // An answer the refusal itself left is the other check's fault.
                if (one->texts.value(a) != two->texts.value(a) && !t.isEmpty() && t != refusal.texts.value(a) &&
                    ((hasDigit(t) && !d->answeredAtRandom()) || t == two->texts.value(a)))
                    stale << QStringLiteral("%1 \"%2\"").arg(describe(a), t.left(40));
            }
            // A picture the button leaves as the refusal left it is drawn from nothing.
            for (QWidget* p : fed.pictures)
                if (one->pictures.value(p) != two->pictures.value(p) && bad->pictures.contains(p) &&
                    bad->pictures.value(p) == two->pictures.value(p) && bad->pictures.value(p) != refusal.pictures.value(p))
                    stale << QStringLiteral("the picture %1").arg(describe(p));
            // What the button alone shows from the input (the computation's own button leaves
            // it): after the refusal it must not stay as the value before left it. Such an
            // answer shows the first value's answer again when the first value is typed back
            // (dice rolled, a game's turn that moved on, are no answers of the input).
            QList<QWidget*> ownTexts, ownPictures;
            for (auto it = two->texts.cbegin(); it != two->texts.cend(); ++it) {
                QWidget* a = it.key();
                const QString t = bad->texts.value(a);
                if (a != control && !fed.texts.contains(a) && !d->fillsElsewhere(a) && !bad->inputs.contains(a) &&
                    one->texts.contains(a) && bad->texts.contains(a) && one->texts.value(a) != it.value() &&
                    !t.isEmpty() && t == it.value() && !d->answeredAtRandom())
                    ownTexts << a;
            }
            for (auto it = two->pictures.cbegin(); it != two->pictures.cend(); ++it) {
                QWidget* p = it.key();
                if (!fed.pictures.contains(p) && !d->fillsElsewhere(p) && one->pictures.contains(p) &&
                    bad->pictures.contains(p) && one->pictures.value(p) != it.value() && bad->pictures.value(p) == it.value() &&
                    !d->answeredAtRandom() && !moving().contains(p))
                    ownPictures << p;
            }
            if (!ownTexts.isEmpty() || !ownPictures.isEmpty()) {
                if (const auto back = after(first)) {
                    for (QWidget* a : ownTexts)
                        if (back->texts.value(a) == one->texts.value(a))
                            stale << QStringLiteral("%1 \"%2\"").arg(describe(a), bad->texts.value(a).left(40));
                    for (QWidget* p : ownPictures)
                        if (back->pictures.value(p) == one->pictures.value(p))
                            stale << QStringLiteral("the picture %1").arg(describe(p));
                }
            }
            if (!stale.isEmpty())
                faults << describe(control) + QStringLiteral(": refused \"%1\", then the button \"%2\" showed %3")
                                                   .arg(*refused, name, stale.join(QStringLiteral(", ")));
        }
        restore(window, d, opening, *goodOnes, fed);
        for (const auto& other : d->others())
            enter(other.first, QString());
    }
    return faults;
}

}  // namespace inputcheck

namespace inputcheck {

// The step runners of a window that run long work (no animation's interval).
inline QList<QPointer<platform::StepRunner>> longWorkRunners(QWidget* window)
{
    QList<QPointer<platform::StepRunner>> runners;
    for (platform::StepRunner* r : window->findChildren<platform::StepRunner*>())
        if (r->interval() == 0)
            runners << r;
    return runners;
}

inline platform::StepRunner* busyRunner(const QList<QPointer<platform::StepRunner>>& runners)
{
    for (const auto& r : runners)
        if (r && r->busy())
            return r;
    return nullptr;
}

// The edges of a number input's domain, the farthest from 0 first: the longest work it allows.
inline QStringList farEdges(const platform::InputDeclaration* d)
{
    QStringList edges;
    if (!d->rule().numeric())
        return edges;
    const platform::Domain& dom = d->rule().domain;
    for (double v : {dom.hi, dom.lo})
        if (std::isfinite(v) && dom.contains(v) && std::abs(v) >= 100)
            edges << platform::fmt(v);
    return edges;
}

// Long work started by a button stays in the user's hand. For each typed input a button computes
// from, each far edge of its domain is typed and the button pressed: when a step runner is then
// still busy, that is long work. It must be declared with the button that starts it; pressed
// again at once with a small value, the button gives that value's answers, those of the same
// press made from an idle window; Escape stops it and leaves no answer of the value before;
// closing the window stops it.
inline QStringList checkLongWork(QWidget* window)
{
    QStringList faults;
    const auto runners = longWorkRunners(window);
    if (runners.isEmpty())
        return faults;
    const QList<platform::InputDeclaration*> declared = platform::declaredInputs(window);
    const Shown opened = look(window);
    const auto waitIdle = [&] { return QTest::qWaitFor([&] { return !busyRunner(runners); }, 120000); };
    // Starts the long work: true when it runs on past a few turns of the event loop.
    const auto startLong = [&](platform::InputDeclaration* d, const QString& edge) {
        enter(d->control(), edge);
        d->trigger()->click();
        QTest::qWait(300);
        return busyRunner(runners) != nullptr;
    };
    QSet<platform::StepRunner*> checked;
    for (const QPointer<platform::InputDeclaration> d : declared) {
        if (!d || !window->isVisible())
            break;
        QAbstractButton* b = d->trigger();
        if (!b || !isTyped(d->control()) || !prepare(window, d, declared, nullptr) || !shownIn(b, window) || !b->isEnabled())
            continue;
        const QString opening = textOf(d->control());
        const auto goods = goodTexts(d, opening);
        if (!goods || goods->isEmpty())
            continue;
        const QString small = goods->first();
        const QString who = describe(d->control());
        // A box that shows the text typed in a box beside this one copies it: no answer.
        const auto copiesAnOther = [&](const QString& text) {
            for (const auto& other : d->others())
                if (other.first && textOf(other.first) == text)
                    return true;
            return false;
        };
        for (const QString& edge : farEdges(d)) {
            if (!startLong(d, edge))
                continue;
            platform::StepRunner* r = busyRunner(runners);
            if (checked.contains(r))
                break;
            checked.insert(r);
            // What the edge's run shows: a label that shows there as it showed when the window
            // opened is a caption, no answer of the small value.
            const Shown running = look(window);
            if (!r->starters().contains(b))
                faults << who + QStringLiteral(": \"%1\" still runs after %2 with its button; the work is not declared as started by it")
                                    .arg(edge, describe(b));
            // Pressed again at once with a small value: that value's answers.
            enter(d->control(), small);
            b->click();
            if (!waitIdle()) {
                faults << who + QStringLiteral(": after \"%1\", \"%2\" pressed again never ended").arg(edge, small);
                r->stop();
                break;
            }
            settle(window);
            const Shown restarted = look(window);
            b->click();
            settle(window);
            const Shown fresh = look(window);
            if (!d->answeredAtRandom()) {
                QStringList differ;
                for (auto it = fresh.texts.cbegin(); it != fresh.texts.cend(); ++it)
                    if (restarted.texts.value(it.key()) != it.value())
                        differ << QStringLiteral("%1 \"%2\" instead of \"%3\"")
                                      .arg(describe(it.key()), restarted.texts.value(it.key()).left(40), it.value().left(40));
                for (auto it = fresh.pictures.cbegin(); it != fresh.pictures.cend(); ++it)
                    if (!qobject_cast<platform::GlViewer*>(it.key()) && restarted.pictures.value(it.key()) != it.value())
                        differ << QStringLiteral("the picture %1").arg(describe(it.key()));
                if (!differ.isEmpty())
                    faults << who + QStringLiteral(": \"%1\" pressed again during \"%2\" showed %3")
                                        .arg(small, edge, differ.join(QStringLiteral(", ")));
            }
            // Escape stops it, and what the small value showed does not stay beside the edge.
            if (startLong(d, edge)) {
                QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
                QTest::keyClick(focus, Qt::Key_Escape);
                QApplication::processEvents();
                // Stopped at once, not when the work would have ended anyway.
                if (busyRunner(runners)) {
                    faults << who + QStringLiteral(": Escape did not stop the work of \"%1\"").arg(edge);
                    for (const auto& other : runners)
                        if (other)
                            other->stop();
                }
                QApplication::processEvents();
                const Shown stopped = look(window);
                QStringList left;
                for (auto it = fresh.texts.cbegin(); it != fresh.texts.cend(); ++it)
                    if (!stopped.inputs.contains(it.key()) && it.key() != d->control() && hasDigit(it.value()) &&
                        stopped.texts.value(it.key()) == it.value() && restarted.texts.value(it.key()) == it.value() &&
                        !(qobject_cast<QLabel*>(it.key()) && opened.texts.value(it.key()) == it.value() &&
                          running.texts.value(it.key()) == it.value()) &&
                        !copiesAnOther(it.value()) && !d->fillsElsewhere(it.key()))
                        left << QStringLiteral("%1 \"%2\"").arg(describe(it.key()), it.value().left(40));
                if (!left.isEmpty())
                    faults << who + QStringLiteral(": \"%1\" stopped by Escape, the answers of \"%2\" still show: %3")
                                        .arg(edge, small, left.join(QStringLiteral(", ")));
            } else {
                faults << who + QStringLiteral(": \"%1\" did not run long a second time").arg(edge);
            }
            enter(d->control(), small);
            compute(d, window);
            break;
        }
        if (d && window->isVisible())
            restore(window, d, opening, *goods, Fed{});
    }
    // Closing the window stops every run: the first long work found is started and the window
    // closed under it.
    for (const QPointer<platform::InputDeclaration> d : declared) {
        if (!d || !window->isVisible() || checked.isEmpty())
            break;
        QAbstractButton* b = d->trigger();
        if (!b || !isTyped(d->control()) || !shownIn(d->control(), window) || !shownIn(b, window) || !b->isEnabled())
            continue;
        bool closed = false;
        for (const QString& edge : farEdges(d)) {
            if (!startLong(d, edge))
                continue;
            window->close();
            QApplication::processEvents();
            QTest::qWait(100);
            if (busyRunner(runners))
                faults << describe(d->control()) + QStringLiteral(": \"%1\" still runs after its window closed").arg(edge);
            for (const auto& r : runners)
                if (r)
                    r->stop();
            closed = true;
            break;
        }
        if (closed)
            break;
    }
    return faults;
}

}  // namespace inputcheck
