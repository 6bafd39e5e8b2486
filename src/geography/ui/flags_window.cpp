/*
 * Builds the "Flags" tool window: a country list, a world map with a red marker, a flag picture,
 * quiz and consult buttons, and three score labels. A list click, list movement in consult mode,
 * Enter in quiz mode or a map press in consult mode leads to listChoice. In consult mode
 * listChoice shows the flag and marks the map; in quiz mode it scores the answer against num_pays.
 * drawCountry picks the question with m_random. selectRow moves the list with m_selecting raised,
 * so the row change is not taken twice. The three counters are read from and saved to the "init"
 * parameters under the keys flags0 to flags2.
 */
#include "geography/ui/flags_window.h"

#include <cmath>
#include <numbers>
#include <random>

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "geography/countries.h"
#include "geography/flag_quiz.h"
#include "geography/ui/flag_files.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"

namespace geography {

namespace {

// The red filled circle that marks a country.
class Marker : public QWidget {
public:
    // Presses pass through the marker to the map under it, whose event filter takes them.
    explicit Marker(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::red);
        // The half-pixel inset keeps the one-pixel outline inside the widget, so its edge is not
        // clipped.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// A 31 x 16 face, the icon size Command1 is given.
QPixmap goPicture()
{
    QPixmap pm(31, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 140, 60));
    p.drawRoundedRect(QRectF(0.5, 0.5, 30, 15), 7, 7);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Go"));
    return pm;
}

QPixmap starPicture()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // Ten vertices alternate between the outer radius 7.5 (even k) and the inner 3.0, starting at
    // the top (-π/2) and turning π/5 each step around (8, 8.5). For example, k = 0 gives (8, 1)
    // and k = 1 gives about (9.76, 6.07).
    for (int k = 0; k < 10; ++k) {
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double r = k % 2 == 0 ? 7.5 : 3.0;
        const QPointF pt(8 + r * std::cos(a), 8.5 + r * std::sin(a));
        k == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(star);
    return pm;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

using platform::fromView;

}  // namespace

flags::flags(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("flags"), QStringLiteral("Flags"), shell::FormFlag::None, parent)
{
    setFixedSize(platform::twipsToPixels(11415), platform::twipsToPixels(8655));

    pays = new QListWidget(this);
    pays->setObjectName("pays");
    // Wide enough for the longest name, "CEI (Communauté des États indépendants)".
    platform::setGeometryTwips(pays, 60, 60, 4215, 2790);
    // List position r - 1 holds country r, so rows are numbered from 1 throughout this class.
    for (int r = 1; r <= kCountryCount; ++r)
        pays->addItem(shell::traduit(fromView(tab_pays(r).name)));

    op[0] = new QRadioButton(QStringLiteral("Jouer"), this);
    op[1] = new QRadioButton(QStringLiteral("Consulter"), this);
    platform::setGeometryTwips(op[0], 8280, 120, 1455, 255);
    platform::setGeometryTwips(op[1], 4380, 120, 1455, 255);
    for (int i = 0; i < 2; ++i) {
        op[static_cast<std::size_t>(i)]->setObjectName("op");
        op[static_cast<std::size_t>(i)]->setProperty("index", i);
    }
    // Consult mode is checked before the toggled handlers are connected, so starting up neither
    // draws nor selects.
    op[1]->setChecked(true);

    fli = new QLabel(this);
    fli->setObjectName("fli");
    fli->setScaledContents(true);
    platform::setGeometryTwips(fli, 4980, 810, 1500, 1005);

    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName("sc");
        l->setProperty("tag", QStringLiteral("non"));  // scores
        l->setProperty("index", i);
        // The counters come back as saved, or empty when nothing was stored.
        l->setText(shell::get_param(QStringLiteral("init"), QStringLiteral("flags%1").arg(i), QString()));
        platform::setGeometryTwips(l, 8340, 630 + 330 * i, 915, 285);
        sc[static_cast<std::size_t>(i)] = l;
    }

    Command1 = button(this, "Command1");
    Command1->setIcon(goPicture());
    Command1->setIconSize(QSize(31, 16));
    platform::explainPicture(Command1, QStringLiteral("Tirer un pays au hasard"));
    platform::setGeometryTwips(Command1, 9420, 630, 555, 300);
    Command6 = button(this, "Command6");
    Command6->setIcon(starPicture());
    Command6->setIconSize(QSize(16, 16));
    platform::explainPicture(Command6, QStringLiteral("Remettre les compteurs à zéro"));
    platform::setGeometryTwips(Command6, 9420, 1050, 555, 300);
    Command2 = button(this, "Command2", QStringLiteral("OFF"));
    platform::setGeometryTwips(Command2, 10740, 120, 555, 300);
    Command3 = button(this, "Command3", QStringLiteral("France..."));
    platform::setGeometryTwips(Command3, 10080, 2130, 1200, 300);

    pl = new QLabel(this);
    pl->setObjectName("pl");
    // The world map is loaded from the resource path, so the pictures must be registered before
    // it.
    init_pictures();
    pl->setPixmap(QPixmap(QStringLiteral(":/geography/world_map.png")));
    platform::setGeometryTwips(pl, 60, 2940, 11250, 5625);
    pl->installEventFilter(this);

    spl = new Marker(this);
    spl->setObjectName("spl");
    // 195 x 165 twips: the marker is wider than it is high.
    spl->resize(platform::twipsToPixels(195), platform::twipsToPixels(165));
    spl->hide();
    pll = new QLabel(this);
    pll->setObjectName("pll");
    pll->hide();

    // Mersenne Twister seeded once from random_device; set_random_source can replace it.
    m_random = [gen = std::mt19937(std::random_device{}())]() mutable {
        return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
    };

    // Entering quiz mode asks a new question at once.
    connect(op[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            drawCountry();
    });
    // Returning to consult mode shows the last question or map country, if there is one.
    connect(op[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on && num_pays > 0)
            selectRow(num_pays);
    });
    connect(Command1, &QPushButton::clicked, this, &flags::drawCountry);
    connect(Command6, &QPushButton::clicked, this, [this] {
        for (QLabel* l : sc)
            l->clear();
    });
    connect(Command2, &QPushButton::clicked, this, &flags::unload);
    connect(Command3, &QPushButton::clicked, this, [this] {
        shell::show_window(QStringLiteral("fgeo"));
        unload();
    });
    // A click answers, even on the row already selected; moving with the keys browses in
    // consult mode, and Enter answers in quiz mode.
    connect(pays, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { listChoice(pays->row(item) + 1); });
    // selectRow raises m_selecting and calls listChoice itself, so this handler stays out. Row -1
    // (no current row) is ignored, and in quiz mode moving through the list does not answer.
    connect(pays, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_selecting && !quizMode() && row >= 0)
            listChoice(row + 1);
    });
    pays->installEventFilter(this);
}

bool flags::quizMode() const { return op[0]->isChecked(); }

void flags::showFlag(int r)
{
    const QString file = flags_path() + fromView(tab_pays(r).file);
    QPixmap picture;
    if (picture.load(file)) {
        fli->setPixmap(picture);
        // A success resets the memory, so a later missing file is reported again, even the same
        // one.
        m_missingTold.clear();
    } else {
        fli->clear();  // never the previous country's flag
        // The same missing file chosen twice in a row is reported only the first time.
        if (file != m_missingTold)
            shell::report_missing(file);
        m_missingTold = file;
    }
}

void flags::rech_pl(int r)
{
    // mapPosition gives the point in the map label's own pixels, and the label's position is added
    // to it.
    const MapPoint at = mapPosition(r, pl->width(), pl->height());
    // The marker is wider than high: centred on the point along each axis.
    spl->move(qRound(pl->x() + at.x - spl->width() / 2.0), qRound(pl->y() + at.y - spl->height() / 2.0));
    spl->show();
    spl->raise();
    if (!quizMode()) {
        // The name is taken from the list, so it is the translated one, and it is blank for a row
        // out of range.
        pll->setText(r >= 1 && r <= pays->count() ? pays->item(r - 1)->text() : QString());
        pll->adjustSize();
        int left = spl->x() + spl->width();
        // A name that would run off the map's right edge goes on the marker's left.
        if (left + pll->width() > pl->geometry().right())
            left = spl->x() - pll->width();
        pll->move(left, spl->y());
        pll->show();
        pll->raise();
    } else {
        // In quiz mode no name is shown; any left over from consult mode is cleared.
        pll->clear();
    }
}

void flags::drawCountry()
{
    // drawQuizCountry turns the number in [0, 1) into a row. num_pays is set before the flag and
    // marker are shown.
    const int r = drawQuizCountry(m_random());
    num_pays = r;
    showFlag(r);
    rech_pl(r);
    // In consult mode the draw also selects the row; through listChoice this shows the flag and
    // marker again.
    if (!quizMode())
        selectRow(r);
}

void flags::selectRow(int r)
{
    // The flag blocks the currentRowChanged handler during setCurrentRow, so listChoice below runs
    // exactly once.
    m_selecting = true;
    pays->setCurrentRow(r - 1);
    m_selecting = false;
    listChoice(r);
}

void flags::listChoice(int r)
{
    // Rows outside 1..kCountryCount are ignored.
    if (r < 1 || r > kCountryCount)
        return;
    if (!quizMode()) {
        showFlag(r);
        rech_pl(r);
        return;
    }
    const bool right = r == num_pays;
    // scoreAnswer gets the three label texts (possibly empty after a reset) and the locale's
    // decimal separator, and returns the new texts.
    const FlagScore score = scoreAnswer({sc[0]->text().toStdString(), sc[1]->text().toStdString(), sc[2]->text().toStdString()},
                                        right, platform::decimalSeparator());
    sc[0]->setText(QString::fromStdString(score.answers));
    sc[1]->setText(QString::fromStdString(score.right));
    // A right answer moves on to a new question; a wrong one keeps the same question.
    if (right)
        drawCountry();
    sc[2]->setText(QString::fromStdString(score.rate));
}

void flags::mapChoice(QPointF at)
{
    // In quiz mode a map press does nothing, so the map cannot be used to find the answer.
    if (quizMode())
        return;
    // The map point at the middle of the pixel pressed, as the marker's middle stands.
    const double x = std::floor(at.x()) + 0.5, y = std::floor(at.y()) + 0.5;
    const int found = nearestCountry(x, y, pl->width(), pl->height());
    // nearestCountry returns 0 when no country is found.
    if (found == 0)
        return;
    selectRow(found);
    // Recorded so that a later switch back to consult mode shows this country again.
    num_pays = found;
}

bool flags::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pl && event->type() == QEvent::MouseButtonPress) {
        mapChoice(static_cast<QMouseEvent*>(event)->position());
        // Every press on the map is consumed here, whatever the mode.
        return true;
    }
    if (watched == pays && event->type() == QEvent::KeyPress && quizMode()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && pays->currentRow() >= 0) {
            // Enter answers with the current row. Other keys, and every key in consult mode, go to
            // the base filter.
            listChoice(pays->currentRow() + 1);
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

void flags::onUnload()
{
    // The keys flags0 to flags2 are the ones the constructor reads back.
    for (int i = 0; i < 3; ++i)
        shell::set_param(QStringLiteral("init"), QStringLiteral("flags%1").arg(i), sc[static_cast<std::size_t>(i)]->text());
}

}  // namespace geography
