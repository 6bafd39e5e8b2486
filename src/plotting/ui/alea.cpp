/*
 * Builds the distribution-generator window: a law chooser, two parameter boxes and a sample-size
 * box beside two fixed-size canvases for the density and cumulative histograms. Choosing a law
 * changes the second parameter's input rule and the captions, then calls tract. tract reads the
 * boxes, draws one sample with a value taken from the owned uniform source, lists it in r and
 * draws the bars and theoretical curves. Copier puts the list on the clipboard, and Histo passes
 * it to histo::analyse_list. m_law holds the chosen law and m_size the size of the last sample
 * that was actually drawn.
 */
#include "plotting/ui/alea.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "plotting/distributions.h"
#include "plotting/ui/histo.h"
#include "shell/ui/app_state.h"
#include "platform/uniform_source.h"

namespace plotting {

namespace {

using platform::kBlack;
using platform::kBlue;
// The pictures, in twips.
constexpr int kPictureWidth = 5445;
constexpr int kPictureHeight = 2940;
// Upper bound given to the count rule for nt, matching the 1 to 32767 sizes named in tract.
constexpr double kMostSampleItems = 32767;  // items in one sample

// Each parameter box gets the same fixed 90-pixel width, so the grid's second column lines up.
QLineEdit* box(const char* name, QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(90);
    return b;
}

// Both canvases get the same fixed size, converted from twips, and a white background; tract reads
// only Picture1's scale size and uses it for both.
platform::Canvas* picture(const char* name, QWidget* parent)
{
    auto* p = new platform::Canvas(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedSize(platform::twipsToPixels(kPictureWidth), platform::twipsToPixels(kPictureHeight));
    p->setBackColour(0xFFFFFF);
    return p;
}

}  // namespace

// Seeds from the clock, so each new window gives a different run of samples; the seeded
// constructor lets a fixed seed repeat them.
alea::alea(QWidget* parent) : alea(platform::clockSeed(), parent) {}

alea::alea(std::uint32_t seed, QWidget* parent)
    : ToolWindow(QStringLiteral("alea"), QStringLiteral("Générateur de Distributions"), shell::FormFlag::None, parent),
      m_random(std::make_unique<platform::UniformSource>(seed))
{
    loi = new QComboBox(this);
    loi->setObjectName(QStringLiteral("loi"));
    la = new QLabel(this);
    la->setObjectName(QStringLiteral("la"));
    lb = new QLabel(this);
    lb->setObjectName(QStringLiteral("lb"));
    a = box("a", this);
    b = box("b", this);
    nt = box("nt", this);
    Command2 = new QPushButton(QStringLiteral("Ok"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Copier"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("Histo"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    off = new QPushButton(QStringLiteral("OFF"), this);
    off->setObjectName(QStringLiteral("Command1"));
    // The button's object name and index differ from its member name off.
    off->setProperty("index", 2);
    r = new QPlainTextEdit(this);
    r->setObjectName(QStringLiteral("r"));
    r->setWordWrapMode(QTextOption::WrapAnywhere);  // a list without blanks fills every line
    Picture1 = picture("Picture1", this);
    Picture2 = picture("Picture2", this);

    auto* left = new QGridLayout();
    int row = 0;
    left->addWidget(new QLabel(QStringLiteral("Distribution"), this), row, 0);
    left->addWidget(loi, row++, 1);
    left->addWidget(la, row, 0);
    left->addWidget(a, row++, 1);
    left->addWidget(lb, row, 0);
    left->addWidget(b, row++, 1);
    left->addWidget(new QLabel(QStringLiteral("Nb items"), this), row, 0);
    left->addWidget(nt, row++, 1);
    auto* buttons = new QGridLayout();
    buttons->addWidget(Command2, 0, 0);
    buttons->addWidget(Command3, 0, 1);
    buttons->addWidget(Command4, 1, 0);
    buttons->addWidget(off, 1, 1);
    left->addLayout(buttons, row++, 0, 1, 2);
    left->addWidget(new QLabel(QStringLiteral("Nombres générés"), this), row++, 0, 1, 2);
    left->addWidget(r, row++, 0, 1, 2);
    // row - 1 is r's row because row was incremented after it was placed, so the sample list is
    // the only row that takes extra height.
    left->setRowStretch(row - 1, 1);

    auto* right = new QVBoxLayout();
    right->addWidget(new QLabel(QStringLiteral("Densité"), this));
    right->addWidget(Picture1);
    right->addWidget(new QLabel(QStringLiteral("Répartition"), this));
    right->addWidget(Picture2);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    // The law's two parameters and the sample size; each draw is a new sample. The second
    // parameter takes what the chosen law takes (a spread >= 0, a rate > 0).
    for (QLineEdit* e : {a, b})
        platform::declareInput(e, platform::InputRule::real().emptyMeans(0))->computedBy(Command2)->answersAtRandom();
    // The sample size is a count capped at kMostSampleItems and, unlike a and b, gets no empty
    // default.
    platform::declareInput(nt, platform::InputRule::count(kMostSampleItems))->computedBy(Command2)->answersAtRandom();
    platform::declareAnswerBoxes({r});

    connect(Command2, &QPushButton::clicked, this, &alea::tract);
    connect(Command3, &QPushButton::clicked, this, &alea::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &alea::Command4_Click);
    connect(off, &QPushButton::clicked, this, &alea::unload);
    // QComboBox::activated fires only when the user chooses an item, so the constructor and
    // onActivated call loi_Click themselves.
    connect(loi, &QComboBox::activated, this, &alea::loi_Click);

    // The parameters' captions change with the law: their column is as wide as the widest of
    // them in the window's language, so that choosing a law never pushes the pictures out.
    int widest = 0;
    // Measures both captions of every law, translated, and keeps the widest pixel advance.
    for (int i = 0; i < kLawCount; ++i)
        for (const char* caption : {lawInfo(i).la, lawInfo(i).lb})
            widest = std::max(widest, la->fontMetrics().horizontalAdvance(shell::traduit(this, QString::fromUtf8(caption))));
    la->setMinimumWidth(widest);
    lb->setMinimumWidth(widest);

    // Load: the list, then the first law drawn with whatever the boxes hold.
    for (int i = 0; i < kLawCount; ++i)
        loi->addItem(QString::fromUtf8(lawInfo(i).name));
    // setCurrentIndex does not emit activated, so the first law is loaded by the explicit call
    // that follows.
    loi->setCurrentIndex(0);
    loi_Click(0);
}

alea::~alea() = default;

void alea::onActivated()
{
    // On each activation the boxes are reset to a = 0, b = 1 and 100 items, and a sample of the
    // current law is drawn with them.
    platform::writeInputs({{a, QStringLiteral("0")}, {b, QStringLiteral("1")}, {nt, QStringLiteral("100")}});
    loi_Click(loi->currentIndex());
}

void alea::loi_Click(int index)
{
    // An index of -1 means no item is chosen; the law and rules stay as they are.
    if (index < 0)
        return;
    m_law = index;
    const platform::Domain bDomain = lawInfo(index).bDomain;
    // The second parameter's domain comes from the law; an empty b counts as 0 only when 0 lies in
    // that domain, so a law needing a rate > 0 gets no empty default.
    platform::InputRule bRule = platform::InputRule::real(bDomain);
    if (bDomain.contains(0))
        bRule = bRule.emptyMeans(0);
    platform::declarationOf(b)->changeRule(bRule);
    // The parameters' captions in the window's language.
    la->setText(shell::traduit(this, QString::fromUtf8(lawInfo(index).la)));
    lb->setText(shell::traduit(this, QString::fromUtf8(lawInfo(index).lb)));
    // Changing the law draws a fresh sample with the new rule and captions.
    tract();
}

void alea::tract()
{
    // Clearing comes first, so any refused input leaves empty pictures and an empty list rather
    // than the previous sample.
    platform::clearAnswers({Picture1, Picture2, r});
    // An empty parameter is 0; a text that is not a number, a size that is not a whole number
    // from 1 to 32767, or a sample with a value that cannot be computed (Lambda 0, an
    // overflow) draws nothing.
    const Law law = static_cast<Law>(m_law);
    const auto count = platform::readInput(nt);
    // The exponential law ignores a: A is forced to 0, so an unreadable a box never blocks that
    // law.
    const auto A = law == Law::Exponentielle ? std::optional(0.0) : platform::readInput(a);
    const auto B = platform::readInput(b);
    if (!count || !A || !B)
        return;
    // Each call takes a new value from m_random, so the same parameters give a new sample every
    // time; with a fixed seed the sequence of samples repeats.
    const Sample s = drawSample(law, static_cast<int>(*count), *A, *B, m_random->draw());
    if (!s.complete)
        return;
    // m_size changes only after a complete sample, so nb_tirages reports the size of the sample
    // shown.
    m_size = static_cast<int>(*count);
    r->setPlainText(QString::fromStdString(sampleText(s.values, platform::decimalSeparator())));

    // Both pictures use the size of the first, in twips.
    const double w = Picture1->scaleWidth();
    const double h = Picture1->scaleHeight();
    const int scale = lawInfo(m_law).barScale;
    // Bars and counts are indexed from 1; if kBars is 20 and w is 5445, bar 1 spans 0 to 272.25
    // and bar 20 ends at w.
    for (int i = 1; i <= kBars; ++i) {
        const double left = w * (i - 1) / kBars;
        const double right = w * i / kBars;
        Picture1->box(left, barTop(s.counts[static_cast<std::size_t>(i)], m_size, scale, h), right, h, kBlack);
        // The density bars use the law's barScale, while the cumulative bars use scale 1.
        Picture2->box(left, barTop(s.cumulative[static_cast<std::size_t>(i)], m_size, 1, h), right, h, kBlack);
        // For the uniform law the theoretical density is a flat line at mid-height, and the
        // cumulative one is a diagonal: for bar i it runs from h - h(i-1)/kBars to h - h*i/kBars,
        // so it climbs from the bottom at bar 1 to the top at the last bar.
        if (law == Law::Uniforme) {
            Picture1->line(left, h / 2, right, h / 2, kBlue);
            Picture2->line(left, h - h * (i - 1) / kBars, right, h - h * i / kBars, kBlue);
        }
    }

    // One theoretical value per horizontal unit of w; point i is drawn at x = i + 1, and y is
    // flipped, so a value of 1 touches the top edge.
    const TheoryCurves c = theoryCurves(law, static_cast<int>(w));
    for (std::size_t i = 0; i < c.density.size(); ++i)
        Picture1->point(static_cast<double>(i + 1), h - h * c.density[i], kBlue);
    for (std::size_t i = 0; i < c.cumulative.size(); ++i)
        Picture2->point(static_cast<double>(i + 1), h - h * c.cumulative[i], kBlue);
}

void alea::Command3_Click() { QApplication::clipboard()->setText(r->toPlainText()); }

void alea::Command4_Click() { histo::analyse_list(r->toPlainText()); }

}  // namespace plotting
