// Every caption, label, button text, list and combo entry of the main window's pages and of
// every registered window fits its control, in each of the eleven languages: drawn whole, at a
// readable size, a blank inside its button's frame and clear of every other control; and no
// star of the main window's night skin stands under a text.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QToolButton>

#include "platform/ui/font_family_box.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "whole_program.h"

namespace {

using wholeprogram::WholeProgram;

QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Lists whose rows are whole lines of a file: they scroll sideways, and the row picked is
// shown whole in the boxes above them.
bool scrollsSideways(const QWidget* root, const QListWidget* list)
{
    return root->objectName() == QLatin1String("ztrad") &&
           (list->objectName() == QLatin1String("l1") || list->objectName() == QLatin1String("l2"));
}

// Where a label, check box or option button lays out its text, in its own coordinates, and the
// room it gives it; a null text when it shows none. `ink` adds, for a single line, the glyphs
// that reach past their advance (a "J" to the left).
struct TextPlace {
    QRect text;
    QRect room;
    QRect ink;
};

TextPlace textPlace(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    QRect r;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty())
            return {};
        QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        int indent = l->indent();
        if (indent < 0 && l->frameWidth() > 0)
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
            if (a & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (a & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (a & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (a & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap())
                doc.setTextWidth(room.width());
            const QSize size(static_cast<int>(std::ceil(doc.idealWidth())), static_cast<int>(std::ceil(doc.size().height())));
            r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, room);
        } else {
            const QString text = l->buddy() ? plain(l->text()) : l->text();
            r = fm.boundingRect(room, static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), text);
            if (!l->wordWrap() && !text.contains(QLatin1Char('\n'))) {
                QRect ink = fm.tightBoundingRect(text).translated(r.left(), 0);
                ink.setTop(r.top());
                ink.setBottom(r.bottom());
                return {r, room, r | ink};
            }
        }
        return {r, room, r};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* b = static_cast<const QAbstractButton*>(w);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = plain(b->text());
        const bool box = qobject_cast<const QCheckBox*>(w) != nullptr;
        const QRect contents = b->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
        const QRect mark = b->style()->subElementRect(box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
        r = mark;
        if (!opt.text.isEmpty()) {
            const int lines = static_cast<int>(opt.text.count(QLatin1Char('\n'))) + 1;
            const int h = fm.height() + (lines - 1) * fm.lineSpacing();
            r |= QRect(contents.left(), contents.center().y() - h / 2, widest(fm, opt.text) + 2, h);
        }
        return {r, b->rect(), r};
    }
    return {};
}

// Where a control draws its text, in its parent's coordinates; null when it draws none or
// draws over its whole rectangle (a button's caption stays on its face).
QRect textExtent(const QWidget* w)
{
    const TextPlace place = textPlace(w);
    if (place.text.isNull())
        return {};
    return (place.text & place.room).translated(w->pos());
}

// Texts wider than the room their control gives them, as "control: text" lines.
QStringList cutTexts(const QWidget* root)
{
    QStringList cut;
    const auto check = [&cut](const QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            cut << QStringLiteral("%1 \"%2\": %3 px wide, room for %4")
                       .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                            text)
                       .arg(need)
                       .arg(room);
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(root) || w->width() <= 0)
            continue;
        const QFontMetrics fm(w->font());
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // The text as laid out stays inside the label, a wrapped line too, and a wrapped text
            // in the label's height; the glyphs' ink may reach one pixel further (the edge of
            // a letter's smoothing), no more.
            const TextPlace place = textPlace(l);
            if (place.text.isNull())
                continue;
            const auto past = [&place](const QRect& r) { return std::max({0, place.room.left() - r.left(), r.right() - place.room.right()}); };
            check(w, l->text(), place.room.width() + std::max(past(place.text), past(place.ink) - 1), place.room.width());
            if (l->wordWrap())
                check(w, l->text() + " (height)", place.text.height(), place.room.height());
            else if (!l->text().contains(QLatin1Char('\n')) && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text())) {
                // A single line's glyphs, accents on capitals included ("É"), stay inside the label
                // from top to bottom: a row cut off takes the whole accent of a small capital.
                const QRect ink = fm.tightBoundingRect(l->text()).translated(0, place.text.top() + fm.ascent());
                const int over = std::max({0, -ink.top(), ink.bottom() - (l->height() - 1)});
                check(w, l->text() + " (height)", l->height() + over, l->height());
            }
        } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            const QString text = plain(b->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = text;
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            check(w, text, widest(fm, text) + icon, room);
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            const auto* b = static_cast<const QAbstractButton*>(w);
            const QString text = plain(b->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = text;
            const auto element = qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            check(w, text, widest(fm, text), b->style()->subElementRect(element, &opt, b).width());
        } else if (const auto* t = qobject_cast<const QToolButton*>(w)) {
            if (t->toolButtonStyle() == Qt::ToolButtonIconOnly || t->text().isEmpty() || !t->icon().isNull())
                continue;
            check(w, plain(t->text()), widest(fm, plain(t->text())), t->width() - 6);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (!g->title().isEmpty())
                check(w, g->title(), widest(fm, plain(g->title())), g->width() - 12);
        } else if (auto* fonts = qobject_cast<platform::FontFamilyBox*>(const_cast<QWidget*>(w))) {
            // The system's families: each fits the open list, the chosen one the closed box or
            // the tooltip.
            fonts->showPopup();
            const QAbstractItemView* view = fonts->view();
            const QFontMetrics vfm(view->font());
            for (int i = 0; i < fonts->count(); ++i)
                check(w, fonts->itemText(i) + " (open list)", vfm.horizontalAdvance(fonts->itemText(i)),
                      view->viewport()->width() - 4);
            fonts->hidePopup();
            if (fonts->toolTip() != fonts->currentText())
                check(w, fonts->currentText(), fm.horizontalAdvance(fonts->currentText()), fonts->textRoom());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            const int room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() - 2;
            for (int i = 0; i < c->count(); ++i)
                check(w, c->itemText(i), fm.horizontalAdvance(c->itemText(i)), room);
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            if (scrollsSideways(root, list))
                continue;
            const int room = list->viewport()->width() - 4;
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem* item = list->item(i);
                const QFontMetrics ifm(item->data(Qt::FontRole).isValid() ? item->font() : list->font());
                if (!list->wordWrap()) {
                    check(w, item->text(), ifm.horizontalAdvance(item->text()), room);
                    continue;
                }
                // Wrapped entries: every line fits, and the entry is tall enough for its lines.
                const QRect lines = ifm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, item->text());
                check(w, item->text(), lines.width(), room);
                check(w, item->text() + " (height)", lines.height(), list->visualItemRect(item).height());
            }
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            // Results the program writes into read-only boxes; what a user types may scroll.
            if (!e->isReadOnly() || e->text().isEmpty())
                continue;
            const QMargins m = e->textMargins();
            const int frame = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            check(w, e->text(), fm.horizontalAdvance(e->text()), e->width() - frame - 4 - m.left() - m.right());
        }
    }
    return cut;
}

// Captions that touch the frame of their own button, as "control: text" lines: the glyphs of
// each line, centred as the style centres them, stand a blank inside the frame, as two
// captions stand apart (but for the half pixel that centring may leave on one side).
QStringList captionsOnTheirFrames(const QWidget* root)
{
    QStringList touching;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        const auto* tool = qobject_cast<const QToolButton*>(w);
        if (!b || w->isWindow() || !w->isVisibleTo(root) || (!qobject_cast<const QPushButton*>(w) && !tool))
            continue;
        const QString text = plain(b->text());
        if (text.isEmpty() || (tool && (tool->autoRaise() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly || !tool->icon().isNull())))
            continue;
        const QFontMetrics fm(w->font());
        QRect contents = w->rect();
        int icon = 0;
        if (!tool) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = text;
            contents = w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, w);
            icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        }
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        const int blank = fm.horizontalAdvance(QLatin1Char(' '));
        double nearest = w->width();
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const int advance = fm.horizontalAdvance(line);
            const QRect ink = fm.tightBoundingRect(line);
            // An icon and the caption are centred together, the icon first.
            const double left = contents.left() + (contents.width() - advance - icon) / 2.0 + icon;
            nearest = std::min({nearest, left + ink.left() - frame, w->width() - frame - (left + ink.right() + 1)});
        }
        if (nearest < blank - 0.5)
            touching << QStringLiteral("%1 \"%2\": %3 px from its frame, a blank is %4")
                            .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(), text)
                            .arg(nearest)
                            .arg(blank);
    }
    return touching;
}

// A control's place under `root`: class, name, array index and rank among like siblings at each
// level, the same in every language.
QString controlPath(const QWidget* w, const QWidget* root)
{
    QStringList levels;
    for (const QWidget* c = w; c && c != root; c = c->parentWidget()) {
        int rank = 0;
        if (const QWidget* p = c->parentWidget())
            for (const QObject* o : p->children()) {
                if (o == c)
                    break;
                if (o->metaObject() == c->metaObject() && o->objectName() == c->objectName())
                    ++rank;
            }
        levels.prepend(QStringLiteral("%1:%2(%3)#%4")
                           .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName(),
                                c->property("index").toString())
                           .arg(rank));
    }
    return levels.join(QLatin1Char('/'));
}

// What a control shows as text, "" for none.
QString shownText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* t = qobject_cast<const QToolButton*>(w))
        return t->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : plain(t->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return plain(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return plain(g->title());
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

// The size a control's text is drawn at, in points.
double pointsOf(const QWidget* w)
{
    const QFont& f = w->font();
    return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / w->logicalDpiY();
}

// The text size of every control that shows a text, by its place under `root`.
QHash<QString, double> textSizes(const QWidget* root)
{
    QHash<QString, double> sizes;
    for (const QWidget* w : root->findChildren<QWidget*>())
        if (!w->isWindow() && !shownText(w).isEmpty())
            sizes.insert(controlPath(w, root), pointsOf(w));
    return sizes;
}

// Texts drawn smaller than in French and under 7 points or under 85 % of the same control's
// French size, as "control: text" lines. (A text as large as in French was not made smaller
// for its translation: the periodic table's small numbers are the same in every language.)
QStringList smallTexts(const QWidget* root, const QHash<QString, double>& french)
{
    QStringList small;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const QString text = shownText(w);
        if (w->isWindow() || !w->isVisibleTo(root) || text.isEmpty())
            continue;
        const double points = pointsOf(w);
        const double inFrench = french.value(controlPath(w, root), points);
        const double floor = std::max(7.0, 0.85 * inFrench);
        if (points < inFrench - 1e-6 && points < floor - 1e-6)
            small << QStringLiteral("%1 \"%2\": %3 pt, French %4 pt")
                         .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                              text)
                         .arg(points)
                         .arg(inFrench);
    }
    return small;
}

// Controls a user reads or works (rules and pictures drawn past the edge are not).
bool isControl(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// Controls the window's edge cuts, as "control: rectangle" lines; what scrolls inside a scroll
// area is left to it.
QStringList controlsOutside(const QWidget* window)
{
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || !isControl(w))
            continue;
        bool scrolled = false;
        for (const QWidget* p = w->parentWidget(); p && p != window && !scrolled; p = p->parentWidget())
            scrolled = qobject_cast<const QAbstractScrollArea*>(p) != nullptr;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!scrolled && !window->rect().contains(r))
            out << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
    }
    return out;
}

// A caption the program translates, not data shown in a control (see translate_form).
bool isCaption(const QWidget* w)
{
    return w->property("tag").toString() != QLatin1String("non") && !w->property("notrad").toBool();
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control's rectangle in `root`'s coordinates.
QRect rectIn(const QWidget* w, const QWidget* root)
{
    return {w->mapTo(root, QPoint(0, 0)), w->size()};
}

// Texts that run into another control of the window, whatever panel holds either, as
// "control: text" lines. A text's drawn extent (what the panels holding it show of it) must
// stand clear of another control's face (a label's or check box's text, any other control's
// rectangle) by more than a pixel, and two texts must stand farther apart than a blank, or they
// read as one. A control laid on another on purpose (a caption on a picture or list) is not
// next to the one beneath it.
QStringList crowdedTexts(const QWidget* root)
{
    QStringList crowded;
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    struct Shown {
        const QWidget* w;
        QRect rect;  // in root's coordinates
        QRect text;  // null when it draws no text of its own
    };
    QList<Shown> controls;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(root) || !isControl(w))
            continue;
        QRect shown = rectIn(w, root) & root->rect();
        for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            shown &= rectIn(p, root);
        if (shown.isEmpty())
            continue;
        QRect text = textExtent(w);
        if (!text.isNull())
            text = text.translated(rectIn(w->parentWidget(), root).topLeft()) & shown;
        controls.append({w, shown, text});
    }
    for (const Shown& t : controls) {
        if (t.text.isEmpty())
            continue;
        const int blank = QFontMetrics(t.w->font()).horizontalAdvance(QLatin1Char(' '));
        for (const Shown& s : controls) {
            if (s.w == t.w || s.w->isAncestorOf(t.w) || t.w->isAncestorOf(s.w) || rectIn(s.w, root).contains(rectIn(t.w, root)))
                continue;
            const QRect face = s.text.isNull() ? s.rect : s.text;
            // Captions read as words; the symbols of a board of data cells only must not overlap.
            const bool words = !s.text.isNull() && isCaption(t.w) && isCaption(s.w);
            const int gap = words ? blank + 1 : s.text.isNull() ? 2 : 1;
            if (!face.isEmpty() && t.text.adjusted(-gap, 0, gap, 0).intersects(face))
                crowded << QStringLiteral("%1 \"%2\" against %3 \"%4\"%7 (%5 and %6)")
                               .arg(name(t.w), shownText(t.w), name(s.w), shownText(s.w), rectText(t.text), rectText(face),
                                    s.w->parentWidget() == t.w->parentWidget() ? QString() : QStringLiteral(" of another panel"));
        }
    }
    return crowded;
}

// Texts of the main window that stand on a point of light of its skin, as "control: text"
// lines. The texts are hidden and the window grabbed: under no text, nor within a blank of it
// (where a dot reads as part of it), is there a point of light: a pixel of the ground brighter
// than the ground all round it two pixels away (a line, such as a panel's rim, runs on through
// that ring). A star of the texts' own pale colour breaks the letter it touches.
QStringList textsOnStars(QWidget* main)
{
    QList<QWidget*> texts;
    for (QWidget* w : main->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(main) && !textExtent(w).isEmpty())
            texts << w;
    for (QWidget* w : texts)
        w->hide();
    const QImage shot = main->grab().toImage();
    for (QWidget* w : texts)
        w->show();
    // The ground is what no other control covers.
    QList<QRect> others;
    for (const QWidget* w : main->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(main) && isControl(w) && !texts.contains(w))
            others << rectIn(w, main);
    const auto onGround = [&others](int x, int y) {
        return std::none_of(others.begin(), others.end(), [x, y](const QRect& r) { return r.contains(x, y); });
    };
    const auto grey = [&shot](int x, int y) { return qGray(shot.pixel(x, y)); };
    const auto isPointOfLight = [&](int x, int y) {
        if (!onGround(x, y))
            return false;
        const int g = grey(x, y);
        int ground = 0;
        for (int d = -2; d <= 2; ++d)
            for (const auto& [rx, ry] : {std::pair{x + d, y - 2}, std::pair{x + d, y + 2}, std::pair{x - 2, y + d}, std::pair{x + 2, y + d}}) {
                if (!onGround(rx, ry))
                    continue;
                if (g - grey(rx, ry) < 20)
                    return false;
                ++ground;
            }
        return ground >= 8;
    };
    const auto firstPointOfLight = [&isPointOfLight](const QRect& area) -> std::optional<QPoint> {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (isPointOfLight(x, y))
                    return QPoint(x, y);
        return std::nullopt;
    };
    QStringList starred;
    for (const QWidget* w : texts) {
        // The text and the blank that keeps it apart on either side.
        const int blank = QFontMetrics(w->font()).horizontalAdvance(QLatin1Char(' '));
        QRect ground = textExtent(w).translated(rectIn(w->parentWidget(), main).topLeft()).adjusted(-blank, 0, blank, 0);
        ground &= main->rect().adjusted(2, 2, -2, -2);
        for (const QWidget* p = w->parentWidget(); p && p != main; p = p->parentWidget())
            ground &= rectIn(p, main);
        if (const auto star = firstPointOfLight(ground))
            starred << QStringLiteral("%1 \"%2\": a point of light at %3,%4")
                           .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                                shownText(w))
                           .arg(star->x())
                           .arg(star->y());
    }
    return starred;
}

// The font lists also hold a family far longer than their boxes, as some systems have.
class TextsFit : public WholeProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        platform::setFontFamilySource([] {
            return QFontDatabase::families() << QStringLiteral("Nimbus Sans Narrow Extra Condensed Oblique [urw]");
        });
    }
    void TearDown() override
    {
        platform::setFontFamilySource({});
        WholeProgram::TearDown();
    }

    // The text sizes of the expanded main window in French; the program is closed again.
    QHash<QString, double> frenchMainWindow()
    {
        shell::Calculator* french = start(0);
        french->switch_size();
        const QHash<QString, double> sizes = textSizes(french);
        french->close();
        delete french;
        return sizes;
    }

    // Each page of the main window in turn (the four top pages, then both launcher pages):
    // `check` returns the faults of the page shown.
    static void eachPage(shell::Calculator* main, const std::function<QStringList()>& check)
    {
        const auto expect = [&check](const char* what, int n) {
            SCOPED_TRACE(::testing::Message() << what << " " << n);
            const QStringList faults = check();
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        };
        for (int top = 0; top < 4; ++top) {
            main->show_top_page(top);
            expect("top page", top);
        }
        // Both launcher pages of the third top page: games and professional tools.
        for (int launcher : {28, 31}) {
            main->choose_launcher_page(launcher);
            expect("launcher page", launcher);
        }
    }
};

// The main window expanded, each top page in turn, after a route and a postcode search
// have filled their result lists.
TEST_P(TextsFit, MainWindowPages)
{
    shell::Calculator* main = start(GetParam());
    main->switch_size();
    // Paris to Sydney, and the postcodes starting with 69.
    const std::pair<const char*, const char*> typed[] = {
        {"ad1", "48"}, {"am1", "51"}, {"as1", "24"}, {"bd1", "2"},  {"bm1", "21"}, {"bs1", "3"},
        {"ad2", "-33"}, {"am2", "52"}, {"as2", "4"}, {"bd2", "151"}, {"bm2", "12"}, {"bs2", "36"}, {"cp", "69"}};
    for (const auto& [name, text] : typed) {
        auto* box = main->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name;
        box->setText(text);
    }
    main->findChild<QPushButton*>("Command64")->click();
    // The lists filled only when they drop down.
    for (QComboBox* c : main->findChildren<QComboBox*>())
        if (c->metaObject()->indexOfSignal("droppingDown()") >= 0)
            QMetaObject::invokeMethod(c, "droppingDown");
    ASSERT_GT(main->findChild<QComboBox*>("ele2")->count(), 0);
    ASSERT_GT(main->findChild<QListWidget*>("cpv")->count(), 0);
    ASSERT_GT(main->findChild<QComboBox*>("orth")->count(), 0);
    eachPage(main, [main] { return cutTexts(main) + captionsOnTheirFrames(main); });
    // The compact window's title is not shortened by the window frame (about 100 px of
    // buttons and margins beside it).
    main->switch_size();
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    EXPECT_LE(QFontMetrics(titleFont).horizontalAdvance(main->windowTitle()), main->width() - 100)
        << main->windowTitle().toStdString();
}

// The expanded main window holds all its controls, the launcher's last row too, on every
// top page.
TEST_P(TextsFit, MainWindowHoldsItsControls)
{
    shell::Calculator* main = start(GetParam());
    main->switch_size();
    QApplication::processEvents();
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        SCOPED_TRACE(::testing::Message() << "top page " << top);
        const QStringList out = controlsOutside(main);
        EXPECT_TRUE(out.isEmpty()) << out.join(QLatin1Char('\n')).toStdString();
    }
}

// The pages' texts are drawn at a readable size, never under 7 points nor under 85 % of their
// size in French, none runs into another control, and none stands on a star of the night skin.
TEST_P(TextsFit, MainWindowTextsReadable)
{
    const QHash<QString, double> french = frenchMainWindow();
    ASSERT_FALSE(french.isEmpty());
    shell::Calculator* main = start(GetParam());
    main->switch_size();
    QApplication::processEvents();
    // The night skin, whose stars share the texts' colour.
    main->apply_skin(2);
    eachPage(main, [main, &french] { return smallTexts(main, french) + crowdedTexts(main) + textsOnStars(main); });
}

// Every window the launcher and the shell can open, as it first shows.
TEST_P(TextsFit, EveryRegisteredWindow)
{
    start(GetParam());
    const QStringList names = shell::registered_windows();
    ASSERT_GT(names.size(), 60);
    const int language = GetParam();
    // A window shown and laid out as a user first sees it.
    const auto open = [](const QString& name) {
        QPointer<shell::ToolWindow> w = shell::show_window(name);
        QApplication::processEvents();
        // A top-level window takes the size its layout asks for when the display server says
        // so, which a loaded machine may delay.
        // (Measured anyway when it never comes: the test then says what is cut.)
        (void)QTest::qWaitFor(
            [&w] { return !w || (w->width() >= w->minimumWidth() && w->height() >= w->minimumHeight()); }, 10000);
        return w;
    };
    const auto close = [](QPointer<shell::ToolWindow>& w) {
        if (w)
            w->close();
        QApplication::processEvents();
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The sizes of the window's texts in French first.
        shell::set_langue(0);
        QPointer<shell::ToolWindow> w = open(name);
        ASSERT_FALSE(w.isNull());
        const QHash<QString, double> french = textSizes(w);
        close(w);
        shell::set_langue(language);
        w = open(name);
        ASSERT_FALSE(w.isNull());
        const QStringList cut = cutTexts(w) + captionsOnTheirFrames(w);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        const QStringList out = controlsOutside(w);
        EXPECT_TRUE(out.isEmpty()) << out.join(QLatin1Char('\n')).toStdString();
        // Drawn at a readable size (not under 7 points nor under 85 % of the French size) and
        // clear of the next control.
        const QStringList small = smallTexts(w, french);
        EXPECT_TRUE(small.isEmpty()) << small.join(QLatin1Char('\n')).toStdString();
        const QStringList crowded = crowdedTexts(w);
        EXPECT_TRUE(crowded.isEmpty()) << crowded.join(QLatin1Char('\n')).toStdString();
        close(w);
    }
}

// A black ground with one white point of light, as the night skin draws its stars.
class StarryGround : public QWidget {
public:
    StarryGround(QWidget* parent, QPoint star) : QWidget(parent), m_star(star) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.fillRect(QRect(m_star, QSize(1, 1)), Qt::white);
    }

private:
    QPoint m_star;
};

// The checks on small windows of their own: each case is built tight (the check names it) and
// with room (it does not), sized from the font so that any font gives the same cases.
TEST(TextsFitChecks, SeeTextsOutOfTheirRoom)
{
    struct Case {
        const char* what;
        std::function<QStringList(const QWidget*)> check;
        std::function<void(QWidget*, bool roomy)> build;
    };
    const QFontMetrics fm(QApplication::font());
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    const Case cases[] = {
        {"a text wider than its own label", cutTexts,
         [&](QWidget* window, bool roomy) {
             auto* l = new QLabel(QStringLiteral("Barycentre"), window);
             l->setGeometry(10, 10, fm.boundingRect(QRect(0, 0, 500, 50), 0, l->text()).width() + (roomy ? 2 : -1), 20);
         }},
        {"a wrapped word wider than its label", cutTexts,
         [&](QWidget* window, bool roomy) {
             auto* l = new QLabel(QStringLiteral("Zwaartekracht"), window);
             l->setWordWrap(true);
             l->setGeometry(10, 10, fm.horizontalAdvance(l->text()) + (roomy ? 4 : -6), 80);
         }},
        {"a caption touching its own frame", captionsOnTheirFrames,
         [&](QWidget* window, bool roomy) {
             auto* b = new QPushButton(QStringLiteral("Utomjordingar"), window);
             b->setGeometry(10, 10, fm.horizontalAdvance(b->text()) + (roomy ? 2 * blank + 8 : 6), 30);
         }},
        {"a text touching a control of another panel", crowdedTexts,
         [&](QWidget* window, bool roomy) {
             auto* left = new QWidget(window);
             auto* right = new QWidget(window);
             auto* l = new QLabel(QStringLiteral("Nøjagtighed:"), left);
             const int textW = fm.boundingRect(QRect(0, 0, 500, 50), 0, l->text()).width();
             left->setGeometry(0, 0, 10 + textW, 40);
             l->setGeometry(10, 10, textW, 20);
             right->setGeometry(left->width() + (roomy ? 4 : 0), 0, 100, 40);
             new QLineEdit(right);
         }},
        {"a text on a point of light", [](const QWidget* w) { return textsOnStars(const_cast<QWidget*>(w)); },
         [&](QWidget* window, bool roomy) {
             // The star under the middle of the text, or well below it.
             const QString text = QStringLiteral("Sternbild");
             const int textW = fm.boundingRect(QRect(0, 0, 500, 50), 0, text).width();
             (new StarryGround(window, QPoint(10 + textW / 2, roomy ? 90 : 20)))->setGeometry(window->rect());
             (new QLabel(text, window))->setGeometry(10, 10, textW + 2, 20);
         }},
    };
    for (const Case& c : cases)
        for (const bool roomy : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.what << (roomy ? ", with room" : ", tight"));
            QWidget window;
            window.resize(400, 120);
            c.build(&window, roomy);
            const QStringList faults = c.check(&window);
            EXPECT_EQ(faults.isEmpty(), roomy) << faults.join(QLatin1Char('\n')).toStdString();
        }
}

std::string languageName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const kNames[] = {"French", "English", "German", "Spanish", "Italian", "Portuguese",
                                         "Dutch", "Polish", "Swedish", "Danish", "Norwegian"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFit, ::testing::Range(0, 11), languageName);

}  // namespace
