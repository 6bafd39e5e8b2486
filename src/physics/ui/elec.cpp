/*
 * Runs the "Électricité" window: a list of formulas, a schematic of the chosen one, and up to
 * seven input rows and seven result rows. select redraws the schematic and shows only the rows the
 * formula uses. It relabels them, re-declares each input under its formula rule and fills its
 * initial text, then computes once. Meanwhile m_building keeps those text changes from each
 * triggering compute. After that every edit recomputes at once. Inputs are read through their
 * declarations and passed with the current results to computeElec, then rounded and written back.
 * next and previous move the list selection and call select.
 */
#include "physics/ui/elec.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "physics/elec_formulas.h"
#include "physics/elec_schematic.h"
#include "physics/ui/calc_panel.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace physics {

namespace {

QLabel* rowLabel(const char* name, int index)
{
    // The seven labels of each kind share one name and are told apart by their "index" property.
    auto* l = new QLabel();
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty("index", index);
    return l;
}

QLineEdit* rowBox(const char* name, int index)
{
    // Input and result boxes share a name for each kind, carry their index and are 150 px wide, as
    // in CalcPanel.
    auto* b = new QLineEdit();
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("index", index);
    b->setFixedWidth(150);
    return b;
}

}  // namespace

elec::elec(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("elec"), QStringLiteral("Électricité"), shell::FormFlag::None, parent)
{
    elecl = new QComboBox();
    elecl->setObjectName(QStringLiteral("elecl"));
    elecl->setProperty("tag", QStringLiteral("non"));  // entries are translated as they are added
    elecl->setMinimumWidth(420);
    eleci = new platform::Canvas();
    eleci->setObjectName(QStringLiteral("eleci"));
    eleci->setFixedSize(404, 264);
    eleci->setBackColour(0xFFFFFF);
    eleclib = new QLabel();
    eleclib->setObjectName(QStringLiteral("eleclib"));
    QFont bold = eleclib->font();
    bold.setBold(true);
    eleclib->setFont(bold);
    eleclib->setWordWrap(true);

    auto* rows = new QGridLayout();
    rows->setColumnMinimumWidth(0, 100);
    rows->setColumnMinimumWidth(2, 45);
    // Inputs fill grid rows 0–6 and results rows 8–14; row 7 is a 12 px gap between them.
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        eleclb[k] = rowLabel("eleclb", i);
        elece[k] = rowBox("elece", i);
        // A row past the first formula's shows with another formula, whose test types into it.
        platform::declareInput(elece[k], elecFormula(0).inputs[0].rule)
            ->coveredBy("EveryChoiceTest.EveryElectricityFormula");
        elecun[k] = rowLabel("elecun", i);
        eleclbr[k] = rowLabel("eleclbr", i);
        elecr[k] = rowBox("elecr", i);
        platform::declareAnswerBoxes({elecr[k]});
        elecunr[k] = rowLabel("elecunr", i);
        rows->addWidget(eleclb[k], i, 0);
        rows->addWidget(elece[k], i, 1);
        rows->addWidget(elecun[k], i, 2);
        rows->addWidget(eleclbr[k], i + 8, 0);
        rows->addWidget(elecr[k], i + 8, 1);
        rows->addWidget(elecunr[k], i + 8, 2);
        // Each edit recomputes, except while select is rebuilding the rows.
        connect(elece[k], &QLineEdit::textChanged, this, [this] {
            if (!m_building)
                compute();
        });
    }
    rows->setRowMinimumHeight(7, 12);

    image1 = new QToolButton();
    image1->setObjectName(QStringLiteral("image1"));
    image1->setArrowType(Qt::RightArrow);
    platform::explainPicture(image1, QStringLiteral("Formule suivante"));
    Image2 = new QToolButton();
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setArrowType(Qt::LeftArrow);
    platform::explainPicture(Image2, QStringLiteral("Formule précédente"));
    off = new QPushButton(QStringLiteral("OFF"));
    off->setObjectName(QStringLiteral("off"));

    auto* right = new QVBoxLayout();
    right->addWidget(eleclib);
    right->addLayout(rows);
    right->addStretch();
    auto* middle = new QHBoxLayout();
    middle->addWidget(eleci, 0, Qt::AlignTop);
    middle->addLayout(right);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(Image2);
    buttons->addWidget(image1);
    buttons->addStretch();
    buttons->addWidget(off);
    auto* main = new QVBoxLayout(this);
    main->addWidget(elecl);
    main->addLayout(middle);
    main->addLayout(buttons);
    eleclib->setMaximumWidth(330);

    for (int k = 0; k < kElecFormulaCount; ++k)
        elecl->addItem(shell::traduit(QString::fromUtf8(elecFormula(k).title)));
    elecl->setCurrentIndex(0);
    // The items exist before this call, so index 0 is valid and the first formula is built at
    // once.
    select();
    // activated fires only on a choice in the list, not on setCurrentIndex. This is why next and
    // previous call select themselves.
    connect(elecl, &QComboBox::activated, this, &elec::select);
    // The next and previous formulas bring their own inputs, in empty rows.
    for (QLineEdit* e : elece)
        for (QToolButton* b : {image1, Image2})
            platform::declareSets(b, {e});
    connect(image1, &QToolButton::clicked, this, &elec::next);
    connect(Image2, &QToolButton::clicked, this, &elec::previous);
    connect(off, &QPushButton::clicked, this, &elec::unload);
}

void elec::elecvis(int nIn, int nOut)
{
    // Row i shows only below the counts: 3 inputs and 2 results show input rows 0–2 and result
    // rows 0–1.
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (QWidget* w : {static_cast<QWidget*>(eleclb[k]), static_cast<QWidget*>(elece[k]), static_cast<QWidget*>(elecun[k])})
            w->setVisible(i < nIn);
        for (QWidget* w : {static_cast<QWidget*>(eleclbr[k]), static_cast<QWidget*>(elecr[k]), static_cast<QWidget*>(elecunr[k])})
            w->setVisible(i < nOut);
    }
}

void elec::select()
{
    // k is −1 when nothing is selected. The schematic is still redrawn for it and the heading
    // emptied, but the rows are left as they were and nothing is computed.
    const int k = elecl->currentIndex();
    drawSchematic(k);
    eleclib->setText(k >= 0 ? elecl->itemText(k) : QString());
    if (k < 0)
        return;
    const ElecFormula& f = elecFormula(k);
    elecvis(static_cast<int>(f.inputs.size()), static_cast<int>(f.results.size()));
    {
        // The panel is built first, then computed once with its emptied (or default) inputs.
        m_building = true;
        // Result boxes are emptied and relabelled, so no answer from the previous formula stays on
        // show.
        for (std::size_t j = 0; j < f.results.size(); ++j) {
            eleclbr[j]->setText(QString::fromUtf8(f.results[j].name));
            elecr[j]->clear();
            elecunr[j]->setText(QString::fromUtf8(f.results[j].unit));
        }
        for (std::size_t i = 0; i < f.inputs.size(); ++i) {
            eleclb[i]->setText(QString::fromUtf8(f.inputs[i].name));
            // The row holds this formula's quantity, with the edges where it answers nothing.
            platform::InputDeclaration* d =
                platform::declarationOf(elece[i])->changeRule(f.inputs[i].rule)->answersAtEveryEdge();
            if (f.inputs[i].poleAtZero) {
                d->noAnswerAt(platform::Edge::Zero);
                if (f.inputs[i].rule.whenEmpty == 0.0)
                    d->noAnswerAt(platform::Edge::Empty);
            }
            // setText fires textChanged, which m_building turns into a no-op until the loop ends.
            elece[i]->setText(QString::fromUtf8(f.inputs[i].initial));
            elecun[i]->setText(QString::fromUtf8(f.inputs[i].unit));
        }
        m_building = false;
    }
    compute();
}

void elec::compute()
{
    const int k = elecl->currentIndex();
    if (k < 0)
        return;
    // The formula's rows, read under their declarations: one refused answers nothing.
    ElecTexts in, out;
    // Only the formula's own rows are read; hidden rows never block an answer.
    const std::size_t rows = elecFormula(k).inputs.size();
    for (std::size_t i = 0; i < rows; ++i) {
        const auto value = inputText(elece[i]);
        if (!value) {
            // A single refused input empties all seven results, not only the visible ones.
            for (QLineEdit* r : elecr)
                r->clear();
            return;
        }
        in[i] = *value;
    }
    // All seven current result texts go to computeElec alongside the inputs.
    for (std::size_t i = 0; i < 7; ++i)
        out[i] = elecr[i]->text().toStdString();
    const char sep = platform::decimalSeparator();
    computeElec(k, in, out, sep);
    roundResults(out, sep);
    for (std::size_t j = 0; j < 7; ++j) {
        const QString text = QString::fromStdString(out[j]);
        // Only result boxes whose text differs are written again.
        if (elecr[j]->text() != text)
            elecr[j]->setText(text);
    }
}

void elec::next()
{
    // Past the last formula the selection stays on it, and the panel is set up again.
    elecl->setCurrentIndex(std::min(elecl->currentIndex() + 1, elecl->count() - 1));
    select();
}

void elec::previous()
{
    // Before the first formula none is selected.
    elecl->setCurrentIndex(std::max(elecl->currentIndex() - 1, -1));
    select();
}

void elec::drawSchematic(int k)
{
    // The scale is set to schematic units before clearing. Wires are drawn 2 wide as segments
    // between consecutive points, and circles 1 wide, filled with colour 0 or left transparent.
    eleci->setScale(0, 0, kSchematicWidth, kSchematicHeight);
    eleci->cls();
    const Schematic s = elecSchematic(k);
    eleci->setDrawWidth(2);
    for (const auto& pl : s.polylines)
        for (std::size_t i = 0; i + 1 < pl.size(); ++i)
            eleci->line(pl[i].x, pl[i].y, pl[i + 1].x, pl[i + 1].y, 0x000000);
    eleci->setDrawWidth(1);
    for (const auto& c : s.circles) {
        eleci->setFillStyle(c.filled ? platform::FillStyle::Solid : platform::FillStyle::Transparent);
        eleci->setFillColour(0);
        eleci->circle(c.centre.x, c.centre.y, c.radius, 0x000000);
    }
    eleci->setFillStyle(platform::FillStyle::Transparent);
    eleci->setForeColour(0x800000);
    for (const auto& lb : s.labels) {
        const QString text = QString::fromStdString(lb.text);
        // Each label is centred on its anchor by half its text width and height.
        eleci->setCurrent(lb.at.x - eleci->textWidth(text) / 2, lb.at.y - eleci->textHeight(text) / 2);
        eleci->print(text, false);
    }
}

}  // namespace physics
