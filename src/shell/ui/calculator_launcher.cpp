// The launcher of the main window: the buttons cjeux(0..71) on the education, games and
// professional pages, their colours, and what a click opens.
#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/launcher_table.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/forms.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

namespace shell {

namespace {

using platform::fromView;

// Makes a bold caption label named "lcjeux", scaling the label's own point size by `scale`. The
// education column titles use 1.0 and the page titles "Jeux" and "Pro" use 1.4.
QLabel* heading(QWidget* parent, const QString& text, const QRect& geometry, double scale)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName("lcjeux");
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    l->setGeometry(geometry);
    return l;
}

}  // namespace

// Builds the three launcher pages from launcher_buttons(), placing each button on the page its row
// names. Education buttons sit on a 116 × 27 pixel grid starting at (8, 23), so column 2, row 3
// lands at (240, 104). Games and pro buttons use a 97 × 39 grid starting at (8, 36), so column 1,
// row 2 lands at (105, 114).
void Calculator::buildLauncher()
{
    QWidget* education = page(4);
    QWidget* games = page(28);
    QWidget* pro = page(31);

    const auto headings = education_headings();
    for (std::size_t c = 0; c < headings.size(); ++c)
        heading(education, fromView(headings[c]), QRect(8 + static_cast<int>(c) * 116, 3, 112, 18), 1.0)
            ->setAlignment(Qt::AlignHCenter);
    heading(games, QStringLiteral("Jeux"), QRect(10, 4, 120, 24), 1.4);
    heading(pro, QStringLiteral("Pro"), QRect(10, 4, 120, 24), 1.4);

    // One slot per index up to kLauncherLastIndex, so cjeux[index] finds a button directly.
    // Indices missing from the table stay null, and every loop over cjeux skips them.
    cjeux.assign(kLauncherLastIndex + 1, nullptr);
    for (const LauncherButton& b : launcher_buttons()) {
        QWidget* parent = b.page == LauncherPage::Education ? education
                          : b.page == LauncherPage::Games   ? games
                                                            : pro;
        auto* button = new QPushButton(fromView(b.caption), parent);
        button->setObjectName("cjeux");
        button->setProperty("index", b.index);
        button->setProperty("tag", fromView(launcher_tag(b.page)));
        button->setToolTip(fromView(b.windowCaption).trimmed());
        if (b.page == LauncherPage::Education)
            button->setGeometry(8 + b.column * 116, 23 + b.row * 27, 112, 25);
        else
            button->setGeometry(8 + b.column * 97, 36 + b.row * 39, 92, 34);
        // Hover and other events of each button go through this window's eventFilter.
        button->installEventFilter(this);
        const int index = b.index;
        // The index is captured by value, so each button's lambda keeps its own index after the
        // loop moves on.
        connect(button, &QPushButton::clicked, this, [this, index] { cjeux_click(index); });
        cjeux[b.index] = button;
    }

    // Both switches belong to page(2), not to page 28 or 31, so they stay visible whichever
    // launcher page is hidden. They sit at area.right()-118 and area.right()-60, each 54 pixels
    // wide, leaving a 4-pixel gap between them.
    Command56 = new QPushButton(QStringLiteral("Jeux"), page(2));
    Command56->setObjectName("Command56");
    Command57 = new QPushButton(QStringLiteral("Pro"), page(2));
    Command57->setObjectName("Command57");
    const QRect area = games->geometry();
    Command56->setGeometry(area.right() - 118, area.top() + 6, 54, 24);
    Command57->setGeometry(area.right() - 60, area.top() + 6, 54, 24);
    connect(Command56, &QPushButton::clicked, this, [this] { choose_launcher_page(28); });
    connect(Command57, &QPushButton::clicked, this, [this] { choose_launcher_page(31); });
    for (QWidget* pg : {education, games, pro})
        pg->installEventFilter(this);
    // -1 matches no index, so every button gets its plain group colour.
    colour_launcher(-1);
}

// Tries three layouts in turn. The first is one line at the page font, the second is two lines at
// the best break, and the third is one line at a font shrunk in half-point steps. Only the
// two-line case changes the caption's text.
void Calculator::fitLauncherCaptions()
{
    for (QPushButton* b : cjeux) {
        if (!b)
            continue;
        // From the page's size, whatever the translation of the form did: two lines come
        // before a smaller font.
        b->setFont(b->parentWidget()->font());
        const QString text = b->text();
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = text;
        // The room is the style's content rectangle, which excludes the frame and margins.
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // Each line stands a blank inside the frame (but for the half pixel of centring).
        const auto fits = [&room](const QFont& font, const QStringList& lines) {
            // Width is measured as centred text. Height allows the line count times the line
            // spacing, with 2 pixels of slack.
            return platform::centredCaptionRoom(font, lines.join(QLatin1Char('\n'))) <= room.width() &&
                   static_cast<int>(lines.size()) * QFontMetrics(font).lineSpacing() <= room.height() + 2;
        };
        if (fits(b->font(), {text}))
            continue;
        // Two lines, broken at the blank or after the hyphen that gives the narrower of them.
        QString best;
        int bestWidth = 0;
        const QFontMetrics fm(b->font());
        // Breaks are tried only from the second character to the one before last, so neither line
        // is empty. A blank is dropped from the text, while a hyphen stays at the end of the first
        // line. For "a bc de", the break at 4 gives "a bc"/"de" and wins over "a"/"bc de" when "a
        // bc" is narrower than "bc de".
        for (int i = 1; i + 1 < text.size(); ++i) {
            const bool blank = text[i] == QLatin1Char(' ');
            if (!blank && text[i] != QLatin1Char('-'))
                continue;
            const QString first = blank ? text.left(i) : text.left(i + 1);
            const QString second = text.mid(i + 1);
            const int w = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
            // The comparison is strict, so on equal widths the earlier break is kept.
            if (best.isEmpty() || w < bestWidth) {
                best = first + QLatin1Char('\n') + second;
                bestWidth = w;
            }
        }
        // With no blank or hyphen, or with two lines that still do not fit, the caption stays on
        // one line for the shrinking step.
        if (!best.isEmpty() && fits(b->font(), best.split(QLatin1Char('\n')))) {
            b->setText(best);
            continue;
        }
        // Otherwise a smaller font, as far as a caption may shrink.
        QFont smaller = b->font();
        const double floor = smallest_caption_points(smaller.pointSizeF());
        // The loop stops before going under the floor. For example, 9 pt with a floor of 7.5 tries
        // 8.5, 8 and 7.5, and may end at 7.5 even if the caption still does not fit.
        while (smaller.pointSizeF() - 0.5 >= floor && !fits(smaller, {text}))
            smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
        b->setFont(smaller);
    }
}

// Paints each button's face in its page's group colour, with black text. The button whose index
// equals `hovered` gets the hover colour instead. A button whose index has no table row keeps the
// application's button face.
void Calculator::colour_launcher(int hovered)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QPushButton* b : cjeux) {
        if (!b)
            continue;
        const LauncherButton* row = launcher_button(b->property("index").toInt());
        QColor c = row ? platform::toQColor(launcher_group_colour(row->page)) : face;
        if (row && row->index == hovered)
            c = platform::toQColor(kLauncherHoverColour);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, c);
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
    }
}

// Unknown indices do nothing. A row without a window name opens the tables page through the shell
// instead of a tool window.
void Calculator::cjeux_click(int index)
{
    const LauncherButton* b = launcher_button(index);
    if (!b)
        return;
    if (b->window.empty()) {
        platform::shellOpen(app_path() + fromView(kTablesPage));
        return;
    }
    ToolWindow* w = show_window(fromView(b->window));
    if (w && b->maximised) {
        // A fixed border would keep it from filling the screen.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->showMaximized();
    }
}

void Calculator::choose_launcher_page(int launcherPage)
{
    // The top page is shown first. The choice is then stored under "init"/"ppj1", and
    // applyLauncherPage reads it back from there, so the stored value and the visible page agree.
    show_top_page(2);
    set_param("init", "ppj1", launcherPage == 31 ? "31" : "28");
    applyLauncherPage();
}

void Calculator::applyLauncherPage()
{
    // Only 28 and 31 are launcher pages; anything else stored shows the games.
    const bool pro = get_param_int("init", "ppj1", 28) == 31;
    // Exactly one of the two launcher pages is visible at a time.
    page(28)->setVisible(!pro);
    page(31)->setVisible(pro);
    // Pages 28 and 31 share page(2) as parent with these switches, so raising keeps the switches
    // drawn above the pages.
    Command56->raise();
    Command57->raise();
}

}  // namespace shell
