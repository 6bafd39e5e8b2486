#include "shell/ui/forms.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/tab_rows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/tool_window.h"

namespace shell {

namespace {

FormFlags flagsOf(const QWidget* w)
{
    if (const auto* t = qobject_cast<const ToolWindow*>(w))
        return t->formFlags();
    return FormFlag::None;
}

// Single-line text boxes that belong to the window (not the editors inside combo or spin boxes).
bool isTextBox(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return e && !e->objectName().isEmpty() && !e->objectName().startsWith(QLatin1String("qt_"));
}

void setBase(QWidget* w, int vbColour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, platform::toQColor(static_cast<platform::VbColour>(vbColour)));
    w->setPalette(p);
}

// Tab leaves a multi-line box; Ctrl+Tab types the tab character instead.
class TabPasser : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || !(key->modifiers() & Qt::ControlModifier))
            return false;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(watched); plain && !plain->isReadOnly())
            plain->insertPlainText(QStringLiteral("\t"));
        else if (auto* rich = qobject_cast<QTextEdit*>(watched); rich && !rich->isReadOnly())
            rich->insertPlainText(QStringLiteral("\t"));
        return true;
    }
};

bool takesTab(const QWidget* w, const QWidget* window)
{
    // Popups and child windows have their own order.
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != window)
        return false;
    // The scroll bars of a list or a text box are not stops of their own.
    if (qobject_cast<const QScrollBar*>(w))
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return false;
    return true;
}

}  // namespace

namespace {

// The children of `parent` in reading order, each followed by its own children: rows from
// top to bottom, each row from left to right. A row runs while the next child's middle is
// above the bottom of the row's first child.
void appendByPosition(QWidget* parent, const QWidget* window, std::vector<QWidget*>& order)
{
    std::vector<QWidget*> kids;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            kids.push_back(w);
    std::stable_sort(kids.begin(), kids.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (std::size_t i = 0; i < kids.size();) {
        std::size_t end = i + 1;
        while (end < kids.size() && kids[end]->geometry().center().y() < kids[i]->geometry().bottom())
            ++end;
        std::stable_sort(kids.begin() + static_cast<std::ptrdiff_t>(i), kids.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        i = end;
    }
    for (QWidget* w : kids) {
        if (takesTab(w, window))
            order.push_back(w);
        appendByPosition(w, window, order);
    }
}

}  // namespace

void order_tabs_by_position(QWidget* window)
{
    std::vector<QWidget*> order;
    appendByPosition(window, window, order);
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void pass_tab_on(QWidget* window)
{
    static TabPasser passer;
    for (QPlainTextEdit* e : window->findChildren<QPlainTextEdit*>()) {
        e->setTabChangesFocus(true);
        e->removeEventFilter(&passer);
        e->installEventFilter(&passer);
    }
    for (QTextEdit* e : window->findChildren<QTextEdit*>()) {
        e->setTabChangesFocus(true);
        e->removeEventFilter(&passer);
        e->installEventFilter(&passer);
    }
}

QSet<QString>& forms_open()
{
    static QSet<QString> open;
    return open;
}

QString control_key(const QWidget* control)
{
    const QVariant index = control->property("index");
    if (index.isValid())
        return QStringLiteral("%1(%2)").arg(control->objectName()).arg(index.toInt());
    return control->objectName();
}

void static_edge(QWidget* button)
{
    button->setProperty("static_edge", true);
}

namespace {

// A control showing data (values, names from files, colour codes) keeps its texts: it is tagged
// "non", or has the property "notrad" when its tag holds a value of its own.
bool keepsTexts(const QWidget* c)
{
    return c->property("tag").toString() == QLatin1String("non") || c->property("notrad").toBool();
}

// The tooltip of a control tagged "non" explains the control and is translated; one with the
// property "notrad" shows its value there too.
bool keepsToolTip(const QWidget* c) { return c->property("notrad").toBool(); }

// A caption as shown: "&" shortcuts taken out, "&&" a plain "&".
QString plainCaption(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The one rule of whether a caption fits: the room `text` needs in `font` on control `c`, the
// widest of its lines, and on a push button a blank on either side besides (its ink included),
// so that it stands clear of the frame.
int captionRoom(const QWidget* c, const QFont& font, const QString& text)
{
    const QString plain = plainCaption(text);
    if (qobject_cast<const QPushButton*>(c))
        return platform::centredCaptionRoom(font, plain);
    const QFontMetrics fm(font);
    int w = 0;
    for (const QString& line : plain.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// The width push button `b` gives its caption `text`: the style's contents, less its icon.
int buttonCaptionRoom(const QPushButton* b, const QString& text)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
    if (!b->icon().isNull())
        room -= b->iconSize().width() + 4;
    return room;
}

// Whether `layout` or one of the layouts nested in it holds `w`.
bool layoutHolds(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && layoutHolds(item->layout(), w)))
            return true;
    }
    return false;
}

// A translation longer than the French caption of a control placed by hand (no layout) is
// shown in a smaller font as a last resort, down to smallest_caption_points, rather than cut.
void shrinkToFit(QWidget* c, const QString& text)
{
    const QWidget* parent = c->parentWidget();
    if (text.isEmpty() || c->width() <= 0 || (parent && parent->layout() && layoutHolds(parent->layout(), c)))
        return;
    int room = 0;
    if (auto* l = qobject_cast<QLabel*>(c)) {
        if (l->wordWrap() || Qt::mightBeRichText(text) || l->textFormat() == Qt::RichText)
            return;
        room = l->contentsRect().width() - 2 * l->margin();
    }
    else if (auto* b = qobject_cast<QPushButton*>(c))
        room = buttonCaptionRoom(b, text);
    else
        return;
    QFont font = c->font();
    const double smallest = smallest_caption_points(font.pointSizeF());
    if (font.pointSizeF() <= 0 || captionRoom(c, font, text) <= room)
        return;
    while (font.pointSizeF() - 0.5 >= smallest && captionRoom(c, font, text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    c->setFont(font);
}

}  // namespace

double smallest_caption_points(double points) { return std::min(points, std::max(7.0, points * 0.85)); }

int caption_width(const QPushButton* b, const QString& french, int least)
{
    const QString shown = french.size() > 1 ? traduit(french, b->property("trad_ctx").toString()) : french;
    const int frame = b->width() - buttonCaptionRoom(b, shown);
    return std::max({least, captionRoom(b, b->font(), french) + frame, captionRoom(b, b->font(), shown) + frame});
}

int widen_button_row(const std::vector<QPushButton*>& row, const std::vector<QWidget*>& after, RowGrowth growth,
                     bool keepRight)
{
    std::vector<int> grow;
    for (const QPushButton* b : row)
        grow.push_back(caption_width(b, b->text(), b->width()) - b->width());
    if (growth == RowGrowth::AllAsTheWidest && !grow.empty())
        std::fill(grow.begin(), grow.end(), *std::max_element(grow.begin(), grow.end()));
    const int side = keepRight ? -1 : 1;
    int moved = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QRect r = row[i]->geometry().translated(side * moved, 0);
        row[i]->setGeometry(keepRight ? r.adjusted(-grow[i], 0, 0, 0) : r.adjusted(0, 0, grow[i], 0));
        moved += grow[i];
    }
    for (QWidget* w : after)
        w->move(w->x() + side * moved, w->y());
    return moved;
}

int widen_to_caption(QPushButton* b, bool keepRight)
{
    return widen_button_row({b}, {}, RowGrowth::EachToItsCaption, keepRight);
}

int widen_button_column(const std::vector<QPushButton*>& column, const std::vector<QWidget*>& alike)
{
    if (column.empty())
        return 0;
    int width = column.front()->width();
    for (const QPushButton* b : column)
        width = caption_width(b, b->text(), width);
    const int growth = width - column.front()->width();
    for (const std::vector<QWidget*>& widgets : {std::vector<QWidget*>(column.begin(), column.end()), alike})
        for (QWidget* w : widgets)
            w->resize(width, w->height());
    return growth;
}

void translate_form(QWidget* window)
{
    const auto tr = [](const QString& s, const QWidget* c) {
        return s.size() > 1 ? traduit(s, c->property("trad_ctx").toString()) : s;
    };
    if (!keepsTexts(window))
        window->setWindowTitle(tr(window->windowTitle(), window));
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* c : children) {
        if (!c->toolTip().isEmpty() && !keepsToolTip(c))
            c->setToolTip(tr(c->toolTip(), c));
        if (keepsTexts(c))
            continue;
        // The scroll buttons of a tab bar are Qt's own: Qt names them in the language.
        if (!c->accessibleName().isEmpty() && !qobject_cast<QTabBar*>(c->parentWidget()))
            c->setAccessibleName(tr(c->accessibleName(), c));
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            const QString before = b->text();
            b->setText(tr(before, c));
            // A button held to the width of its text keeps its margin around the translation.
            if (b->maximumWidth() < QWIDGETSIZE_MAX) {
                const QFontMetrics fm(b->font());
                const int grow = fm.horizontalAdvance(b->text()) - fm.horizontalAdvance(before);
                if (grow > 0)
                    b->setMaximumWidth(b->maximumWidth() + grow);
            }
            if (b->text() != before)
                shrinkToFit(b, b->text());
        }
        else if (auto* l = qobject_cast<QLabel*>(c)) {
            const QString before = l->text();
            l->setText(tr(before, c));
            if (l->text() != before) {
                shrinkToFit(l, l->text());
                platform::roomForAccents(l);
            }
        }
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            g->setTitle(tr(g->title(), c));
        else if (auto* tw = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < tw->count(); ++i)
                tw->setTabText(i, tr(tw->tabText(i), c));
        else if (auto* rows = qobject_cast<platform::TabRows*>(c))
            for (int i = 0; i < rows->count(); ++i)
                rows->setTabText(i, tr(rows->tabText(i), c));
        if (auto* cb = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i)
                cb->setItemText(i, tr(cb->itemText(i), c));
    }
    // Menu entries are captions too.
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->text().isEmpty())
            a->setText(tr(a->text(), window));
}

void prepare_form(QWidget* window)
{
    const QString name = window->objectName();
    const FormFlags flags = flagsOf(window);
    if (flags.testFlag(FormFlag::NoPrepare) || forms_open().contains(name))
        return;
    forms_open().insert(name);

    const int textColour = get_param_int("init", "sclrt", kDefaultTextColour);
    const int listColour = get_param_int("init", "sclrl", kDefaultListColour);

    const bool isMain = flags.testFlag(FormFlag::MainWindow);
    if (!isMain && !flags.testFlag(FormFlag::NoCentre)) {
        if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize size = window->frameGeometry().size().expandedTo(window->size());
            window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
        }
    }
    if (!isMain && !flags.testFlag(FormFlag::KeepBorder) && window->isWindow())
        window->setFixedSize(window->size());

    const auto children = window->findChildren<QWidget*>();
    for (QWidget* c : children) {
        if (isTextBox(c)) {
            auto* e = static_cast<QLineEdit*>(c);
            if (!flags.testFlag(FormFlag::NoRestore) && !c->property("norestore").toBool()) {
                // An array element without a key of its own takes the array's shared key.
                QString key = control_key(c);
                if (!params().find(name.toStdString(), key.toStdString()))
                    key = c->objectName();
                const QString stored = get_param(name, key);
                if (!stored.trimmed().isEmpty())
                    e->setText(stored);
            }
            if (e->hasFrame())
                setBase(e, textColour);
        } else if (qobject_cast<QAbstractButton*>(c) && c->inherits("QPushButton")) {
            static_edge(c);
        } else if (qobject_cast<QComboBox*>(c)) {
            setBase(c, listColour);
        }
    }

    if (!flags.testFlag(FormFlag::OwnTabOrder))
        order_tabs_by_position(window);
    pass_tab_on(window);

    set_window_langue(window);
    if (langue() != 0)
        translate_form(window);
    // Answers restored from the settings hold the words of the language they were written in.
    platform::rewriteWordedAnswers(window);
}

void save_form(QWidget* window)
{
    const QString name = window->objectName();
    if (!flagsOf(window).testFlag(FormFlag::NoSave)) {
        const auto children = window->findChildren<QWidget*>();
        for (QWidget* c : children)
            if (isTextBox(c) && !c->property("nosave").toBool())
                set_param(name, control_key(c), static_cast<QLineEdit*>(c)->text());
    }
    forms_open().remove(name);
}

}  // namespace shell
