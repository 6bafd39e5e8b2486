#include "crystals/ui/desspi.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace crystals {

namespace {

// Client area as designed, in twips.
constexpr int kWidthTwips = 8085;
constexpr int kHeightTwips = 7080;

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    b->setFont(f);
    return b;
}

// The list's order: letters without their accents, letter case aside ("Tétragonale" before
// "Trigonale").
QString sortKey(const QString& name)
{
    QString key;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    return key.toCaseFolded();
}

// Angles are whole numbers: no decimals, a minus sign before a negative value.
QString angleText(float degrees) { return platform::fmt(degrees, true); }

}  // namespace

desspi::desspi(std::shared_ptr<CrystalView> view, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("desspi"), QStringLiteral("Cristaux"), shell::FormFlag::None, parent),
      m_view(view ? std::move(view) : std::make_shared<CrystalView>()),
      m_rng(std::random_device{}())
{
    resize(platform::twipsToPixels(kWidthTwips), platform::twipsToPixels(kHeightTwips));

    // The drawing lies on the whole client area, the controls in a row over its top edge.
    surface = new platform::Canvas(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setBorder(false);
    surface->setFocusPolicy(Qt::NoFocus);
    platform::setGeometryTwips(surface, 0, 0, kWidthTwips, kHeightTwips);
    surface->setBackColour(platform::fromQColor(palette().color(QPalette::Window)));

    formes = new QComboBox(this);
    formes->setObjectName(QStringLiteral("formes"));
    formes->setProperty("tag", QStringLiteral("non"));
    formes->setEditable(true);
    formes->setInsertPolicy(QComboBox::NoInsert);
    // The list never takes a key, so its field is not typed into: it shows the chosen form.
    formes->lineEdit()->setReadOnly(true);
    formes->setMaxVisibleItems(20);
    platform::setGeometryTwips(formes, 90, 60, 3300, 330);

    op = new QCheckBox(QStringLiteral("Opaque"), this);
    op->setObjectName(QStringLiteral("op"));
    QFont opFont(QStringLiteral("MS Sans Serif"));
    opFont.setPointSizeF(8.25);
    opFont.setBold(true);
    op->setFont(opFont);
    platform::setGeometryTwips(op, 3540, 60, 1560, 330);

    Command1 = button(QStringLiteral("Command1"), QStringLiteral("Anim"), this);
    platform::setGeometryTwips(Command1, 5205, 60, 900, 330);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("Stop"), this);
    platform::setGeometryTwips(Command2, 6165, 60, 900, 330);
    // As wide as its caption needs in the language, into the room left of it.
    shell::widen_to_caption(Command1, true);
    Command4 = button(QStringLiteral("Command4"), QStringLiteral("OFF"), this);
    platform::setGeometryTwips(Command4, kWidthTwips - 90 - 900, 60, 900, 330);

    setTabOrder(Command4, formes);
    setTabOrder(formes, op);
    setTabOrder(op, Command1);
    setTabOrder(Command1, Command2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(3000);

    // Load: the table and the sorted list, the drawing centre and scale.
    m_table.init();
    QStringList names;
    for (const std::string& n : m_table.names)
        names << QString::fromStdString(n);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return sortKey(a) < sortKey(b); });
    formes->addItems(names);
    formes->setCurrentIndex(-1);
    // Before the first show the window has no frame: its outer height is the client height.
    m_view->load(platform::pixelsToTwips(frameGeometry().height()), shell::pi);

    // The window sees every key before the control that has the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{formes, op, Command1, Command2, Command4})
        w->installEventFilter(this);

    connect(formes, &QComboBox::activated, this, &desspi::choose);
    connect(op, &QCheckBox::toggled, this, &desspi::dessine);
    connect(Command1, &QPushButton::clicked, Timer1, qOverload<>(&QTimer::start));
    connect(Command2, &QPushButton::clicked, Timer1, &QTimer::stop);
    connect(Command4, &QPushButton::clicked, this, &desspi::unload);
    connect(Timer1, &QTimer::timeout, this, [this] {
        m_view->tick();
        dessine();
    });
    connect(Timer2, &QTimer::timeout, this, [this] { m_view->drawSteps(m_rng); });
    Timer2->start();
}

void desspi::showEvent(QShowEvent* event)
{
    shell::ToolWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        Command4->setFocus();
    }
}

void desspi::onUnload()
{
    Timer1->stop();
    Timer2->stop();
}

void desspi::choose(int index)
{
    if (index < 0)
        return;
    m_view->choose(m_table, formes->itemText(index).toStdString(), m_rng);
    dessine();
}

void desspi::dessine()
{
    const Drawing d = m_view->dessine(m_table);
    const platform::VbColour colour = paletteColour(m_view->couleur);
    surface->cls();
    for (const Segment& s : d.segments) {
        if (s.back) {
            surface->setDrawStyle(op->isChecked() ? platform::LineStyle::Invisible : platform::LineStyle::Dot);
            surface->setDrawWidth(1);
        } else {
            surface->setDrawStyle(platform::LineStyle::Solid);
            surface->setDrawWidth(2);
        }
        surface->line(s.x1, s.y1, s.x2, s.y2, colour);
    }
}

bool desspi::turnByKey(int key)
{
    CrystalView& v = *m_view;
    switch (key) {
    case Qt::Key_Left: v.azimut -= 1; return true;
    case Qt::Key_Up: v.inclinaison += 1; return true;
    case Qt::Key_Right: v.azimut += 1; return true;
    case Qt::Key_Down: v.inclinaison -= 1; return true;
    default: return false;
    }
}

void desspi::windowKey(int key)
{
    turnByKey(key);
    dessine();
}

void desspi::listKey(int key)
{
    // The list turns by one more degree.
    if (turnByKey(key))
        dessine();
    // Kept as the original does: the check box shows the two angles, tilt first.
    op->setText(angleText(m_view->inclinaison) + QLatin1Char(' ') + angleText(m_view->azimut));
}

bool desspi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        windowKey(key);
        if (watched == formes) {
            listKey(key);
            // The list never acts on a key: typing in its field chooses nothing.
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

void desspi::keyPressEvent(QKeyEvent* event)
{
    // Keys that a control passed on were handled when they reached it.
    const QWidget* focus = focusWidget();
    if (!focus || focus == this)
        windowKey(event->key());
    shell::ToolWindow::keyPressEvent(event);
}

}  // namespace crystals
