/*
 * Builds the calculator panels and paints their pictures. A CalcPanel is a vertical column holding
 * a bold heading and a three-column grid of caption, box and unit. Rows go into the grid through
 * addRow for results or addInput for declared inputs, and both call newRow. layOut then puts the
 * grid, an optional picture and an optional Ok button into the column. captionOf and unitOf find a
 * box's grid row and return the labels in columns 0 and 2. SketchView paints a Sketch scaled to
 * its widget, either centred with its proportions kept or stretched on each axis.
 */
#include "physics/ui/calc_panel.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_helpers.h"

namespace physics {

CalcPanel::CalcPanel(const QString& name, const QString& heading, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    m_column = new QVBoxLayout(this);
    m_heading = new QLabel(heading);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_column->addWidget(m_heading);
    // An empty heading only hides its label; the label stays first in the column.
    m_heading->setVisible(!heading.isEmpty());
    // The grid has no parent here and joins the column only in layOut. Column 0 takes the spare
    // width, and column 2 keeps at least 50 px for the units.
    m_rows = new QGridLayout();
    m_rows->setColumnStretch(0, 1);
    m_rows->setColumnMinimumWidth(2, 50);
}

void CalcPanel::layOut(QWidget* picture, QPushButton* ok)
{
    // Below the heading this appends the grid with the picture at stretch 1 on its right, then the
    // right-aligned Ok row, then a stretch that pushes all of it to the top of a taller panel.
    auto* body = new QHBoxLayout();
    body->addLayout(m_rows);
    if (picture)
        body->addWidget(picture, 1);
    m_column->addLayout(body);
    if (ok) {
        auto* okRow = new QHBoxLayout();
        okRow->addStretch();
        okRow->addWidget(ok);
        m_column->addLayout(okRow);
    }
    m_column->addStretch();
}

QLineEdit* CalcPanel::newRow(const char* name, const char* caption, const char* unit, const char* value, int index)
{
    // rowCount gives the next free grid row, so rows appear in the order they are added. Captions,
    // units and values are read as UTF-8, and the object name as Latin-1.
    const int row = m_rows->rowCount();
    auto* c = new QLabel(QString::fromUtf8(caption));
    auto* b = new QLineEdit(QString::fromUtf8(value));
    b->setObjectName(QString::fromLatin1(name));
    // The "index" property is set only when index is not negative. It tells apart boxes that share
    // a name, as dyna's seven "e" boxes do.
    if (index >= 0)
        b->setProperty("index", index);
    b->setFixedWidth(150);
    auto* u = new QLabel(QString::fromUtf8(unit));
    // The buddy link lets a mnemonic in the caption move focus to the box.
    c->setBuddy(b);
    m_rows->addWidget(c, row, 0);
    m_rows->addWidget(b, row, 1);
    m_rows->addWidget(u, row, 2);
    return b;
}

QLineEdit* CalcPanel::addRow(const char* name, const char* caption, const char* unit, const char* value, int index)
{
    QLineEdit* b = newRow(name, caption, unit, value, index);
    platform::declareAnswerBoxes({b});
    return b;
}

QLineEdit* CalcPanel::addInput(const char* name, const char* caption, const char* unit, const char* value,
                               const platform::InputRule& rule, int index)
{
    QLineEdit* b = newRow(name, caption, unit, value, index);
    platform::declareInput(b, rule);
    return b;
}

QLabel* CalcPanel::captionOf(const QLineEdit* box) const
{
    // This finds the box's item in the grid and reads its row, then returns the widget in column 0
    // of that row as a QLabel. It returns null for a box that is not in this grid.
    const int i = m_rows->indexOf(box);
    if (i < 0)
        return nullptr;
    int row = 0, col = 0, rs = 0, cs = 0;
    m_rows->getItemPosition(i, &row, &col, &rs, &cs);
    return qobject_cast<QLabel*>(m_rows->itemAtPosition(row, 0)->widget());
}

QLabel* CalcPanel::unitOf(const QLineEdit* box) const
{
    const int i = m_rows->indexOf(box);
    if (i < 0)
        return nullptr;
    int row = 0, col = 0, rs = 0, cs = 0;
    m_rows->getItemPosition(i, &row, &col, &rs, &cs);
    return qobject_cast<QLabel*>(m_rows->itemAtPosition(row, 2)->widget());
}

SketchView::SketchView(Sketch sketch, QWidget* parent) : QWidget(parent), m_sketch(std::move(sketch))
{
    // The minimum is 10% over the sketch's own size: a 200×100 sketch asks for at least 220×110
    // pixels.
    setMinimumSize(static_cast<int>(m_sketch.width * 1.1), static_cast<int>(m_sketch.height * 1.1));
}

void SketchView::setStretch(bool on)
{
    m_stretch = on;
    // Stretching drops the minimum to 1×1, so the widget can be squeezed to any box it is given.
    setMinimumSize(1, 1);
    update();
}

QSize SketchView::sizeHint() const
{
    return {static_cast<int>(m_sketch.width), static_cast<int>(m_sketch.height)};
}

std::string text(const QLineEdit* box) { return box->text().toStdString(); }

void put(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

QPushButton* okButton(const char* name)
{
    auto* b = new QPushButton(QStringLiteral("Ok"));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

namespace {

QPointF toPoint(const SketchPoint& p) { return {p.x, p.y}; }

void arrowHead(QPainter& p, QPointF from, QPointF to, double size)
{
    // The head is a filled triangle with its tip at `to`. u is the unit direction and n its
    // normal, and the base corners sit `size` back along u and 0.45·size to either side. For
    // (0,0)→(10,0) with size 8, the corners are (2, 3.6) and (2, -3.6). A zero-length segment has
    // no direction, so nothing is drawn.
    const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (len == 0)
        return;
    const QPointF u((to.x() - from.x()) / len, (to.y() - from.y()) / len);
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * size + n * size * 0.45 << to - u * size - n * size * 0.45;
    p.save();
    // The brush takes the pen's colour and the pen is switched off, so the head is a solid shape;
    // restore() brings the pen back.
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
    p.restore();
}

}  // namespace

void SketchView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // kx and ky compare widget size with sketch size. Stretched, each axis scales on its own and k
    // is their geometric mean. Otherwise k is the smaller ratio and the drawing is centred: a
    // 300×100 widget and a 200×100 sketch give k = 1 and a shift of (50, 0).
    const double kx = width() / m_sketch.width, ky = height() / m_sketch.height;
    const double k = m_stretch ? std::sqrt(kx * ky) : std::min(kx, ky);
    if (m_stretch) {
        p.scale(kx, ky);
    } else {
        p.translate((width() - m_sketch.width * k) / 2, (height() - m_sketch.height * k) / 2);
        p.scale(k, k);
    }
    for (const SketchShape& sh : m_sketch.shapes) {
        // Dividing the width by k keeps lines the same thickness in pixels at any scale.
        QPen pen(platform::toQColor(sh.colour), sh.width / k);
        pen.setCapStyle(Qt::RoundCap);
        if (sh.dashed)
            pen.setStyle(Qt::DashDotLine);
        p.setPen(pen);
        QPolygonF pts;
        for (const SketchPoint& pt : sh.points)
            pts << toPoint(pt);
        const QBrush fill = sh.fill == kNoFill ? QBrush(Qt::NoBrush)
                                               : QBrush(platform::toQColor(static_cast<platform::VbColour>(sh.fill)));
        switch (sh.kind) {
        case SketchShape::Polyline:
            p.drawPolyline(pts);
            break;
        case SketchShape::Polygon: {
            p.setBrush(fill);
            p.drawPolygon(pts);
            if (sh.hatched) {
                QPainterPath clip;
                clip.addPolygon(pts);
                p.save();
                p.setClipPath(clip);
                p.setPen(QPen(platform::toQColor(0x404040), 0.8 / k));
                const QRectF r = pts.boundingRect();
                // Hatching is clipped to the polygon, with strokes every 6 sketch units rising one
                // box-height for each box-height across. The strokes start one height left of the
                // box so that its lower-left corner is covered too.
                for (double x = r.left() - r.height(); x < r.right(); x += 6)
                    p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
                p.restore();
            }
            // The brush is reset so a fill does not carry over to the next shape.
            p.setBrush(Qt::NoBrush);
            break;
        }
        case SketchShape::Ellipse:
            p.setBrush(fill);
            // The first two points are opposite corners of the ellipse's box; normalized() makes
            // their order irrelevant.
            p.drawEllipse(QRectF(pts[0], pts[1]).normalized());
            p.setBrush(Qt::NoBrush);
            break;
        case SketchShape::Arrow:
            p.drawPolyline(pts);
            if (pts.size() >= 2)
                arrowHead(p, pts[pts.size() - 2], pts.back(), 8);
            break;
        case SketchShape::Dimension:
            p.drawPolyline(pts);
            if (pts.size() >= 2) {
                // A dimension line gets a head at each end: one pointing back to the first point,
                // one at the last.
                arrowHead(p, pts[1], pts[0], 6);
                arrowHead(p, pts[pts.size() - 2], pts.back(), 6);
            }
            break;
        }
    }
    QFont f = font();
    // The font is divided by k to keep its screen size. k is floored at 0.5 and the size at 6 pt:
    // 9 pt at k = 3 gives 6 pt, and at k = 0.25 it gives 18 pt.
    f.setPointSizeF(std::max(6.0, f.pointSizeF() / std::max(k, 0.5)));
    f.setBold(true);
    p.setFont(f);
    for (const SketchText& t : m_sketch.texts) {
        p.setPen(platform::toQColor(t.colour));
        const QString text = QString::fromStdString(t.text);
        // Each text is centred in a 120×24 box around its anchor point.
        const QRectF box(t.at.x - 60, t.at.y - 12, 120, 24);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

}  // namespace physics
