// "Modèle de Lyapunov": the Lyapunov exponent on a 100 x 100 (or 200 x 200) grid of (a, b)
// values, computed on worker threads, then shown as a coloured height field turning on the
// 3-D viewer frame. The view stays still while a grid is computed, and empty after a stop.
#pragma once

#include <memory>

#include "plotting/lyapunov_field.h"
#include "viewer3d/ui/vue_3d.h"

class QCheckBox;
class QLabel;
class QSlider;

namespace plotting {

class FractalJob;
class LyapunovPanel;

class aeml3d : public viewer3d::vue_3d {
    Q_OBJECT
public:
    explicit aeml3d(QWidget* parent = nullptr);
    ~aeml3d() override;

    void Command3_Click();  // compute the grid, then start the view
    void Command2_Click();  // "OFF"
    void dbpr_Click();
    bool computing() const;

    QWidget*& pb;
    LyapunovPanel* panel;
    QCheckBox* dbpr;

    int taille_grille() const { return m_size; }
    const LyapunovField& field() const { return *m_field; }
    double heightScale() const { return m_scale; }

protected:
    void frameStep() override;
    void onActivated() override;
    void onUnload() override;

private:
    void ended(bool completed);

    FractalJob* m_job;
    std::unique_ptr<LyapunovField> m_field;
    int m_size = 100;
    double m_scale = 0;  // the last height scale (0 before any: a flat field)
    // The scene is made again only when the grid, its size or the scheme changed.
    int m_sceneSize = 0, m_sceneScheme = -1;
    bool m_sceneStale = true;
    bool m_fieldShown = true;   // false after refused parameters: no field is drawn
    bool m_viewStarted = false;  // the view turns from the first completed grid on
};

}  // namespace plotting
