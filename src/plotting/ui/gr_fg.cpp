#include "plotting/ui/gr_fg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "plotting/composed_graph.h"
#include "shell/ui/window_registry.h"

namespace plotting {

namespace {

// The picture, in twips (outer size).
constexpr int kGraphWidth = 9600;
constexpr int kGraphHeight = 6400;
constexpr platform::VbColour kBack = platform::vbRgb(64, 0, 0);
constexpr platform::VbColour kAxes = platform::vbRgb(255, 255, 192);

const char* const kOverlayRangeTip = "Si vous superposez des courbes, ne changez pas les intervalles !";

QSlider* slider(const char* name, int index, QWidget* parent)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setProperty("index", index);
    s->setRange(0, 10);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTickInterval(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(5);
    s->setFixedWidth(130);
    return s;
}

QLineEdit* range(const char* name, const char* text, QWidget* parent)
{
    auto* b = new QLineEdit(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(kOverlayRangeTip));
    b->setFixedWidth(60);
    return b;
}

using platform::namedButton;
}  // namespace

gr_fg::gr_fg(QWidget* parent)
    : ToolWindow(QStringLiteral("gr_fg"), QStringLiteral("Graphe Composé de deux fonctions"), shell::FormFlag::None,
                 parent)
{
    for (int k = 0; k < 2; ++k) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("ex"));
        c->setProperty("index", k);
        c->setProperty("tag", QStringLiteral("non"));  // formulas
        c->setMaxVisibleItems(15);
        ex[static_cast<std::size_t>(k)] = c;
        sa[static_cast<std::size_t>(k)] = slider("sa", k, this);
        sb[static_cast<std::size_t>(k)] = slider("sb", k, this);
    }
    x1 = range("x1", "-5", this);
    x2 = range("x2", "5", this);
    y1 = range("y1", "-5", this);
    y2 = range("y2", "5", this);

    p = new platform::Canvas(this);
    p->setObjectName(QStringLiteral("p"));
    p->setFixedSize(platform::twipsToPixels(kGraphWidth), platform::twipsToPixels(kGraphHeight));
    p->setBackColour(kBack);

    Command1 = namedButton("Command1", QString(), this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    platform::explainPicture(Command1, QStringLiteral("Tracer"));
    Command3 = namedButton("Command3", QStringLiteral("3D"), this);
    Command2 = namedButton("Command2", QStringLiteral("OFF"), this);
    Command6 = namedButton("Command6", QString(), this);
    Command6->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    platform::explainPicture(Command6, QStringLiteral("Aperçu"));
    Command6->setFlat(true);
    Command6->setFocusPolicy(Qt::NoFocus);
    runner = new platform::StepRunner(this);

    auto* controls = new QGridLayout();
    const char* const captions[2] = {"f(x) = ", "g(y) = "};
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        controls->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), k, 0);
        controls->addWidget(ex[i], k, 1);
        controls->addWidget(new QLabel(QStringLiteral("a x 10"), this), k, 2);
        controls->addWidget(sa[i], k, 3);
        controls->addWidget(new QLabel(QStringLiteral("b x 10"), this), k, 4);
        controls->addWidget(sb[i], k, 5);
    }
    controls->setColumnStretch(1, 1);
    auto* ranges = new QHBoxLayout();
    const struct {
        const char* caption;
        QLineEdit* box;
    } rows[] = {{"de x = ", x1}, {"à x = ", x2}, {"de y = ", y1}, {"à y = ", y2}};
    for (const auto& r : rows) {
        ranges->addWidget(new QLabel(QString::fromUtf8(r.caption), this));
        ranges->addWidget(r.box);
    }
    ranges->addStretch(1);
    for (QPushButton* b : {Command6, Command1, Command3, Command2})
        ranges->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(ranges);
    layout->addWidget(p, 0, Qt::AlignHCenter);

    // The intervals of u and v: an empty end is 0.
    for (QLineEdit* e : {x1, x2, y1, y2})
        platform::declareInput(e, platform::InputRule::real().emptyMeans(0))->computedBy(Command1);
    // A start stays below its end (5 as the window opens).
    for (QLineEdit* e : {x1, y1})
        platform::declarationOf(e)->noAnswerAt(platform::Edge::Grouped);
    for (int k = 0; k < 2; ++k) {
        platform::declareInput(sa[static_cast<std::size_t>(k)], platform::InputRule::whole(platform::Domain::wholeRange(0, 10)));
        platform::declareInput(sb[static_cast<std::size_t>(k)], platform::InputRule::whole(platform::Domain::wholeRange(0, 10)));
    }

    runner->startedBy({Command1});  // pressed again, the drawing starts over

    connect(Command1, &QPushButton::clicked, this, &gr_fg::trace_compose);
    connect(Command2, &QPushButton::clicked, this, &gr_fg::unload);
    connect(Command3, &QPushButton::clicked, this, [] {
        if (shell::ToolWindow* w = shell::show_window(QStringLiteral("csurf4"))) {
            // It opens maximised; a fixed border would keep it from filling the screen.
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            w->showMaximized();
        }
    });
    connect(runner, &platform::StepRunner::finished, this, &gr_fg::finish);

    // Load: the lists, opening on a sine of x and a cosine of y (so that the intervals draw a
    // curve at once), and the axes across the picture's middle.
    for (int i = 0; i < kComposedFunctions; ++i) {
        ex[0]->addItem(QString::fromStdString(composedCaption(i, false)));
        ex[1]->addItem(QString::fromStdString(composedCaption(i, true)));
    }
    ex[0]->setCurrentIndex(0);
    ex[1]->setCurrentIndex(1);
    const QSize outer = p->outerSize() * platform::kTwipsPerPixel;
    platform::LineElement vertical, horizontal;
    vertical.x1 = vertical.x2 = outer.width() / 2.0;
    vertical.y2 = outer.height();
    horizontal.y1 = horizontal.y2 = outer.height() / 2.0;
    horizontal.x2 = outer.width();
    vertical.colour = horizontal.colour = kAxes;
    p->setLineElements({vertical, horizontal});
}

gr_fg::~gr_fg() = default;

bool gr_fg::busy() const { return runner->busy(); }

void gr_fg::onUnload() { runner->stop(); }

ComposedChoice gr_fg::choice(int k) const
{
    const auto i = static_cast<std::size_t>(k);
    return {ex[i]->currentIndex(), sa[i]->value() / 10.0, sb[i]->value() / 10.0};
}

void gr_fg::trace_compose()
{
    runner->stop();  // a drawing on the way is of the intervals before
    p->cls();
    // An empty interval end is 0; an end that is not a number draws nothing. u and v run from
    // the first end to the second whichever is larger (x from 5 to -5 is another curve than
    // from -5 to 5), and equal ends hold the parameter at one value.
    const auto ends = platform::readInputs<4>({x1, x2, y1, y2});
    if (!ends)
        return;
    const auto [from, to, below, above] = *ends;
    m_trace = std::make_unique<ComposedTrace>(p->scaleWidth(), p->scaleHeight(), from, to, below, above);
    runner->restart([this] {
        // The lists and sliders are read again at every point.
        if (const auto s = m_trace->step(choice(0), choice(1)))
            p->line(s->x1, s->y1, s->x2, s->y2, s->colour);
        return !m_trace->done();
    });
}

void gr_fg::finish(bool completed)
{
    // A stopped drawing is no curve of the intervals shown: the part drawn goes.
    if (!completed && m_trace)
        p->cls();
    m_trace.reset();
}

}  // namespace plotting
