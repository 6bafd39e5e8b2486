/*
 * Builds the beam window: a row of "Cas" tabs selects one stacked page per case, each with a
 * title, a load figure and a shape figure. Below sit six inputs and fifteen result boxes whose
 * captions, units and visibility follow the case. selectCase switches the page, relabels the boxes
 * and clears the results. compute reads the shown inputs, passes them with the current result
 * texts to solveBeam, and writes back the texts that changed. The constructor draws every figure
 * once, sizes the window for the largest case, restores the stored tab and computes once. onUnload
 * saves the tab.
 */
#include "physics/ui/poutres.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "physics/beam.h"
#include "physics/beam_figure.h"
#include "physics/ui/calc_panel.h"
#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/tab_rows.h"
#include "shell/ui/app_state.h"

namespace physics {

namespace {

// The canvases' size in pixels. Drawing inside them uses the kFigureWidth × kFigureHeight scale
// set in drawFigure.
constexpr int kFigureWidthPx = 440;
constexpr int kFigureHeightPx = 176;
// The beam line is dark blue in the load figure and red in the shape figure.
constexpr platform::VbColour kBeamColour = 0x800000;   // dark blue
constexpr platform::VbColour kShapeColour = 0x0000C0;  // red
constexpr platform::VbColour kInkColour = 0x000000;

QLabel* label(const char* name, QWidget* parent, const QString& text = {})
{
    auto* w = new QLabel(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

using platform::namedBox;

QFrame* frame(const char* name, QWidget* parent)
{
    auto* w = new QFrame(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setFrameShape(QFrame::StyledPanel);
    return w;
}

QLabel* heading(const char* name, const char* text, QWidget* parent)
{
    QLabel* w = label(name, parent, QString::fromUtf8(text));
    QFont bold = w->font();
    bold.setBold(true);
    w->setFont(bold);
    return w;
}

// Captions set after the window's preparation are translated here, in the window's language.
QString caption(const QWidget* window, const std::string& french)
{
    const QString text = QString::fromStdString(french);
    // An empty caption stays empty rather than being translated, and selectCase treats empty as
    // hidden.
    return !text.isEmpty() ? shell::traduit(window, text) : text;
}

void drawFigure(platform::Canvas* canvas, const BeamFigure& figure, platform::VbColour beamColour)
{
    // y grows upwards, since the top edge is kFigureHeight and the bottom 0.
    canvas->setScale(0, kFigureHeight, kFigureWidth, 0);
    canvas->cls();
    canvas->setDrawStyle(platform::LineStyle::Solid);
    canvas->setDrawWidth(1);
    // Each stroke is a polyline, so a stroke with a single point draws nothing.
    for (const auto& stroke : figure.strokes)
        for (std::size_t i = 1; i < stroke.size(); ++i)
            canvas->line(stroke[i - 1].x, stroke[i - 1].y, stroke[i].x, stroke[i].y, kInkColour);
    for (const FigureCircle& c : figure.circles)
        canvas->circle(c.centre.x, c.centre.y, c.radius, kInkColour);
    canvas->setDrawStyle(platform::LineStyle::Dash);
    for (const auto& stroke : figure.dashed)
        for (std::size_t i = 1; i < stroke.size(); ++i)
            canvas->line(stroke[i - 1].x, stroke[i - 1].y, stroke[i].x, stroke[i].y, kInkColour);
    canvas->setDrawStyle(platform::LineStyle::Solid);
    // The beam is drawn last of the lines and three pixels wide, so it stays on top of the strokes
    // and dashes it crosses.
    canvas->setDrawWidth(3);
    for (std::size_t i = 1; i < figure.beam.size(); ++i)
        canvas->line(figure.beam[i - 1].x, figure.beam[i - 1].y, figure.beam[i].x, figure.beam[i].y, beamColour);
    canvas->setDrawWidth(1);
    canvas->setForeColour(kInkColour);
    for (const FigureLabel& t : figure.labels) {
        const QString text = QString::fromStdString(t.text);
        // Centres each label on t.at: half its width to the left and half its height up.
        canvas->setCurrent(t.at.x - canvas->textWidth(text) / 2, t.at.y + canvas->textHeight(text) / 2);
        canvas->print(text, false);
    }
}

}  // namespace

poutres::poutres(QWidget* parent) : shell::ToolWindow(QStringLiteral("poutres"), QStringLiteral("Poutres"),
                                                      shell::FormFlag::None, parent)
{
    QStringList tabs;
    for (int k = 0; k < kBeamCaseCount; ++k)
        tabs << QStringLiteral("Cas %1").arg(k);
    tb = new platform::TabRows(tabs, 10, this);
    tb->setObjectName(QStringLiteral("tb"));

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setFrameShape(QFrame::StyledPanel);
    // Page k belongs to case k, so a tab index can be used directly as a page index.
    for (int k = 0; k < kBeamCaseCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Picture1[i] = new QFrame(pages);
        Picture1[i]->setObjectName(QStringLiteral("Picture1"));
        Picture1[i]->setProperty("index", k);
        titre[i] = heading("titre", beamCase(k).title, Picture1[i]);
        titre[i]->setProperty("index", k);
        titre[i]->setAlignment(Qt::AlignCenter);
        Image1[i] = new platform::Canvas(Picture1[i]);
        Image2[i] = new platform::Canvas(Picture1[i]);
        for (platform::Canvas* image : {Image1[i], Image2[i]}) {
            image->setObjectName(image == Image1[i] ? QStringLiteral("Image1") : QStringLiteral("Image2"));
            image->setProperty("index", k);
            image->setFixedSize(kFigureWidthPx, kFigureHeightPx);
            image->setBackColour(0xFFFFFF);
        }
        auto* v = new QVBoxLayout(Picture1[i]);
        v->addWidget(titre[i]);
        auto* h = new QHBoxLayout();
        h->addStretch();
        h->addWidget(Image1[i]);
        h->addSpacing(12);
        h->addWidget(Image2[i]);
        h->addStretch();
        v->addLayout(h);
        pages->addWidget(Picture1[i]);
    }

    // Inputs: l, p, a on the left, E, Iz, C on the right, "Ok" at the end.
    separ = frame("separ", this);
    Label11 = heading("Label11", "Entrées", separ);
    l = namedBox("l", separ);
    p = namedBox("p", separ);
    a = namedBox("a", separ);
    c = namedBox("c", separ);
    e = namedBox("e", separ);
    iz = namedBox("iz", separ);
    ll = label("ll", separ), lp = label("lp", separ), la = label("la", separ);
    lc = label("lc", separ), le = label("le", separ), liz = label("liz", separ);
    ul = label("ul", separ), up = label("up", separ), ua = label("ua", separ);
    uc = label("uc", separ), ue = label("ue", separ), uiz = label("uiz", separ);
    Command1 = new QPushButton(QStringLiteral("Ok"), separ);
    Command1->setObjectName(QStringLiteral("Command1"));
    // m_inputs, m_inputCaptions and m_inputUnits are indexed by BeamInput, the order
    // beamInputRule, beamCaptions and BeamInputs use.
    m_inputs = {l, p, a, c, e, iz};
    for (std::size_t k = 0; k < m_inputs.size(); ++k)
        platform::declareInput(m_inputs[k], beamInputRule(static_cast<BeamInput>(k)));
    // For tests: beams longer than the places of a load typed on them (1 234 among them).
    platform::declarationOf(l)->samples(QStringLiteral("2000"), QStringLiteral("3000"));
    platform::computedBy(Command1, {l, p, a, c, e, iz});
    m_inputCaptions = {ll, lp, la, lc, le, liz};
    m_inputUnits = {ul, up, ua, uc, ue, uiz};
    auto* in = new QGridLayout(separ);
    in->addWidget(Label11, 0, 0, 1, 7);
    // Grid columns 0–2 hold the left group and 4–6 the right. Column 3 is a stretching gap of at
    // least 24 pixels, and "Ok" sits at column 8 of the third row.
    const BeamInput columns[2][3] = {{BeamInput::l, BeamInput::p, BeamInput::a},
                                     {BeamInput::e, BeamInput::iz, BeamInput::c}};
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 3; ++row) {
            const auto k = static_cast<std::size_t>(columns[col][row]);
            m_inputs[k]->setFixedWidth(110);
            in->addWidget(m_inputCaptions[k], row + 1, col * 4);
            in->addWidget(m_inputs[k], row + 1, col * 4 + 1);
            in->addWidget(m_inputUnits[k], row + 1, col * 4 + 2);
        }
    in->setColumnMinimumWidth(3, 24);
    in->setColumnStretch(3, 1);
    in->setColumnStretch(7, 1);
    in->addWidget(Command1, 3, 8, Qt::AlignRight | Qt::AlignBottom);

    // Results: the numbers two to a row, the laws over the whole width.
    Picture2 = frame("Picture2", this);
    Label12 = heading("Label12", "Résultats", Picture2);
    ra = namedBox("ra", Picture2), rb = namedBox("rb", Picture2), ma = namedBox("ma", Picture2);
    mb = namedBox("mb", Picture2), mmax = namedBox("mmax", Picture2), xmax = namedBox("xmax", Picture2);
    f = namedBox("f", Picture2), xf = namedBox("xf", Picture2), f1 = namedBox("f1", Picture2);
    t1 = namedBox("t1", Picture2), t2 = namedBox("t2", Picture2), m1 = namedBox("m1", Picture2);
    m2 = namedBox("m2", Picture2), defo1 = namedBox("defo1", Picture2), defo2 = namedBox("defo2", Picture2);
    lra = label("lra", Picture2), lrb = label("lrb", Picture2), lma = label("lma", Picture2);
    lmb = label("lmb", Picture2), lmmax = label("lmmax", Picture2), lxmax = label("lxmax", Picture2);
    lf = label("lf", Picture2), lxf = label("lxf", Picture2), lf1 = label("lf1", Picture2);
    lt1 = label("lt1", Picture2), lt2 = label("lt2", Picture2), lm1 = label("lm1", Picture2);
    lm2 = label("lm2", Picture2), ldefo1 = label("ldefo1", Picture2), ldefo2 = label("ldefo2", Picture2);
    ura = label("ura", Picture2), urb = label("urb", Picture2), uma = label("uma", Picture2);
    umb = label("umb", Picture2), uxmax = label("uxmax", Picture2), uf = label("uf", Picture2);
    uxf = label("uxf", Picture2), uf1 = label("uf1", Picture2), ut1 = label("ut1", Picture2);
    ut2 = label("ut2", Picture2), um1 = label("um1", Picture2), um2 = label("um2", Picture2);
    udefo1 = label("udefo1", Picture2), udefo2 = label("udefo2", Picture2);
    // The results arrays are indexed by BeamBox. mmax has no unit label, so its entry is null and
    // every use of m_resultUnits checks for that.
    m_results = {ra, rb, ma, mb, mmax, xmax, f, xf, f1, t1, t2, m1, m2, defo1, defo2};
    platform::declareAnswerBoxes({ra, rb, ma, mb, mmax, xmax, f, xf, f1, t1, t2, m1, m2, defo1, defo2});
    m_resultCaptions = {lra, lrb, lma, lmb, lmmax, lxmax, lf, lxf, lf1, lt1, lt2, lm1, lm2, ldefo1, ldefo2};
    m_resultUnits = {ura, urb, uma, umb, nullptr, uxmax, uf, uxf, uf1, ut1, ut2, um1, um2, udefo1, udefo2};
    auto* out = new QGridLayout(Picture2);
    out->addWidget(Label12, 0, 0, 1, 7);
    const BeamBox pairs[5][2] = {{BeamBox::ra, BeamBox::rb},
                                 {BeamBox::ma, BeamBox::mb},
                                 {BeamBox::mmax, BeamBox::xmax},
                                 {BeamBox::f, BeamBox::xf},
                                 {BeamBox::f1, BeamBox::f1}};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 2; ++col) {
            if (col == 1 && pairs[row][1] == pairs[row][0])
                continue;
            const auto k = static_cast<std::size_t>(pairs[row][col]);
            m_results[k]->setFixedWidth(190);
            out->addWidget(m_resultCaptions[k], row + 1, col * 4);
            out->addWidget(m_results[k], row + 1, col * 4 + 1);
            if (m_resultUnits[k])
                out->addWidget(m_resultUnits[k], row + 1, col * 4 + 2);
        }
    out->setColumnMinimumWidth(3, 24);
    out->setColumnStretch(7, 1);
    const BeamBox laws[] = {BeamBox::t1, BeamBox::t2, BeamBox::m1, BeamBox::m2, BeamBox::defo1, BeamBox::defo2};
    // The six laws take rows 6..11, each box spanning seven columns.
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(laws[i]);
        out->addWidget(m_resultCaptions[k], i + 6, 0);
        out->addWidget(m_results[k], i + 6, 1, 1, 7);
        m_resultUnits[k]->hide();  // always empty
    }
    out->setRowStretch(12, 1);

    auto* main = new QVBoxLayout(this);
    main->addWidget(tb);
    main->addWidget(pages);
    main->addWidget(separ);
    // The results frame takes any extra height.
    main->addWidget(Picture2, 1);

    // The figures depend only on the case, not on the inputs, so they are drawn once.
    drawFigures();
    connect(tb, &platform::TabRows::currentChanged, this, &poutres::selectCase);
    connect(Command1, &QPushButton::clicked, this, &poutres::compute);

    // The window is sized for the case that needs the most room.
    QSize largest = sizeHint();
    for (int k = 0; k < kBeamCaseCount; ++k) {
        selectCase(k);
        layout()->activate();
        largest = largest.expandedTo(sizeHint());
    }
    resize(largest);

    // Load: the stored case (a value that is no tab index leaves tab 0), its captions, and
    // one computation with whatever the boxes hold.
    const auto stored = platform::readNumber(shell::get_param(QStringLiteral("poutres"), QStringLiteral("tab"),
                                                              QStringLiteral("0")).toStdString());
    // Half-even rounding turns a stored 2.5 into 2. An unreadable value counts as 0.
    const double tab = platform::roundHalfEven(stored.value_or(0), 0);
    if (tab >= 0 && tab < kBeamCaseCount)
        tb->setCurrentIndex(static_cast<int>(tab));
    // Needed even when the tab did not change, because the sizing loop left the page and captions
    // on the last case.
    selectCase(tb->currentIndex());
    compute();
}

void poutres::selectCase(int caseNo)
{
    // Results are cleared because they belong to the case before.
    pages->setCurrentIndex(caseNo);
    const BeamCaptions captions = beamCaptions(caseNo);
    for (std::size_t k = 0; k < m_inputs.size(); ++k) {
        const QString text = caption(this, captions.inputs[k].text);
        m_inputCaptions[k]->setText(text);
        m_inputUnits[k]->setText(caption(this, captions.inputs[k].unit));
        // An empty caption hides the box; its text stays.
        m_inputs[k]->setVisible(!text.isEmpty());
        m_inputCaptions[k]->setVisible(!text.isEmpty());
        m_inputUnits[k]->setVisible(!text.isEmpty());
    }
    for (std::size_t k = 0; k < m_results.size(); ++k) {
        const QString text = caption(this, captions.results[k].text);
        m_results[k]->clear();
        m_resultCaptions[k]->setText(text);
        m_results[k]->setVisible(!text.isEmpty());
        m_resultCaptions[k]->setVisible(!text.isEmpty());
        if (m_resultUnits[k]) {
            m_resultUnits[k]->setText(caption(this, captions.results[k].unit));
            // Only the units before the laws follow their caption. The law units stay hidden, as
            // the constructor left them.
            if (k < static_cast<std::size_t>(BeamBox::t1))
                m_resultUnits[k]->setVisible(!text.isEmpty());
        }
    }
}

void poutres::compute()
{
    // The inputs the case shows, read under their declarations: a refused one is none, and the
    // statements that read it answer nothing. What a hidden box holds is not read.
    const BeamCaptions captions = beamCaptions(tb->currentIndex());
    std::array<std::string, kBeamInputCount> read;
    for (std::size_t k = 0; k < m_inputs.size(); ++k)
        if (!captions.inputs[k].text.empty())
            read[k] = inputText(m_inputs[k]).value_or(std::string());
    // Built in BeamInput order, matching m_inputs.
    const BeamInputs in{read[0], read[1], read[2], read[3], read[4], read[5]};
    BeamTexts texts;
    for (std::size_t k = 0; k < m_results.size(); ++k)
        texts[k] = m_results[k]->text().toStdString();
    solveBeam(tb->currentIndex(), in, texts, platform::decimalSeparator());
    for (std::size_t k = 0; k < m_results.size(); ++k) {
        const QString text = QString::fromStdString(texts[k]);
        // Only changed boxes are rewritten, so an unchanged box keeps its cursor where it was.
        if (m_results[k]->text() != text) {
            m_results[k]->setText(text);
            m_results[k]->setCursorPosition(0);  // a long law shows its start and its sign
        }
    }
}

// The constructor reads this index back, rounding it half-even.
void poutres::onUnload() { shell::set_param(QStringLiteral("poutres"), QStringLiteral("tab"), tb->currentIndex()); }

void poutres::drawFigures()
{
    // Every case's page gets both of its figures, whether or not it is shown.
    for (int k = 0; k < kBeamCaseCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        drawFigure(Image1[i], beamLoadFigure(k), kBeamColour);
        drawFigure(Image2[i], beamShapeFigure(k), kShapeColour);
    }
}

}  // namespace physics
