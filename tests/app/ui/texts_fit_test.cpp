// Every caption, label, button text, list and combo entry of the main window's pages and of
// every registered window fits its control, in each of the eleven languages.
#include <algorithm>
#include <cmath>
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
            if (l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText)
                continue;
            const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap())
                check(w, l->text(), l->heightForWidth(l->width()), l->height());
            else
                check(w, l->text(), widest(fm, l->text()), room.width());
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

// Where a control draws its text, in its parent's coordinates; null when it draws none or
// draws over its whole rectangle (a button's caption stays on its face).
QRect textExtent(const QWidget* w)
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
        }
        r &= room;
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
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
        r &= b->rect();
    } else {
        return {};
    }
    return r.translated(w->pos());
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

// Texts that run into the next control of their parent, as "control: text" lines. A text's
// drawn extent must not overlap another control's face (a label's or check box's text, any
// other control's rectangle), and two texts must stand farther apart than a blank, or they read
// as one. A control laid on another on purpose (a caption on a picture or list) is not next to
// the one beneath it.
QStringList crowdedTexts(const QWidget* root)
{
    QStringList crowded;
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    QList<const QWidget*> parents{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(root))
            parents << w;
    for (const QWidget* parent : parents) {
        QList<const QWidget*> kids;
        for (const QObject* o : parent->children())
            if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(root) && isControl(w))
                kids << w;
        for (const QWidget* t : kids) {
            const QRect text = textExtent(t);
            if (text.isEmpty())
                continue;
            const int blank = QFontMetrics(t->font()).horizontalAdvance(QLatin1Char(' '));
            for (const QWidget* s : kids) {
                if (s == t || s->geometry().contains(t->geometry()))
                    continue;
                const QRect other = textExtent(s);
                const QRect face = other.isNull() ? s->geometry() : other;
                // Captions read as words; the symbols of a board of data cells only must not overlap.
                const int gap = !other.isNull() && isCaption(t) && isCaption(s) ? blank + 1 : 1;
                if (!face.isEmpty() && text.adjusted(-gap, 0, gap, 0).intersects(face))
                    crowded << QStringLiteral("%1 \"%2\" against %3 \"%4\" (%5 and %6)")
                                   .arg(name(t), shownText(t), name(s), shownText(s), rectText(text), rectText(face));
            }
        }
    }
    return crowded;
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
    eachPage(main, [main] { return cutTexts(main); });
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
// size in French, and none runs into the next control.
TEST_P(TextsFit, MainWindowTextsReadable)
{
    const QHash<QString, double> french = frenchMainWindow();
    ASSERT_FALSE(french.isEmpty());
    shell::Calculator* main = start(GetParam());
    main->switch_size();
    QApplication::processEvents();
    eachPage(main, [main, &french] { return smallTexts(main, french) + crowdedTexts(main); });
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
        const QStringList cut = cutTexts(w);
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

std::string languageName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const kNames[] = {"French", "English", "German", "Spanish", "Italian", "Portuguese",
                                         "Dutch", "Polish", "Swedish", "Danish", "Norwegian"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFit, ::testing::Range(0, 11), languageName);

}  // namespace
