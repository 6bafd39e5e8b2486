// Every caption, label, button text, list and combo entry of the main window's pages and of
// every registered window fits its control, in each of the eleven languages.
#include <algorithm>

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
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        SCOPED_TRACE(::testing::Message() << "top page " << top);
        const QStringList cut = cutTexts(main);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    }
    // Both launcher pages of the third top page: games and professional tools.
    for (int launcher : {28, 31}) {
        main->choose_launcher_page(launcher);
        SCOPED_TRACE(::testing::Message() << "launcher page " << launcher);
        const QStringList cut = cutTexts(main);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    }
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

// Every window the launcher and the shell can open, as it first shows.
TEST_P(TextsFit, EveryRegisteredWindow)
{
    start(GetParam());
    const QStringList names = shell::registered_windows();
    ASSERT_GT(names.size(), 60);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QPointer<shell::ToolWindow> w = shell::show_window(name);
        ASSERT_FALSE(w.isNull());
        QApplication::processEvents();
        // A top-level window takes the size its layout asks for when the display server says
        // so, which a loaded machine may delay.
        // (Measured anyway when it never comes: the test then says what is cut.)
        (void)QTest::qWaitFor(
            [&w] { return !w || (w->width() >= w->minimumWidth() && w->height() >= w->minimumHeight()); }, 10000);
        const QStringList cut = cutTexts(w);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        const QStringList out = controlsOutside(w);
        EXPECT_TRUE(out.isEmpty()) << out.join(QLatin1Char('\n')).toStdString();
        if (w)
            w->close();
        QApplication::processEvents();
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
