#include "plotting/ui/aeml3d.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

#include "platform/ui/gl_viewer.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/parallel_rows.h"
#include "plotting/ui/fractal_job.h"
#include "plotting/ui/lyapunov_panel.h"

namespace plotting {

aeml3d::aeml3d(QWidget* parent)
    : vue_3d(QStringLiteral("aeml3d"), QStringLiteral("Modèle de Lyapunov"),
             viewer3d::FrameLook{{0.1f, 0.2f, 0.2f}, 1000, false}, parent),
      pb(Picture1),
      panel(new LyapunovPanel(Picture1, 5)),
      dbpr(new QCheckBox(QStringLiteral("Double précision"), Picture1)),
      m_job(new FractalJob(this)),
      m_field(std::make_unique<LyapunovField>())
{
    pb->setObjectName(QStringLiteral("pb"));
    Command1->hide();  // no draw button: drawing starts when a grid is computed
    dbpr->setObjectName(QStringLiteral("dbpr"));
    view->setAxes(platform::GlAxes::Strip, 1000);

    panel->Command3->setGeometry(6, 6, 40, 40);
    panel->stp->setGeometry(6, 14, 60, 22);
    panel->Command5->setGeometry(6, 50, 40, 40);
    auto& txt = panel->txt;
    txt[0]->setGeometry(72, 6, 66, 22);
    panel->between[0]->setGeometry(138, 6, 48, 22);
    txt[1]->setGeometry(186, 6, 66, 22);
    txt[2]->setGeometry(72, 34, 66, 22);
    panel->between[1]->setGeometry(138, 34, 48, 22);
    txt[3]->setGeometry(186, 34, 66, 22);
    txt[4]->setGeometry(72, 62, 180, 22);
    panel->crgb->setGeometry(262, 6, 80, 22);
    dbpr->setGeometry(262, 34, 150, 22);
    for (int k = 0; k < 4; ++k)
        panel->oc[static_cast<std::size_t>(k)]->setGeometry(262 + k * 44, 62, 44, 22);
    panel->fmxiLabel->setGeometry(430, 6, 180, 18);
    panel->fmxi->setGeometry(430, 26, 180, 18);
    panel->linc->setGeometry(430, 58, 100, 22);
    placeTurnControls(9500, 1000);  // speed, axis bars and "OFF" after them
    disconnect(Command2, nullptr, this, nullptr);
    connect(Command2, &QPushButton::clicked, this, &aeml3d::Command2_Click);
    connect(panel->Command3, &QPushButton::clicked, this, &aeml3d::Command3_Click);
    connect(dbpr, &QCheckBox::toggled, this, &aeml3d::dbpr_Click);
    connect(panel->stp, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_job->requestStop();
    });
    connect(m_job, &FractalJob::progress, this, [this](int rows) {
        if (rows > 0)
            panel->showPercent(std::min(100, 100 * (rows + 1) / m_size));
    });
    m_job->startedBy({panel->Command3});
    connect(m_job, &FractalJob::finished, this, &aeml3d::ended);
    for (QRadioButton* o : panel->oc)
        connect(o, &QRadioButton::toggled, this, [this] { m_sceneStale = true; });

    setPanel(1440, 0);
    Picture1->setMinimumWidth(platform::twipsToPixels(11200));
    resize(platform::twipsToPixels(11200), 720);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The worker writes into this window's members: it ends before they go.
aeml3d::~aeml3d() { m_job->cancel(); }

bool aeml3d::computing() const { return m_job->busy(); }

void aeml3d::dbpr_Click()
{
    m_size = dbpr->isChecked() ? 200 : 100;
    m_sceneStale = true;
}

void aeml3d::Command3_Click()
{
    m_job->stop();  // pressed again: the grid is computed again from the boxes as they stand
    panel->seed();
    const auto read = panel->parameters();
    if (!read) {
        // Refused parameters: no field of earlier ones stays drawn.
        m_fieldShown = false;
        m_sceneStale = true;
        frameStep();
        view->setBusy(false);
        return;
    }
    const LyapunovPanel::Parameters params = *read;
    view->setBusy(true);  // the timer draws nothing while the grid changes
    panel->setRunning(true);
    m_size = dbpr->isChecked() ? 200 : 100;
    const Iterations it = panel->iterations();
    const int n = m_size;
    LyapunovField* field = m_field.get();
    m_job->restart([field, n, params, it](const std::atomic<bool>& stop, std::atomic<int>& done) {
        return field->compute(n, params.ranges, sequence_table(params.word), it, default_threads(), stop, done);
    });
}

void aeml3d::ended(bool completed)
{
    panel->setRunning(false);
    m_sceneStale = true;
    // After a stop the view stays still, and empty, until a computation completes: the grid
    // holds part of other parameters than the boxes may show.
    if (!completed) {
        m_fieldShown = false;
        frameStep();
        view->update();
        return;
    }
    m_fieldShown = true;
    frameStep();  // the new field is the scene at once
    if (m_viewStarted) {
        view->setBusy(false);
    } else {
        view->start();  // set-up, busy cleared, a frame every 100 ms
        m_viewStarted = true;
    }
}

void aeml3d::frameStep()
{
    if (!m_fieldShown) {
        m_scene.clear();
        return;
    }
    const int scheme = panel->scheme();
    if (!m_sceneStale && m_sceneSize == m_size && m_sceneScheme == scheme)
        return;
    m_field->build_scene(m_size, scheme, m_scale, m_scene);
    m_sceneSize = m_size;
    m_sceneScheme = scheme;
    m_sceneStale = false;
}

void aeml3d::Command2_Click()
{
    panel->stp->setChecked(true);
    unload();
}

void aeml3d::onActivated()
{
    panel->seed();
    panel->emptyBoxes();
}

void aeml3d::onUnload()
{
    m_job->cancel();
    vue_3d::onUnload();
}

}  // namespace plotting
