#include "shell/ui/calculator.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/flags.h"
#include "shell/ui/forms.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/skins.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"

namespace shell {

namespace {

std::vector<MainWindowPart>& parts()
{
    static std::vector<MainWindowPart> p;
    return p;
}

Calculator*& current()
{
    static Calculator* c = nullptr;
    return c;
}

Calculator::ColourDialog& colourDialog()
{
    static Calculator::ColourDialog d;
    return d;
}

// Window sizes in twips (client area).
constexpr int kCompactW = 3200, kCompactH = 5800;
constexpr int kExpandedW = 12050, kExpandedH = 8200;
// Layout in pixels.
constexpr int kStripH = 26;  // frame buttons above the keypad
const int kCompactWpx = platform::twipsToPixels(kCompactW);
const int kCompactHpx = platform::twipsToPixels(kCompactH);
const int kExpandedWpx = platform::twipsToPixels(kExpandedW);
const int kExpandedHpx = platform::twipsToPixels(kExpandedH);
constexpr int kTopBarH = 30;

constexpr platform::VbColour kOrange = 33023;

// The skin's picture without its points of light inside the rounded rectangle `r` of `w`, as
// the window shows it there, under `glass` layers of `tint` (`sky` null: nothing to paint).
void paintGround(QPainter& p, const QWidget* w, const QRectF& r, double radius, const QPixmap& sky, int glass = 0,
                 const QColor& tint = {})
{
    if (sky.isNull())
        return;
    QPainterPath inside;
    inside.addRoundedRect(r, radius, radius);
    p.save();
    p.setClipPath(inside);
    p.drawPixmap(-w->mapTo(w->window(), QPoint(0, 0)), sky);
    for (int i = 0; i < glass; ++i)
        p.fillRect(r, tint);
    p.restore();
}

// A page: transparent over the skin, with a faint glass panel once it holds controls.
class PagePanel : public QWidget {
public:
    using QWidget::QWidget;
    // The window's skin picture without its points of light (null when it has none).
    std::function<QPixmap()> ground;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto kids = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (kids.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF glass = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        const QColor tint(255, 255, 255, 34);
        // A page of controls shows no point of light behind its texts: the ground again, under
        // the glass of the pages around it and its own.
        const bool holdsPages = std::any_of(kids.begin(), kids.end(), [](const QWidget* k) { return dynamic_cast<const PagePanel*>(k); });
        if (!holdsPages && ground) {
            int around = 0;
            for (const QWidget* a = parentWidget(); dynamic_cast<const PagePanel*>(a); a = a->parentWidget())
                ++around;
            paintGround(p, this, glass, 7, ground(), around, tint);
        }
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.setBrush(tint);
        p.drawRoundedRect(glass, 7, 7);
    }
};

// The panel `fp`: the program's name over the skin; a click shows the links window.
class TitlePanel : public QWidget {
public:
    explicit TitlePanel(QWidget* parent) : QWidget(parent), m_version(new QLabel(version_caption(), this))
    {
        // The version line under the title, in the language's word.
        m_version->setObjectName("fpv");
        m_version->setProperty("tag", QStringLiteral("non"));  // a translated word and the number
        m_version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_version->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = m_version->font();
        f.setPixelSize(13);
        m_version->setFont(f);
    }
    std::function<void()> clicked;
    // The window's skin picture without its points of light (null when it has none).
    std::function<QPixmap()> ground;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        m_version->setGeometry(14, 54, width() - 28, m_version->fontMetrics().height() + 2);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(6, 6, -6, -6);
        if (ground)
            paintGround(p, this, r, 10, ground());
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, 70));
        g.setColorAt(1, QColor(255, 255, 255, 18));
        p.setPen(QPen(QColor(255, 255, 255, 110), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 10, 10);
        const QColor ink = palette().color(QPalette::WindowText);
        QFont f = font();
        f.setBold(true);
        // A long translated title takes a smaller font rather than being cut.
        for (int size = 22; size >= 14; --size) {
            f.setPixelSize(size);
            if (QFontMetrics(f).horizontalAdvance(program_title()) <= r.width() - 16)
                break;
        }
        p.setFont(f);
        p.setPen(ink);
        p.drawText(r.adjusted(8, 14, -8, 0), Qt::AlignHCenter | Qt::AlignTop, program_title());
        f.setBold(false);
        f.setItalic(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.drawText(r.adjusted(8, 0, -8, -12), Qt::AlignHCenter | Qt::AlignBottom, traduit("Liens amis") + " ›");
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked)
            clicked();
    }

private:
    QLabel* m_version;
};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int index = -1)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (index >= 0)
        b->setProperty("index", index);
    return b;
}

void setButtonColour(QPushButton* b, const QColor& c)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
}

void setSample(QLabel* sample, const QColor& c)
{
    sample->setAutoFillBackground(true);
    QPalette p = sample->palette();
    p.setColor(QPalette::Window, c);
    sample->setPalette(p);
}

// The top page holding a tool page, -1 for none.
constexpr int kLauncherW = 300;  // the launcher's part of top page 2
constexpr int kMaxTopH = 520;    // the tallest the top pages may grow

int topPageOf(int n)
{
    if (n >= 18 && n <= 24)
        return 0;
    switch (n) {
    case 9: case 10: case 11: case 12: case 25: case 27: return 1;
    case 5: case 6: case 7: case 8: case 29: case 28: case 31: return 2;
    case 13: case 14: case 15: case 16: case 17: case 30: return 3;
    default: return -1;
    }
}

}  // namespace

void Calculator::add_part(MainWindowPart part) { parts().push_back(std::move(part)); }

Calculator* Calculator::instance() { return current(); }

void Calculator::set_colour_dialog(ColourDialog dialog) { colourDialog() = std::move(dialog); }

Calculator::Calculator(QWidget* parent)
    : ToolWindow(QStringLiteral("Calculator"), program_title() + " - " + kProgramVersion,
                 FormFlag::MainWindow, parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    current() = this;
    // The start's data first (the language and its texts among them): the pages are laid out
    // for the texts they will show.
    run_load_hooks();
    buildFrame();
    buildColourPage();
    buildLauncher();
    for (auto& p : parts())
        if (p.build)
            p.build(*this);
    arrange_tool_pages();
    load();
}

QSize Calculator::natural_size(const QWidget* pg)
{
    QSize size;
    if (pg->layout()) {  // about as wide as it likes, never narrower than it allows
        const QLayout* l = pg->layout();
        size = QSize(std::max(l->minimumSize().width(), std::min(l->sizeHint().width(), 360)), l->sizeHint().height());
    }
    else if (const QRect r = pg->childrenRect(); !r.isNull())
        size = QSize(r.right() + 7, r.bottom() + 7);
    return size.expandedTo(pg->minimumSize());
}

namespace {

struct PageColumn {
    std::vector<int> pages;
    int width = 0;
    int height = 0;
};

constexpr int kPageGap = 3;

}  // namespace

void Calculator::arrange_tool_pages()
{
    // Each top page gets its tool pages in columns, each page as large as its controls, put
    // in the first column with room for it; the columns share the spare width. Nothing
    // overlaps and nothing is cut. When the pages need more room than 12050 x 8200 twips
    // give, the expanded window grows: first taller (up to kMaxTopH), then wider, taking the
    // height that needs the least width.
    // The sizes the pages are given before any growth: this runs again once the pages are
    // filled and translated, after the top pages have been resized.
    const int baseH = kCompactHpx - kTopBarH;
    const int baseW = kExpandedWpx - kCompactWpx;
    // Each page's size once: the plans below try many heights.
    std::array<QSize, 32> natural{};
    for (int n = 5; n < 32; ++n)
        natural[static_cast<std::size_t>(n)] = natural_size(m_pages[n]);
    const auto plan = [&natural](int top, int areaH) {
        std::vector<PageColumn> columns(1);
        for (int n = 5; n < 32; ++n) {
            if (topPageOf(n) != top || n == 28 || n == 31 || n == 26)
                continue;
            const QSize want = natural[static_cast<std::size_t>(n)];
            auto it = std::find_if(columns.begin(), columns.end(), [&](const PageColumn& c) {
                return c.height == 0 || c.height + want.height() <= areaH;
            });
            if (it == columns.end())
                it = columns.emplace(columns.end());
            it->pages.push_back(n);
            it->width = std::max(it->width, want.width());
            it->height += want.height() + kPageGap;
        }
        return columns;
    };
    const auto widthOf = [](const std::vector<PageColumn>& columns, int top) {
        int used = top == 2 ? kLauncherW : 0;
        for (const PageColumn& c : columns)
            used += c.width + kPageGap;
        return used;
    };
    int areaH = baseH, areaW = baseW;
    for (int h = baseH; h <= kMaxTopH; h += 10) {
        int w = baseW;
        for (int top = 0; top < 4; ++top)
            w = std::max(w, widthOf(plan(top, h), top));
        if (h == baseH || w < areaW) {
            areaH = h;
            areaW = w;
        }
        if (w <= baseW)
            break;
    }

    m_expandedW = kCompactWpx + areaW;
    m_expandedH = kExpandedHpx + (areaH - baseH);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenW = screen ? screen->availableGeometry().width() : m_expandedW;
    m_calcLeft = std::max(0, (screenW - m_expandedW) / 2);
    Picture1->resize(areaW, Picture1->height());
    for (int top = 0; top < 4; ++top)
        m_pages[top]->resize(areaW, areaH);
    m_pages[4]->setGeometry(kCompactWpx, kTopBarH + areaH, areaW, kExpandedHpx - kCompactHpx);
    fp->setGeometry(0, kCompactHpx, kCompactWpx, m_expandedH - kCompactHpx);
    // The education launcher stays centred under the wider pages.
    const int dx = (areaW - baseW) / 2 - m_launcherShift;
    for (QWidget* w : m_pages[4]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->move(w->x() + dx, w->y());
    m_launcherShift += dx;
    for (int n : {28, 31})
        m_pages[n]->setGeometry(areaW - kLauncherW, 0, kLauncherW, areaH);
    if (Command56 && Command57) {
        const QRect launcher = m_pages[28]->geometry();
        Command56->move(launcher.right() - 118, launcher.top() + 6);
        Command57->move(launcher.right() - 60, launcher.top() + 6);
        Command56->raise();
        Command57->raise();
    }

    for (int top = 0; top < 4; ++top) {
        const auto columns = plan(top, areaH);
        const int extra = std::max(0, areaW - widthOf(columns, top)) / static_cast<int>(columns.size());
        int x = 0;
        for (const PageColumn& c : columns) {
            int y = 0;
            for (int n : c.pages) {
                const int h = natural[static_cast<std::size_t>(n)].height();
                m_pages[n]->setGeometry(x, y, c.width + extra, h);
                y += h + kPageGap;
            }
            x += c.width + extra + kPageGap;
        }
    }
}

Calculator::~Calculator()
{
    if (current() == this)
        current() = nullptr;
}

QWidget* Calculator::page(int n) const { return n >= 0 && n < 32 ? m_pages[n] : nullptr; }

QWidget* Calculator::keypadArea() const { return m_keypadArea; }

void Calculator::buildFrame()
{
    // Frame buttons above the keypad: language, sound, help ... size switch, OFF.
    ln = makeButton(this, "ln", QString());
    ln->setGeometry(4, 2, 40, 22);
    ln->setIconSize(QSize(30, 20));
    os = makeButton(this, "os", QString());
    os->setGeometry(48, 2, 28, 22);
    os->setIconSize(QSize(18, 18));
    hclc = makeButton(this, "hclc", QString());
    hclc->setGeometry(80, 2, 28, 22);
    hclc->setIconSize(QSize(18, 18));
    hclc->setIcon(frame_icon(FrameIcon::Help));
    Command5 = makeButton(this, "Command5", QString());
    Command5->setGeometry(kCompactWpx - 82, 2, 32, 22);
    Command5->setIconSize(QSize(20, 20));
    off = makeButton(this, "off", QStringLiteral("OFF"));
    off->setGeometry(kCompactWpx - 46, 2, 42, 22);
    QFont bold = off->font();
    bold.setBold(true);
    off->setFont(bold);

    m_keypadArea = new QWidget(this);
    m_keypadArea->setObjectName("keypadArea");
    m_keypadArea->setGeometry(0, kStripH, kCompactWpx, kCompactHpx - kStripH);

    // The panel of the page and skin buttons, beside the keypad.
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(kCompactWpx, 0, kExpandedWpx - kCompactWpx, kTopBarH);
    const int order[4] = {0, 1, 3, 2};  // left to right: "Page 1", "Page 2", "Page 3", "Page 4"
    const char* captions[4] = {"Page 1", "Page 2", "Page 4", "Page 3"};
    for (int pos = 0; pos < 4; ++pos) {
        const int i = order[pos];
        bpage[i] = makeButton(Picture1, "bpage", QString::fromUtf8(captions[i]), i);
        bpage[i]->setGeometry(4 + pos * 66, 4, 62, 23);
        connect(bpage[i], &QPushButton::clicked, this, [this, i] { show_top_page(i); });
    }
    for (int k = 0; k < 4; ++k) {
        look[k] = makeButton(Picture1, "look", QString(), k);
        look[k]->setGeometry(276 + k * 28, 4, 25, 23);
        look[k]->setIconSize(QSize(19, 17));
        look[k]->setIcon(QIcon(skin_picture(k, QSize(120, 80)).scaled(19, 17)));
        platform::explainPicture(look[k], QStringLiteral("Habillage %1").arg(k + 1));
        connect(look[k], &QPushButton::clicked, this, [this, k] { apply_skin(k); });
    }
    Command59 = makeButton(Picture1, "Command59", QStringLiteral("Traduction"));
    Command59->setGeometry(398, 4, 90, 23);
    Command29 = makeButton(Picture1, "Command29", QStringLiteral("Liens amis"));
    Command29->setGeometry(492, 4, 92, 23);

    // Pages: top pages beside the keypad, the education page below them, tool pages inside.
    for (int i = 0; i < 32; ++i) {
        auto* panel = new PagePanel(this);
        panel->ground = [this] { return skin_ground(m_skin, QSize(m_expandedW, m_expandedH)); };
        m_pages[i] = panel;
        m_pages[i]->setObjectName("page");
        m_pages[i]->setProperty("index", i);
    }
    const QRect topArea(kCompactWpx, kTopBarH, kExpandedWpx - kCompactWpx, kCompactHpx - kTopBarH);
    for (int i = 0; i < 4; ++i) {
        m_pages[i]->setGeometry(topArea);
        m_pages[i]->hide();
    }
    m_pages[4]->setGeometry(kCompactWpx, kCompactHpx, kExpandedWpx - kCompactWpx, kExpandedHpx - kCompactHpx);
    m_pages[26]->hide();
    // Tool pages sit in their top page; arrange_tool_pages() places them once they are filled.
    for (int n = 5; n < 32; ++n)
        if (topPageOf(n) >= 0 && n != 28 && n != 31)
            m_pages[n]->setParent(m_pages[topPageOf(n)]);
    for (int n : {28, 31}) {
        m_pages[n]->setParent(m_pages[2]);
        m_pages[n]->setGeometry(topArea.width() - kLauncherW, 0, kLauncherW, topArea.height());
    }

    auto* title = new TitlePanel(this);
    title->setObjectName("fp");
    title->setGeometry(0, kCompactHpx, kCompactWpx, kExpandedHpx - kCompactHpx);
    title->setCursor(Qt::PointingHandCursor);
    title->clicked = [] { show_window(QStringLiteral("zliens1")); };
    title->ground = [this] { return skin_ground(m_skin, QSize(m_expandedW, m_expandedH)); };
    fp = title;

    connect(Command5, &QPushButton::clicked, this, &Calculator::switch_size);
    connect(os, &QPushButton::clicked, this, &Calculator::toggle_sound);
    connect(hclc, &QPushButton::clicked, this, &Calculator::open_help);
    connect(off, &QPushButton::clicked, this, &Calculator::off_click);
    connect(ln, &QPushButton::clicked, this, &Calculator::switch_language);
    connect(Command59, &QPushButton::clicked, this, [] { show_window(QStringLiteral("ztrad")); });
    connect(Command29, &QPushButton::clicked, this, [] { show_window(QStringLiteral("zliens1")); });

    platform::explainPicture(ln, QStringLiteral("Langue / Language"));
    platform::explainPicture(os, QStringLiteral("Son"));
    platform::explainPicture(hclc, QStringLiteral("Aide"));
}

void Calculator::buildColourPage()
{
    QWidget* pg = m_pages[14];
    auto* heading = new QLabel(QStringLiteral("Couleurs"), pg);
    heading->setObjectName("lclr");
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    heading->setGeometry(8, 4, 120, 18);
    auto* texte = new QLabel(QStringLiteral("Texte"), pg);
    texte->setObjectName("lclrt");
    texte->setGeometry(8, 28, 50, 20);
    auto* liste = new QLabel(QStringLiteral("Liste"), pg);
    liste->setObjectName("lclrl");
    liste->setGeometry(8, 54, 50, 20);

    eclrt = new QLabel(pg);
    eclrt->setObjectName("eclrt");
    eclrt->setFrameShape(QFrame::Box);
    eclrt->setGeometry(60, 28, 60, 20);
    eclrt->setProperty("tag", "Non");
    eclrt->setCursor(Qt::PointingHandCursor);
    eclrt->installEventFilter(this);
    Command19 = makeButton(pg, "Command19", QStringLiteral("..."));
    Command19->setGeometry(124, 27, 28, 22);
    eclrl = new QLabel(pg);
    eclrl->setObjectName("eclrl");
    eclrl->setFrameShape(QFrame::Box);
    eclrl->setGeometry(60, 54, 60, 20);
    eclrl->setProperty("tag", "Non");
    eclrl->setCursor(Qt::PointingHandCursor);
    eclrl->installEventFilter(this);
    Command28 = makeButton(pg, "Command28", QStringLiteral("..."));
    Command28->setGeometry(124, 53, 28, 22);
    Command23 = makeButton(pg, "Command23", QStringLiteral("Ok"));
    Command23->setGeometry(164, 27, 50, 22);
    Command25 = makeButton(pg, "Command25", QStringLiteral("CL"));
    Command25->setGeometry(164, 53, 50, 22);

    connect(Command19, &QPushButton::clicked, this, [this] { pick_colour(false); });
    connect(Command28, &QPushButton::clicked, this, [this] { pick_colour(true); });
    connect(Command23, &QPushButton::clicked, this, &Calculator::store_colours);
    connect(Command25, &QPushButton::clicked, this, &Calculator::default_colours);
}

void Calculator::load()
{
    m_couleurTextes = platform::toQColor(static_cast<platform::VbColour>(get_param_int("init", "sclrt", kDefaultTextColour)));
    m_couleurListes = platform::toQColor(static_cast<platform::VbColour>(get_param_int("init", "sclrl", kDefaultListColour)));
    for (auto& p : parts())
        if (p.load)
            p.load(*this);
    setCompact(true);
    set_langue(get_param_int("init", "des_trad", langue()));
    load_qt_translations(langue());
    ln->setIcon(QIcon(flag_picture(langue(), QSize(30, 20))));
    show_top_page(get_param_int("init", "bpage", 2));
}

void Calculator::setCompact(bool compact)
{
    m_calcExpanded = !compact;
    const QSize size = compact ? QSize(kCompactWpx, kCompactHpx) : QSize(m_expandedW, m_expandedH);
    setFixedSize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int top = screen ? screen->availableGeometry().y() + (screen->availableGeometry().height() - m_expandedH) / 2 : 0;
    move(m_calcLeft, compact && isVisible() ? y() : std::max(0, top));
    Command5->setIcon(frame_icon(compact ? FrameIcon::Expand : FrameIcon::Collapse));
    // The compact window's frame has room for the title alone.
    setWindowTitle(compact ? program_title() : program_title() + " - " + kProgramVersion);
    platform::explainPicture(Command5,
                             traduit(compact ? QStringLiteral("Plus d'outils") : QStringLiteral("Calculatrice seule")));
}

void Calculator::switch_size()
{
    setCompact(m_calcExpanded);
    colour_launcher(-1);
    setFocus();
}

void Calculator::show_top_page(int p)
{
    if (p < 0 || p > 3)
        p = 2;
    m_topPage = p;
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int i = 0; i < 4; ++i) {
        m_pages[i]->setVisible(i == p);
        setButtonColour(bpage[i], face);
    }
    setButtonColour(bpage[p], platform::toQColor(kOrange));
    set_param("init", "bpage", p);
}

void Calculator::apply_skin(int k)
{
    if (k < 0 || k >= kSkinCount)
        k = kDefaultSkin;
    m_skin = k;
    set_param("init", "kk", k);
    const QColor ink = skin_label_colour(k);
    QPalette pal = fp->palette();
    pal.setColor(QPalette::WindowText, ink);
    fp->setPalette(pal);
    colour_labels(this, ink);
    for (int i = 4; i < 32; ++i)
        m_pages[i]->setVisible(i != 26);
    // Only the chosen launcher page shows, not both.
    applyLauncherPage();
    show_top_page(m_topPage);
    update();
}

void Calculator::showSamples()
{
    setSample(eclrt, m_couleurTextes);
    setSample(eclrl, m_couleurListes);
}

void Calculator::pick_colour(bool listColour)
{
    QColor& edited = listColour ? m_couleurListes : m_couleurTextes;
    std::optional<QColor> chosen;
    platform::markOwnDialog(this, [&] {
        if (colourDialog()) {
            chosen = colourDialog()(this, edited);
        } else {
            const QColor c = QColorDialog::getColor(edited, this);
            if (c.isValid())
                chosen = c;
        }
    });
    // A cancelled dialog changes nothing.
    if (chosen && chosen->isValid()) {
        edited = *chosen;
        setSample(listColour ? eclrl : eclrt, edited);
    }
}

void Calculator::store_colours()
{
    set_param("init", "sclrt", static_cast<double>(platform::fromQColor(m_couleurTextes)));
    set_param("init", "sclrl", static_cast<double>(platform::fromQColor(m_couleurListes)));
    showSamples();
}

void Calculator::default_colours()
{
    m_couleurTextes = platform::toQColor(kDefaultTextColour);
    m_couleurListes = platform::toQColor(kDefaultListColour);
    store_colours();
}

void Calculator::toggle_sound()
{
    set_son_actif(!son_actif());
    os->setIcon(frame_icon(son_actif() ? FrameIcon::SoundOn : FrameIcon::SoundOff));
    set_param("init", "os", son_actif() ? 1 : 0);
}

void Calculator::open_help()
{
    platform::shellOpen(app_path() + "help/help_" + QString::number(langue()) + ".htm");
}

void Calculator::onActivated() { activation(); }

void Calculator::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    // The first showing is an activation too, whether or not the desktop gives the focus.
    activation();
}

void Calculator::activation()
{
    for (auto& p : parts())
        if (p.activate)
            p.activate(*this);
    if (!m_calcPrepared) {
        prepare_form(this);
        m_calcPrepared = true;
        // Translated texts and the lists filled at load have their own widths: place the
        // pages again so that nothing is cut.
        arrange_tool_pages();
        fitLauncherCaptions();
        setCompact(!m_calcExpanded);
    }
    showSamples();
    apply_skin(stored_skin());
    set_son_actif(get_param_int("init", "os", 0) != 0);
    os->setIcon(frame_icon(son_actif() ? FrameIcon::SoundOn : FrameIcon::SoundOff));
    setWindowTitle(m_calcExpanded ? program_title() + " - " + kProgramVersion : program_title());
    applyLauncherPage();
}

void Calculator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, skin_picture(m_skin, QSize(m_expandedW, m_expandedH)));
    // A soft band behind the frame buttons and the keypad.
    p.fillRect(QRect(0, 0, kCompactWpx, kStripH), QColor(255, 255, 255, 40));
    p.setPen(QColor(255, 255, 255, 60));
    p.drawLine(kCompactWpx - 1, 0, kCompactWpx - 1, kCompactHpx);
    p.drawLine(0, kCompactHpx - 1, kCompactWpx, kCompactHpx - 1);
}

bool Calculator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == eclrt || watched == eclrl)) {
        pick_colour(watched == eclrl);
        return true;
    }
    if (auto* b = qobject_cast<QPushButton*>(watched); b && b->objectName() == QLatin1String("cjeux")) {
        if (event->type() == QEvent::Enter)
            colour_launcher(b->property("index").toInt());
        else if (event->type() == QEvent::Leave)
            colour_launcher(-1);
    } else if (event->type() == QEvent::Enter && (watched == page(4) || watched == page(28) || watched == page(31))) {
        colour_launcher(-1);
    }
    return ToolWindow::eventFilter(watched, event);
}

void Calculator::off_click()
{
    save_form(this);
    save_params();
    close();
}

void Calculator::closeEvent(QCloseEvent* event)
{
    for (auto& p : parts())
        if (p.unload)
            p.unload(*this);
    // Open tool windows keep their boxes too; then the whole table goes to the file.
    save_open_windows(this);
    save_form(this);
    save_params();
    event->accept();
    QApplication::quit();
}

void Calculator::switch_language()
{
    for (auto& p : parts())
        if (p.unload)
            p.unload(*this);
    // The window's boxes are stored before the file is written; tool windows stay open.
    save_form(this);
    save_params();
    // This window stays shown until the next one is: closing the chooser must not leave the
    // program without a visible window, which would end it.
    show_language_chooser(this);
    save_params();  // the choice is kept even if the program ends abnormally
    auto* next = new Calculator;
    next->show();
    hide();
    deleteLater();
}

}  // namespace shell
