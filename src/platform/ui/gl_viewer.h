// The OpenGL view of the 3-D viewers: a widget hosting a window-backed GL surface (drawn
// straight into its own native window, which costs far less than composing a QOpenGLWidget
// into the top-level window) on a compatibility-profile context, issuing the GL 1.1 / GLU
// calls of the viewers, in this order.
//   Set-up (first paint, and again after each start()): perspective of 90 degrees, aspect
//   1.1 whatever the shape, near 0.1, far 500; model-view matrix; clear colour with alpha 1;
//   blend function (one, one), never enabled; smooth shading; depth test; colour material.
//   Frame: clear colour and depth; identity; camera at (5, 1, 5) looking at the origin, y up;
//   push; smooth shading; rotate by rotation() about (vx, vz, vy); axes; colour (1, 1, 0.5);
//   the window's content; colour white; pop. Qt swaps the buffers.
//
// Use:
//   auto* view = new platform::GlViewer(window);
//   view->setClearColour(0.1f, 0.3f, 0.2f);
//   view->setAxes(platform::GlAxes::Segments, 10000);   // Strip for the fractal view
//   view->setRotationControls(vit, vx, vy, vz);          // read at every tick
//   view->setFrameStep([&] { ...compute this frame's content... });   // runs inside a tick
//   view->setContent([&] { ...glBegin / glVertex / glEnd... });      // context current
//   drawButton -> view->start();   // busy, set-up, busy cleared, Timer2 at 100 ms
// Each tick of timer() runs affiche(): nothing while busy(); else busy, the turn by
// vit x 60 / 1000 degrees, the frame step, the frame drawn at once, busy cleared. Nothing but the clear
// colour shows before the first start(). Without a usable OpenGL context the view shows
// "Erreur lors de la sélection du format des pixels" titled "Erreur Fatale" and the program
// ends through platform::fatalError (the shell saves the windows and settings first).
#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QWidget>

class QAbstractSlider;
class QOpenGLContext;
class QTimer;

namespace platform {

enum class GlAxes {
    Segments,  // three segments: red x, green y, blue z
    Strip,     // one strip through the six ends, so the joins show too (fractal view)
};

class GlSurface;

class GlViewer : public QWidget {
    Q_OBJECT
public:
    explicit GlViewer(QWidget* parent = nullptr);

    void setClearColour(float red, float green, float blue);
    void setAxes(GlAxes style, double length);
    void setRotationControls(QAbstractSlider* vit, QAbstractSlider* vx, QAbstractSlider* vy,
                             QAbstractSlider* vz);
    void setFrameStep(std::function<void()> step) { m_frameStep = std::move(step); }
    void setContent(std::function<void()> content) { m_content = std::move(content); }

    // The draw button's part: set-up again, then a frame every 100 ms.
    void start();
    // One tick of Timer2.
    void affiche();

    QTimer* timer() const { return m_timer; }  // Timer2: interval 0 and stopped until start()
    bool busy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }
    double rotation() const { return m_rotation; }
    bool started() const { return m_started; }

    // The turn axis used by the last tick: (vx, vz, vy).
    std::array<double, 3> rotationAxis() const { return m_axis; }

    // Tests: replaces the check of the context (true when usable); null restores it.
    static void setContextCheck(std::function<bool(GlViewer&)> check);

    // The GL surface, as a QOpenGLWidget offers it.
    bool isValid() const;
    QOpenGLContext* context() const;
    void makeCurrent();
    void doneCurrent();
    // Draws the current frame again and reads it back (the picture the window shows).
    QImage grabFramebuffer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class GlSurface;
    void initializeGL();
    void paintGL();
    void initGl();
    bool contextUsable();
    bool checkContext();  // the fatal end when the context is not usable

    GlSurface* m_surface;
    bool m_initialised = false;
    QTimer* m_timer;
    QAbstractSlider* m_vit = nullptr;
    QAbstractSlider* m_vx = nullptr;
    QAbstractSlider* m_vy = nullptr;
    QAbstractSlider* m_vz = nullptr;
    std::function<void()> m_frameStep;
    std::function<void()> m_content;
    float m_clear[3] = {0.1f, 0.3f, 0.2f};
    GlAxes m_axesStyle = GlAxes::Segments;
    double m_axesLength = 10000;
    bool m_busy = false;
    bool m_started = false;
    bool m_setupPending = true;
    bool m_failed = false;
    double m_rotation = 0;
    std::array<double, 3> m_axis{0, 100, 0};
};

}  // namespace platform
