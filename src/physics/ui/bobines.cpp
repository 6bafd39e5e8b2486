/*
 * Builds the reel-capacity window: a panel of five inputs and five result rows beside a 420-pixel
 * canvas showing the reel. Pressing Ok runs compute, which reads the inputs, sizes the reel with
 * reelSize, redraws it through traceBobine, and passes the resulting layout to windReel. windReel
 * fills the results, and the wire's turns are drawn as circles over the figure. traceBobine also
 * runs from the constructor and from onActivated, so the canvas always holds a reel. The three
 * letter labels are child widgets of the canvas, moved to sit next to each new dimension line.
 */
#include "physics/ui/bobines.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "physics/reels.h"
#include "physics/ui/calc_panel.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"

namespace physics {

namespace {

using platform::kRed;
constexpr platform::VbColour kDimension = 0x800000;

// Heads at both ends of a dimension line, drawn into the picture.
void dimensionHeads(platform::Canvas* c, double x1, double y1, double x2, double y2)
{
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len == 0)
        return;
    const double size = 90;  // twips
    // (ux, uy) is the line's direction scaled to 90 twips. Each barb leans off it by 0.4 of that
    // length to either side. The sign s points the barbs inward from both ends. For a line from
    // (0,0) to (1000,0), the strokes run to (90,±36) and to (910,±36).
    const double ux = (x2 - x1) / len * size, uy = (y2 - y1) / len * size;
    for (const auto& [x, y, s] : {std::tuple{x1, y1, 1.0}, std::tuple{x2, y2, -1.0}}) {
        c->line(x, y, x + s * ux - uy * 0.4, y + s * uy + ux * 0.4, kDimension);
        c->line(x, y, x + s * ux + uy * 0.4, y + s * uy - ux * 0.4, kDimension);
    }
}

}  // namespace

bobines::bobines(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("bobines"), QStringLiteral("Reels"), shell::FormFlag::None, parent)
{
    Picture2 = new CalcPanel(QStringLiteral("Picture2"), QStringLiteral("Capacité de Bobine"));
    const auto& rule = reelRules();
    de = Picture2->addInput("de", "D = Diamètre Extérieur", "cm", "8", rule[0]);
    di = Picture2->addInput("di", "d = Diamètre intérieur", "cm", "3", rule[1]);
    // The bore stays inside D: thousands of centimetres wind nothing on the opening reel.
    platform::declarationOf(di)->noAnswerAt(platform::Edge::Grouped);
    l = Picture2->addInput("l", "l = Largeur", "cm", "5", rule[2]);
    dt = Picture2->addInput("dt", "Diamètre Fil", "mm", "0.4", rule[3]);
    // Nothing wanted winds nothing.
    ls = Picture2->addInput("ls", "Longueur souhaitée", "m", "1000", rule[4]);
    // 100 m of the activation's wire fit on the reel, 1000 m fill it.
    platform::declarationOf(ls)->samples(QStringLiteral("100"), QStringLiteral("1000"));
    lm = Picture2->addRow("lm", "Longueur maxi", "m");
    nbsm = Picture2->addRow("nbsm", "Nb Spires", "");
    nbt = Picture2->addRow("nbt", "Nb Tours", "");
    nbtm = Picture2->addRow("nbtm", "Nb Tours maxi", "");
    lc = Picture2->addRow("lc", "Longueur chargée", "m");
    Command1 = new QPushButton(QStringLiteral("Ok"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Picture2->layOut(nullptr, Command1);
    // Ties the button to the five inputs, so it computes from exactly these boxes.
    platform::computedBy(Command1, {de, di, l, dt, ls});

    Picture1 = new platform::Canvas();
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColour(0xFFFFFF);
    Picture1->setFixedSize(420, 420);
    // Stored in the order D, d, l. traceBobine relies on this order when it takes them back by
    // index.
    const char* const names[] = {"D", "d", "l"};
    for (int i = 0; i < 3; ++i) {
        auto* lb = new QLabel(QString::fromLatin1(names[i]), Picture1);
        lb->setObjectName(QStringLiteral("Label1"));
        lb->setProperty("index", i);
        lb->adjustSize();
        Label1[static_cast<std::size_t>(i)] = lb;
    }

    auto* main = new QHBoxLayout(this);
    main->addWidget(Picture2);
    main->addWidget(Picture1, 0, Qt::AlignTop);
    connect(Command1, &QPushButton::clicked, this, &bobines::compute);

    // The design's figure until the first computation.
    traceBobine(0.08, 0.05, 0.03);
}

void bobines::onActivated()
{
    // Every activation starts again from the same reel: the one wound from the inputs before
    // goes with its figures, and the figure shows the reel of the inputs set here.
    de->setText(QStringLiteral("8"));
    di->setText(QStringLiteral("3"));
    l->setText(QStringLiteral("5"));
    dt->setText(QStringLiteral("1"));
    ls->setText(QStringLiteral("1000"));
    // Clears the results, since they belonged to the previous inputs.
    platform::clearAnswers({nbsm, nbtm, lm, lc, nbt});
    traceBobine(0.08, 0.05, 0.03);
}

ReelLayout bobines::traceBobine(double D, double w, double d)
{
    // Cleared before the validity check, so an invalid layout leaves an empty picture rather than
    // the old reel.
    Picture1->cls();
    const ReelLayout g = reelLayout(Picture1->scaleWidth(), Picture1->scaleHeight(), D, w, d);
    if (!g.valid)
        return g;
    std::vector<platform::LineElement> lines(5);
    // The two heavy black flanges. Only entries 2 to 4 are dimension lines, which is why the head
    // loop starts at index 2.
    lines[0] = {g.x0, g.y0, g.x0, g.y1, 0, platform::LineStyle::Solid, 3};
    lines[1] = {g.x1, g.y0, g.x1, g.y1, 0, platform::LineStyle::Solid, 3};
    lines[2] = {g.dimD, g.y0, g.dimD, g.y1, kDimension};
    lines[3] = {g.dimd, g.drumTop, g.dimd, g.drumBottom, kDimension};
    lines[4] = {g.x0, g.dimlY, g.x1, g.dimlY, kDimension};
    Picture1->setLineElements(lines);
    for (std::size_t i = 2; i < lines.size(); ++i)
        dimensionHeads(Picture1, lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2);
    platform::ShapeElement drum;
    drum.left = g.drumLeft;
    drum.top = g.drumTop;
    drum.width = g.drumWidth;
    drum.height = g.drumBottom - g.drumTop;
    drum.fillStyle = platform::FillStyle::UpwardDiagonal;
    Picture1->setShapeElements({drum});

    const auto px = [](double twips) { return platform::twipsToPixels(twips); };
    QLabel* D_ = Label1[0];
    QLabel* d_ = Label1[1];
    QLabel* l_ = Label1[2];
    // The layout is in twips while widget positions are in pixels, so each place is converted. D
    // sits left of its line, d sits right of its line, and l is centred under the width line.
    const int labelTop = px((g.y0 + g.y1) / 2) - D_->height() / 2;
    D_->move(px(g.dimD) - D_->width() - 4, labelTop);
    d_->move(px(g.dimd) + 4, labelTop);
    l_->move(px(Picture1->scaleWidth() / 2) - l_->width() / 2, px(g.dimlY) + 2);
    return g;
}

void bobines::compute()
{
    // A refused input draws no reel and winds nothing.
    const auto read = inputTexts<5>({de, di, l, dt, ls});
    // A refused input still reaches reelSize, as a default ReelInputs.
    const ReelInputs in = read ? ReelInputs{(*read)[0], (*read)[1], (*read)[2], (*read)[3], (*read)[4]} : ReelInputs{};
    const auto z = reelSize(in);
    if (!z) {
        Picture1->cls();
        platform::clearAnswers({nbsm, nbtm, lm, lc, nbt});
        return;
    }
    // The layout returned here is what windReel places the turns on, so drawing must come before
    // winding.
    const ReelLayout g = traceBobine(z->D, z->w, z->d);
    const auto wound = windReel(in, g);
    // The reel stays drawn, but no results are shown.
    if (!wound) {
        platform::clearAnswers({nbsm, nbtm, lm, lc, nbt});
        return;
    }
    const ReelResult& r = *wound;
    nbsm->setText(QString::number(r.turnsPerLayer));
    nbtm->setText(QString::number(r.layers));
    lm->setText(platform::fmt(r.maxLength, true));
    // A full reel loads its maximum length; otherwise the wanted length is shown.
    lc->setText(r.full ? lm->text() : platform::fmt(z->L));
    for (const WireCircle& c : r.circles)
        Picture1->circle(c.x, c.y, r.circleDiameter / 2, kRed);
    nbt->setText(QString::number(r.layerReached));
}

}  // namespace physics
