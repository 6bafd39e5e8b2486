#include "plotting/ui/fspi.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "platform/ui/write_input.h"
#include "shell/ui/app_state.h"

namespace plotting {

namespace {

constexpr int kFieldWidth = 9360;
constexpr int kFieldHeight = 6960;
constexpr int kLines = 12;
constexpr int kSlowIncrements = 10000;
// The slow animation: the needle moves every kMoveMs by this many increments, about a second
// a throw.
constexpr int kIncrementsPerMove = 100;
constexpr int kMoveMs = 10;
const QString kSection = QStringLiteral("pia");
constexpr double kMostThrows = 1e9;  // needles in one press

QLineEdit* box(const char* name, const char* text, QWidget* parent)
{
    auto* b = new QLineEdit(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(150);
    return b;
}

}  // namespace

fspi::fspi(QWidget* parent)
    : ToolWindow(QStringLiteral("fspi"), QStringLiteral("Calcul Statistique de Pi"), shell::FormFlag::None, parent),
      m_random(std::make_unique<platform::UniformSource>(platform::clockSeed(), platform::clockSeed))
{
    field = new platform::Canvas(this);
    field->setObjectName(QStringLiteral("field"));
    field->setBorder(false);
    field->setFixedSize(platform::twipsToPixels(kFieldWidth), platform::twipsToPixels(kFieldHeight));
    field->setBackColour(platform::fromQColor(palette().color(QPalette::Window)));

    nbl = box("nbl", "1", this);
    nbl->setFixedWidth(70);
    r = new QCheckBox(QStringLiteral("Rapide"), this);
    r->setObjectName(QStringLiteral("r"));
    nlt = box("nlt", "", this);
    nlc = box("nlc", "", this);
    pia = box("pia", "", this);
    erp = box("erp", "", this);
    Command7 = new QPushButton(this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    platform::explainPicture(Command7, QStringLiteral("Lancer les aiguilles"));
    Command7->setIconSize(QSize(24, 24));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    platform::explainPicture(Command1, QStringLiteral("Remettre les totaux à zéro"));
    Command1->setIconSize(QSize(24, 24));
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    runner = new platform::StepRunner(this);

    auto* panel = new QGridLayout();
    int row = 0;
    auto* count = new QHBoxLayout();
    count->addWidget(Command7);
    count->addWidget(nbl);
    count->addWidget(new QLabel(QStringLiteral("fois"), this));
    count->addStretch(1);
    panel->addLayout(count, row++, 0, 1, 2);
    panel->addWidget(r, row++, 0, 1, 2);
    const struct {
        const char* caption;
        QLineEdit* box;
    } rows[] = {{"Nb Lancements (A)", nlt}, {"Nb Coupes (B)", nlc}, {"Approximation de Pi (2A/B)", pia}};
    for (const auto& x : rows) {
        panel->addWidget(new QLabel(QString::fromUtf8(x.caption), this), row++, 0, 1, 2);
        panel->addWidget(x.box, row++, 0, 1, 2);
    }
    panel->addWidget(new QLabel(QStringLiteral("Erreur"), this), row++, 0, 1, 2);
    auto* error = new QHBoxLayout();
    error->addWidget(erp);
    error->addWidget(new QLabel(QStringLiteral("%"), this));
    error->addStretch(1);
    panel->addLayout(error, row++, 0, 1, 2);
    panel->setRowStretch(row++, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    panel->addLayout(buttons, row, 0, 1, 2);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(field);
    layout->addLayout(panel);

    // How many needles one press throws (an empty box throws one); the totals and the
    // estimate are the program's.
    platform::declareInput(nbl, platform::InputRule::count(kMostThrows).emptyMeans(1))->computedBy(Command7)->answersAtRandom();
    platform::declareAnswerBoxes({nlt, nlc, pia, erp});

    // The throws run as long work: pressed again, the button starts over with the count shown;
    // the totals grow as they go and stay when a run stops.
    runner->startedBy({Command7});

    connect(Command7, &QPushButton::clicked, this, &fspi::lancer_aiguilles);
    connect(Command1, &QPushButton::clicked, this, &fspi::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &fspi::unload);
    showNeedle();
}

fspi::~fspi() = default;

bool fspi::busy() const { return runner->busy(); }

void fspi::showNeedle()
{
    std::vector<platform::LineElement> lines;
    for (int i = 0; i < kLines; ++i) {
        platform::LineElement l;
        l.x2 = kFieldWidth;
        l.y1 = l.y2 = i * kLineSpacing;
        lines.push_back(l);
    }
    platform::LineElement n;
    n.x1 = m_needle.x1;
    n.y1 = m_needle.y1;
    n.x2 = m_needle.x2;
    n.y2 = m_needle.y2;
    n.colour = platform::vbRgb(192, 0, 0);
    n.widthPx = 2;
    if (m_needleShown)
        lines.push_back(n);
    field->setLineElements(std::move(lines));
}

void fspi::showTotals()
{
    const double a = storedTotal(QStringLiteral("nlt"));
    const double b = storedTotal(QStringLiteral("nlc"));
    nlt->setText(platform::fmt(a));
    nlc->setText(platform::fmt(b));
    showEstimate(a, b, false);
}

double fspi::storedTotal(const QString& key) { return shell::get_param_num(kSection, key, 0); }

void fspi::showEstimate(double a, double b, bool signedError)
{
    // No crossing yet: no estimate, and none of earlier totals beside these.
    const auto p = piEstimate(a, b);
    if (!p) {
        platform::clearAnswers({pia, erp});
        return;
    }
    pia->setText(platform::fmt(*p));
    // The error of the estimate as shown (the program wrote the box).
    if (const auto shown = platform::readNumber(pia->text().toStdString()))
        erp->setText(platform::fmt(piErrorPercent(*shown, signedError)));
}

void fspi::onActivated() { showTotals(); }

void fspi::onUnload() { runner->stop(); }

void fspi::Command1_Click()
{
    // The reset stops a run first: its throws would go on adding to the new totals.
    runner->stop();
    shell::set_param(kSection, QStringLiteral("nlt"), 0);
    shell::set_param(kSection, QStringLiteral("nlc"), 0);
    showTotals();
}

void fspi::lancer_aiguilles()
{
    // A count that is not a whole number from 1 throws nothing: the throws of a run stop, the
    // totals, the estimate and the needle of earlier throws are not shown beside it.
    const auto count = platform::readInput(nbl);
    if (!count) {
        runner->stop();
        platform::clearAnswers({nlt, nlc, pia, erp});
        m_needleShown = false;
        showNeedle();
        return;
    }
    // More than 10 throws go fast. (Ticked by the throw, not by the typing, so that a count
    // typed on the way to one that is refused changes nothing.)
    if (*count > 10)
        r->setChecked(true);
    shell::play_sound(QStringLiteral("WILDEEP.WAV"));
    // A run on the way stops (its throws stay in the totals); this one throws the count shown.
    runner->stop();
    m_count = *count;
    m_random->reseed();
    m_done = 0;
    m_steps = 0;
    runner->restart([this] { return step(); });
}

void fspi::throwOne()
{
    const NeedleThrow t = throwNeedle(*m_random);
    ++m_done;
    // The totals are the stored ones; the boxes only show them.
    const double a = storedTotal(QStringLiteral("nlt")) + 1;
    const double b = storedTotal(QStringLiteral("nlc")) + (t.crossed ? 1 : 0);
    nlt->setText(platform::fmt(a));
    nlc->setText(platform::fmt(b));
    showEstimate(a, b, true);
    shell::set_param(kSection, QStringLiteral("nlt"), a);
    shell::set_param(kSection, QStringLiteral("nlc"), b);

    m_from = m_needle;
    m_to = t.needle;
    m_needleShown = true;
    m_k = 0;
    m_steps = r->isChecked() ? 1 : kSlowIncrements;
    m_clock.start();
}

bool fspi::step()
{
    if (m_steps == 0) {
        throwOne();
        return true;
    }
    // The slow needle moves with the clock; between its moves the step gives the time back.
    const int k = m_steps == 1 ? 1 : static_cast<int>(std::min<qint64>(m_steps, m_clock.elapsed() / kMoveMs * kIncrementsPerMove));
    if (k == m_k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    m_k = k;
    m_needle = needleAt(m_from, m_to, m_k, m_steps);
    if (m_k >= m_steps) {
        m_needle = m_to;
        if (m_steps != 1)
            shell::play_sound(QStringLiteral("TAC.WAV"));
        m_steps = 0;
    }
    showNeedle();
    return m_steps != 0 || m_done < m_count;
}

}  // namespace plotting
