#include "platform/ui/gl_viewer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QAbstractSlider>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTimer>

#include "platform/ui/services.h"

namespace platform {

namespace {

std::function<bool(GlViewer&)>& contextCheck()
{
    static std::function<bool(GlViewer&)> check;
    return check;
}

int valueOf(const QAbstractSlider* bar, int fallback) { return bar ? bar->value() : fallback; }

}  // namespace

void GlViewer::setContextCheck(std::function<bool(GlViewer&)> check) { contextCheck() = std::move(check); }

GlViewer::GlViewer(QWidget* parent) : QOpenGLWidget(parent), m_timer(new QTimer(this))
{
    // The closest format to a double-buffered RGBA window with a 16-bit depth buffer, on a
    // context that still has glBegin/glEnd.
    QSurfaceFormat f = format();
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setDepthBufferSize(16);
    setFormat(f);
    connect(m_timer, &QTimer::timeout, this, &GlViewer::affiche);
}

void GlViewer::setClearColour(float red, float green, float blue)
{
    m_clear[0] = red;
    m_clear[1] = green;
    m_clear[2] = blue;
    m_setupPending = true;
}

void GlViewer::setAxes(GlAxes style, double length)
{
    m_axesStyle = style;
    m_axesLength = length;
}

void GlViewer::setRotationControls(QAbstractSlider* vit, QAbstractSlider* vx, QAbstractSlider* vy,
                                   QAbstractSlider* vz)
{
    m_vit = vit;
    m_vx = vx;
    m_vy = vy;
    m_vz = vz;
}

bool GlViewer::contextUsable()
{
    if (contextCheck())
        return contextCheck()(*this);
    return isValid() && context() && context()->isValid() &&
           context()->format().profile() != QSurfaceFormat::CoreProfile;
}

bool GlViewer::checkContext()
{
    if (m_failed)
        return false;
    const bool ok = contextUsable();
    if (!ok) {
        m_failed = true;
        m_timer->stop();
        fatalError(window(), QString::fromUtf8("Erreur lors de la sélection du format des pixels"),
                   QStringLiteral("Erreur Fatale"));
    }
    return ok;
}

void GlViewer::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    // The context is made when the widget first shows; check it once the show has settled.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            checkContext();
    });
}

void GlViewer::start()
{
    m_busy = true;
    // Before the first show the check after the show decides.
    if (isVisible() && !checkContext())
        return;
    m_setupPending = true;
    m_busy = false;
    m_started = true;
    m_timer->start(100);
}

void GlViewer::affiche()
{
    if (m_busy)
        return;
    m_busy = true;
    m_rotation += valueOf(m_vit, 100) * 60.0 / 1000.0;
    m_axis = {static_cast<double>(valueOf(m_vx, 0)), static_cast<double>(valueOf(m_vz, 100)),
              static_cast<double>(valueOf(m_vy, 0))};
    if (m_frameStep)
        m_frameStep();
    update();
    m_busy = false;
}

void GlViewer::initializeGL()
{
    // A failure is reported by the check after the show, once the window is prepared.
    if (contextUsable())
        initGl();
}

void GlViewer::initGl()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(90.0, 1.1, 0.1, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(m_clear[0], m_clear[1], m_clear[2], 1.0f);
    glBlendFunc(GL_ONE, GL_ONE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    m_setupPending = false;
}

void GlViewer::paintGL()
{
    if (m_failed || !contextUsable())
        return;
    if (m_setupPending)
        initGl();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_started)
        return;
    glLoadIdentity();
    gluLookAt(5, 1, 5, 0, 0, 0, 0, 1, 0);
    glPushMatrix();
    glShadeModel(GL_SMOOTH);
    glRotated(m_rotation, m_axis[0], m_axis[1], m_axis[2]);
    const double l = m_axesLength;
    // The same six ends: as three segments, or as one strip whose joins show too.
    glBegin(m_axesStyle == GlAxes::Segments ? GL_LINES : GL_LINE_STRIP);
    glColor3f(1, 0, 0);
    glVertex3d(l, 0, 0);
    glVertex3d(-l, 0, 0);
    glColor3f(0, 1, 0);
    glVertex3d(0, -l, 0);
    glVertex3d(0, l, 0);
    glColor3f(0, 0, 1);
    glVertex3d(0, 0, l);
    glVertex3d(0, 0, -l);
    glEnd();
    glColor3f(1, 1, 0.5f);
    if (m_content)
        m_content();
    glColor3f(1, 1, 1);
    glPopMatrix();
}

}  // namespace platform
