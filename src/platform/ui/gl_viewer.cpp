#include "platform/ui/gl_viewer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QOpenGLContext>
#include <QOpenGLWindow>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVBoxLayout>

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

// The native GL window inside the viewer. Mouse and keys go to the widgets beneath it.
class GlSurface : public QOpenGLWindow {
public:
    explicit GlSurface(GlViewer* viewer) : m_viewer(viewer)
    {
        setFlag(Qt::WindowTransparentForInput);
    }

protected:
    void initializeGL() override { m_viewer->initializeGL(); }
    void paintGL() override
    {
        const qreal ratio = devicePixelRatio();
        glViewport(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
        m_viewer->paintGL();
    }

private:
    GlViewer* m_viewer;
};

void GlViewer::setContextCheck(std::function<bool(GlViewer&)> check) { contextCheck() = std::move(check); }

GlViewer::GlViewer(QWidget* parent) : QWidget(parent), m_surface(new GlSurface(this)), m_timer(new QTimer(this))
{
    // The closest format to a double-buffered RGBA window with a 16-bit depth buffer, on a
    // context that still has glBegin/glEnd.
    QSurfaceFormat f = m_surface->requestedFormat();
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setDepthBufferSize(16);
    m_surface->setFormat(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* container = QWidget::createWindowContainer(m_surface, this);
    container->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(container);
    connect(m_timer, &QTimer::timeout, this, &GlViewer::affiche);
}

bool GlViewer::isValid() const { return m_surface->isValid(); }

QOpenGLContext* GlViewer::context() const { return m_surface->context(); }

void GlViewer::makeCurrent() { m_surface->makeCurrent(); }

void GlViewer::doneCurrent() { m_surface->doneCurrent(); }

QImage GlViewer::grabFramebuffer()
{
    if (!isValid())
        return {};
    m_surface->makeCurrent();
    const qreal ratio = m_surface->devicePixelRatio();
    const int w = static_cast<int>(m_surface->width() * ratio), h = static_cast<int>(m_surface->height() * ratio);
    glViewport(0, 0, w, h);
    paintGL();
    glFinish();
    QImage image(w, h, QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    m_surface->doneCurrent();
    // GL rows run bottom up; the picture is opaque.
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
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
    return m_initialised && isValid() && context() && context()->isValid() &&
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
    QWidget::showEvent(event);
    // The context is made when the surface is first exposed (then initializeGL checks it);
    // a replaced check decides once the show has settled.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && (m_initialised || contextCheck()))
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
    // Drawn now, in this tick: an update request would wait for the platform's update timer
    // (some milliseconds) before the frame is drawn.
    if (m_surface->isExposed()) {
        QPaintEvent paint(QRect(QPoint(0, 0), m_surface->size()));
        QCoreApplication::sendEvent(m_surface, &paint);
    } else {
        m_surface->update();
    }
    m_busy = false;
}

void GlViewer::initializeGL()
{
    m_initialised = true;
    if (contextUsable())
        initGl();
    // A failure is reported once the window is shown and prepared, outside the paint.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            checkContext();
    });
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
    // No colour material: nothing is lit, and it makes every colour call cost more.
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
