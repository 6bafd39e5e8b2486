/*
 * Builds an on-screen keypad that turns key clicks and function choices into formula text and
 * writes it into one formula box, plus helpers for formula boxes that look one line high. Each key
 * passes its token to the FormulaKeypad in m_keys, and show() copies the text it returns into m_f.
 * The equality check in setBoxText is what lets mirrorFormulaBoxes copy two boxes into each other
 * without looping.
 */
#include "plotting/ui/formula_keypad_panel.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"

namespace plotting {

namespace {

// Makes one key. The index property is stored only when index is 0 or more, and NoFocus keeps the
// keyboard focus in the box being typed into when a key is clicked.
QPushButton* keyButton(const QString& caption, const char* name, int index, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        b->setProperty("index", index);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(28);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

// Enter in a one-line-looking box adds no line break, which would spoil its number or formula.
class NoLineBreaks : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows Return and Enter presses before the box sees them; every other event
    // goes on to the default handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// findChildren returns every button under the panel when this is called, so the digits, the
// separator, the operators and backspace are all declared. The function list is a combo box and is
// not.
void FormulaKeypadPanel::declareWrites(QWidget* typed)
{
    for (QPushButton* b : findChildren<QPushButton*>())
        platform::declareSets(b, {typed});
}

FormulaKeypadPanel::FormulaKeypadPanel(QPlainTextEdit* f, bool withFactorial, QWidget* parent)
    : QWidget(parent), m_f(f), m_withFactorial(withFactorial)
{
    setObjectName(QStringLiteral("keypad"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // Digits in three rows of three, 0 and the separator below; operators beside.
    for (int d = 0; d <= 9; ++d) {
        Number[static_cast<std::size_t>(d)] = keyButton(QString::number(d), "Number", d, this);
        connect(Number[static_cast<std::size_t>(d)], &QPushButton::clicked, this,
                [this, d] { show(m_keys.key(std::to_string(d))); });
    }
    // Rows count from the top, so 7 to 9 sit on top: d = 7 gives row 2 - 6/3 = 0, column 0, and d
    // = 1 gives row 2, column 0. Then 0 takes row 3 with the separator beside it.
    for (int d = 1; d <= 9; ++d)
        grid->addWidget(Number[static_cast<std::size_t>(d)], 2 - (d - 1) / 3, (d - 1) % 3);
    grid->addWidget(Number[0], 3, 0);
    Decimal = keyButton(QStringLiteral("."), "Decimal", -1, this);
    connect(Decimal, &QPushButton::clicked, this,
            [this] { show(m_keys.key(std::string(1, platform::decimalSeparator()))); });
    grid->addWidget(Decimal, 3, 1);

    static const char* const kTokens[9] = {"(", ")", "x", "+", "-", "*", "/", "^", ","};
    for (int i = 0; i < 9; ++i) {
        auto* b = keyButton(QString::fromLatin1(kTokens[i]), "bf", i, this);
        bf[static_cast<std::size_t>(i)] = b;
        const std::string token = kTokens[i];
        connect(b, &QPushButton::clicked, this, [this, token] { show(m_keys.key(token)); });
    }
    bf[2]->setToolTip(QStringLiteral("Variable \"x\""));
    bf[8]->setToolTip(QStringLiteral("Virgule (pas séparateur décimal)"));
    grid->addWidget(bf[8], 3, 2);
    grid->addWidget(bf[0], 0, 3);
    grid->addWidget(bf[1], 0, 4);
    grid->addWidget(bf[2], 1, 3);
    grid->addWidget(bf[7], 1, 4);
    grid->addWidget(bf[3], 2, 3);
    grid->addWidget(bf[4], 2, 4);
    grid->addWidget(bf[5], 3, 3);
    grid->addWidget(bf[6], 3, 4);

    bs = keyButton(QString(QChar(0x2190)), "bs", -1, this);
    connect(bs, &QPushButton::clicked, this, [this] { show(m_keys.backspace()); });
    grid->addWidget(bs, 0, 5);

    cf = new QComboBox(this);
    cf->setObjectName(QStringLiteral("cf"));
    cf->setProperty("tag", QStringLiteral("non"));  // evaluator names: never translated
    cf->setMaxVisibleItems(16);
    cf->setMinimumContentsLength(9);
    // The chosen name and the box's current text both go to the keypad, and the text it returns
    // replaces the box's text.
    connect(cf, &QComboBox::activated, this, [this](int i) {
        if (i >= 0)
            show(m_keys.function(cf->itemText(i).toStdString(), m_f->toPlainText().toStdString()));
    });
    grid->addWidget(cf, 1, 5, 1, 1);
    reset();
}

void FormulaKeypadPanel::reset()
{
    m_keys.reset();
    cf->clear();
    for (const std::string& name : keypadFunctionNames(m_withFactorial))
        cf->addItem(QString::fromStdString(name));
    cf->setCurrentIndex(-1);
}

void FormulaKeypadPanel::show(const std::string& text) { setBoxText(m_f, QString::fromStdString(text)); }

QPlainTextEdit* formulaBox(const char* name, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    const int line = QFontMetrics(box->font()).height();
    // The height fits one line plus the frame and 4 pixels on each side: a 16-pixel line with a
    // 1-pixel frame gives 16 + 2 × 5 = 26.
    box->setFixedHeight(line + 2 * (box->frameWidth() + 4));
    box->installEventFilter(new NoLineBreaks(box));
    return box;
}

void setBoxText(QPlainTextEdit* box, const QString& text)
{
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

void mirrorFormulaBoxes(QPlainTextEdit* f, QPlainTextEdit* f1)
{
    // A change in f writes f1, and f1's textChanged then writes the same text back to f.
    // setBoxText finds it equal and the copying stops there.
    QObject::connect(f, &QPlainTextEdit::textChanged, f1, [f, f1] { setBoxText(f1, f->toPlainText()); });
    QObject::connect(f1, &QPlainTextEdit::textChanged, f, [f, f1] { setBoxText(f, f1->toPlainText()); });
}

}  // namespace plotting
