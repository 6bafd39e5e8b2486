#include "calculator/ui/reference_pages.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVariant>

#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/page_controls.h"
#include "calculator/ui/reference_tables.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/calculator.h"
#include "shell/ui/start_loader.h"

namespace calculator {

namespace {

ReferencePages*& referencePages()
{
    static ReferencePages* pages = nullptr;
    return pages;
}

// --- Hand-off to the keypad -------------------------------------------------------------

// The calculator's decimal separator.
QChar keypadSeparator()
{
    if (KeypadPanel* k = keypad_panel())
        return QLatin1Char(k->engine().decimal_separator);
    return QLatin1Char(platform::decimalSeparator());
}

// Appends each line to the tape (each on a new line) and records the readout text as the
// tape's last written text.
void recordOnTape(const QStringList& lines)
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    for (const QString& line : lines)
        k->appendTape(line);
    k->engine().last_tape_text = k->readout->text().toStdString();
}

// Writes a value text ("." read as the calculator's separator) into the readout and
// validates it as a typed number.
void sendToReadout(QString text)
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    text.replace(QLatin1Char('.'), keypadSeparator());
    // A value that is no number ("-", "solide", an empty result) is not written: the readout
    // keeps what it shows.
    if (platform::writeInput(k->readout, text))
        k->valid_entry();
}

// -----------------------------------------------------------------------------------------

// Reference pages leave a wider margin round their grid.
QGridLayout* referenceGrid(QWidget* page) { return pageGrid(page, 6, 4, 4, 2); }

}  // namespace

ReferencePages* reference_pages() { return referencePages(); }

ReferencePages::ReferencePages(shell::Calculator& calc) : QObject(&calc), m_calc(calc)
{
    build();
    referencePages() = this;
}

ReferencePages::~ReferencePages()
{
    if (referencePages() == this)
        referencePages() = nullptr;
}

void ReferencePages::build()
{
    // Unit conversion.
    QWidget* units = m_calc.page(15);
    auto* g = referenceGrid(units);
    g->addWidget(caption(QStringLiteral("Conversions d'Unités"), units, true), 0, 0, 1, 3);
    for (int i = 0; i < 5; ++i)
        uc[i] = named(new QComboBox(i < 3 ? units : static_cast<QWidget*>(&m_calc)), "uc", i);
    uc[3]->hide();
    uc[4]->hide();
    // The factor lists hold numbers, never translated.
    uc[3]->setProperty("tag", QStringLiteral("non"));
    uc[4]->setProperty("tag", QStringLiteral("non"));
    ouc = named(new QLineEdit(units), "ouc");
    Command15 = named(new QPushButton(QStringLiteral("Ok"), units), "Command15");
    ruc = named(new ClickableEdit(units), "ruc");
    ruc->setToolTip(QString());
    g->addWidget(caption(QStringLiteral("Type"), units), 1, 0);
    g->addWidget(uc[0], 1, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("Origine"), units), 2, 0);
    g->addWidget(uc[1], 2, 1);
    g->addWidget(ouc, 2, 2);
    g->addWidget(caption(QStringLiteral("Résultat"), units), 3, 0);
    g->addWidget(uc[2], 3, 1);
    g->addWidget(Command15, 3, 2);
    g->addWidget(ruc, 4, 1, 1, 2);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 2);
    g->setRowStretch(5, 1);

    // Elements and constants.
    QWidget* ref = m_calc.page(25);
    g = referenceGrid(ref);
    chl1 = named(new QComboBox(ref), "chl1");
    ele1 = named(new DropDownCombo(ref), "ele1");
    ele2 = named(new DropDownCombo(ref), "ele2");
    ele3 = named(new ClickableEdit(ref), "ele3");
    ele4 = named(new QLabel(ref), "ele4");
    chl1->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // the longest name shows whole
    for (QComboBox* c : {static_cast<QComboBox*>(ele1), static_cast<QComboBox*>(ele2)}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
    }
    // The constant names and the property names are long: each list has a row of its own.
    g->addWidget(caption(QStringLiteral("Constantes"), ref, true), 0, 0, 1, 2);
    g->addWidget(chl1, 1, 0, 1, 2);
    g->addWidget(caption(QStringLiteral("Éléments"), ref, true), 2, 0, 1, 2);
    g->addWidget(ele1, 3, 0);
    g->addWidget(ele2, 3, 1);
    g->addWidget(ele3, 4, 0);
    g->addWidget(ele4, 4, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(5, 1);

    // Character codes.
    QWidget* chars = m_calc.page(12);
    g = referenceGrid(chars);
    g->addWidget(caption(QStringLiteral("ASCII <--> UNICODE"), chars, true), 0, 0, 1, 3);
    for (int i = 0; i < 4; ++i) {
        cvasc[i] = named(new QComboBox(chars), "cvasc", i);
        cvasc[i]->setProperty("tag", QStringLiteral("non"));
        cvasc[i]->setMaxVisibleItems(16);
        cvasc[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cvasc[i]->setMinimumContentsLength(4);
    }
    g->addWidget(cvasc[0], 1, 0);
    g->addWidget(cvasc[2], 1, 1);
    g->addWidget(cvasc[1], 1, 2);
    g->addWidget(cvasc[3], 2, 0, 1, 3);
    g->setRowStretch(3, 1);

    // A value of either sign (a temperature); an empty box converts 0.
    platform::declareInput(ouc, platform::InputRule::real().emptyMeans(0))->computedBy(Command15);
    platform::declareAnswerBoxes({ruc, ele3});

    connect(uc[0], &QComboBox::activated, this, &ReferencePages::typeChosen);
    connect(Command15, &QPushButton::clicked, this, &ReferencePages::convert);
    connect(ruc, &ClickableEdit::doubleClicked, this, &ReferencePages::resultDoubleClicked);
    connect(chl1, &QComboBox::activated, this, &ReferencePages::constantChosen);
    connect(ele1, &DropDownCombo::droppingDown, this, &ReferencePages::elementListDropDown);
    connect(ele1, &QComboBox::activated, this, &ReferencePages::elementChosen);
    connect(ele2, &DropDownCombo::droppingDown, this, &ReferencePages::propertyListDropDown);
    connect(ele2, &QComboBox::activated, this, &ReferencePages::propertyChosen);
    connect(ele3, &ClickableEdit::clicked, this, &ReferencePages::valueClicked);
    for (int i = 0; i < 4; ++i)
        connect(cvasc[i], &QComboBox::activated, this, [this, i](int pos) { characterChosen(i, pos); });
}

void ReferencePages::load()
{
    fillCharacterLists();
    calculator::charge_constantes();
    const ConstantTables& t = constant_tables();
    chl1->clear();
    for (const std::string& entry : constant_entries(t))
        chl1->addItem(QString::fromStdString(entry));
    chl1->setCurrentIndex(-1);
    // The entries are long: the box and its open list are as wide as the longest one, and
    // the page is placed again with that width.
    chl1->view()->setMinimumWidth(chl1->view()->sizeHintForColumn(0) + 24);
    chl1->setMinimumWidth(chl1->sizeHint().width());
    uc[0]->clear();
    for (int row = 1; row <= kUnitTypeCount; ++row)
        uc[0]->addItem(QString::fromStdString(t.types_unites[row][1]));
    // The page opens on the type and units chosen when the window was last stored, which its
    // value and result boxes belong to; the first time ready to convert a distance from its
    // first unit to its second.
    const QString section = m_calc.objectName();
    constexpr int kOpeningType = 1;
    const int type = storedListPosition(section, uc[0], kOpeningType);
    uc[0]->setCurrentIndex(type);
    typeChosen(type);
    uc[1]->setCurrentIndex(storedListPosition(section, uc[1], 0));
    uc[2]->setCurrentIndex(storedListPosition(section, uc[2], std::min(1, uc[2]->count() - 1)));
}

void ReferencePages::unload()
{
    for (int i = 0; i < 3; ++i)
        storeListPosition(m_calc.objectName(), uc[i]);
}

void ReferencePages::activate()
{
    calculator::charge_elements();
    // The property list is filled when it drops down: its box is as wide as the longest name.
    const ElementTables& t = element_tables();
    const QFontMetrics fm(ele2->font());
    int widest = 0;
    for (int p = 1; p <= kPropertyCount; ++p)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(t.prop_noms[p])));
    QStyleOptionComboBox opt;
    opt.initFrom(ele2);
    ele2->setMinimumWidth(ele2->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), ele2).width());
}

void ReferencePages::fillCharacterLists()
{
    for (QComboBox* c : cvasc)
        c->clear();
    const auto& names = shell::noms_unicode();
    for (int code = 0; code < 256; ++code) {
        const QString point = QString::fromLatin1(names[code].codePoint);
        bool ok = false;
        const uint cp = point.toUInt(&ok, 16);
        cvasc[3]->addItem(QString::fromUtf8(names[code].name));
        cvasc[0]->addItem(QString::number(code));
        cvasc[1]->addItem(point);
        cvasc[2]->addItem(ok ? QString(QChar(static_cast<char16_t>(cp))) : QString());
    }
    for (QComboBox* c : cvasc)
        c->setCurrentIndex(-1);
}

void ReferencePages::typeChosen(int position)
{
    for (int i = 1; i <= 4; ++i)
        uc[i]->clear();
    const ConstantTables& t = constant_tables();
    const std::string type = std::to_string(position + 1);
    for (int row = 1; row <= kUnitCount; ++row) {
        if (t.unites[row][0] != type)
            continue;
        const QString name = QString::fromStdString(t.unites[row][1]);
        const QString factor = QString::fromStdString(t.unites[row][3]);
        uc[1]->addItem(name);
        uc[3]->addItem(factor);
        uc[2]->addItem(name);
        uc[4]->addItem(factor);
    }
    for (int i = 1; i <= 4; ++i)
        uc[i]->setCurrentIndex(-1);
}

void ReferencePages::convert()
{
    // An empty value box converts 0; a refused one converts nothing.
    const auto x = platform::readInput(ouc);
    const int from = uc[1]->currentIndex();
    const int to = uc[2]->currentIndex();
    const QString f1 = from >= 0 ? uc[3]->itemText(from) : QString();
    const QString f2 = to >= 0 ? uc[4]->itemText(to) : QString();
    const auto r = x ? convert_units(uc[0]->currentIndex(), *x, from, to, f1.toStdString(), f2.toStdString())
                     : std::nullopt;
    ruc->setText(r ? platform::fmt(*r, true) : QString());
}

void ReferencePages::resultDoubleClicked() { sendToReadout(ruc->text()); }

void ReferencePages::constantChosen(int position)
{
    const int row = position + 1;
    if (row < 1 || row > kConstantCount)
        return;
    const ConstantTables& t = constant_tables();
    const QString value = platform::fmt(t.const_valeurs[row]);
    recordOnTape({chl1->itemText(position), value + QLatin1Char(' ') + QString::fromStdString(t.const_unites[row])});
    sendToReadout(value);
}

void ReferencePages::elementListDropDown()
{
    ele1->clear();
    const ElementTables& t = element_tables();
    for (int e = 0; e < kElementCount; ++e)
        ele1->addItem(QString::fromStdString(t.elem_noms[e]));
    ele1->setCurrentIndex(-1);
}

void ReferencePages::elementChosen()
{
    ele2->setCurrentIndex(-1);
    ele3->clear();
    ele4->clear();
}

void ReferencePages::propertyListDropDown()
{
    ele2->clear();
    const ElementTables& t = element_tables();
    for (int p = 1; p <= kPropertyCount; ++p)
        ele2->addItem(QString::fromStdString(t.prop_noms[p]));
    ele2->setCurrentIndex(-1);
}

void ReferencePages::propertyChosen()
{
    const int p = ele2->currentIndex() + 1;
    const int e = ele1->currentIndex();
    // Without an element (or a property) chosen there is nothing to show.
    if (p < 1 || p > kPropertyCount || e < 0 || e >= kElementCount) {
        ele3->clear();
        ele4->clear();
        return;
    }
    const ElementTables& t = element_tables();
    ele3->setText(QString::fromStdString(t.prop_valeurs[p][e]));
    ele4->setText(QString::fromStdString(t.prop_remarques[p][e]));
}

void ReferencePages::valueClicked()
{
    // No element or property chosen, no value shown: nothing to record (the tape took the
    // element's name and two empty lines).
    if (ele1->currentIndex() < 0 || ele2->currentIndex() < 0 || ele3->text().isEmpty())
        return;
    recordOnTape({ele1->currentText(), ele2->currentText(), ele3->text() + QLatin1Char(' ') + ele4->text()});
    sendToReadout(ele3->text());
}

void ReferencePages::characterChosen(int, int position)
{
    for (QComboBox* c : cvasc)
        c->setCurrentIndex(position);
}

void register_reference_pages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    shell::Calculator::add_part(shell::MainWindowPart{
        [](shell::Calculator& calc) { new ReferencePages(calc); },
        [](shell::Calculator&) {
            if (ReferencePages* p = referencePages())
                p->load();
        },
        [](shell::Calculator&) {
            if (ReferencePages* p = referencePages())
                p->activate();
        },
        [](shell::Calculator&) {
            if (ReferencePages* p = referencePages())
                p->unload();
        },
    });
}

}  // namespace calculator
