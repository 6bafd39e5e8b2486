// "Cristaux": one of the 47 crystal forms drawn as a turning wireframe, the edges of faces
// turned away dotted (or hidden with "Opaque"); arrow keys turn it, "Anim" tumbles it.
#pragma once

#include <memory>
#include <random>

#include "crystals/crystal_table.h"
#include "crystals/crystal_view.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTimer;

namespace platform {
class Canvas;
}

namespace crystals {

class desspi : public shell::ToolWindow {
    Q_OBJECT
public:
    // `view` holds the chosen form, its angles and colour, and outlives the window so that
    // the next opening shows the same form; a window of its own is made when none is given.
    explicit desspi(std::shared_ptr<CrystalView> view = nullptr, QWidget* parent = nullptr);

    // Model point to window coordinates in twips at the current angles.
    void cvt(double x, double y, double z, double& X, double& Y) const { m_view->cvt(x, y, z, X, Y); }

    const CrystalView& view() const { return *m_view; }
    CrystalView& view() { return *m_view; }
    const CrystalTable& table() const { return m_table; }

    platform::Canvas* surface;  // the window's own drawing surface, under the controls
    QComboBox* formes;
    QCheckBox* op;
    QPushButton* Command1;  // "Anim"
    QPushButton* Command2;  // "Stop"
    QPushButton* Command4;  // "OFF"
    QTimer* Timer1;         // animation tick
    QTimer* Timer2;         // new animation steps

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void onUnload() override;

private:
    void choose(int index);
    void dessine();
    // Arrow keys: Left and Right turn the spin, Up and Down the tilt, by one degree.
    bool turnByKey(int key);
    void windowKey(int key);
    void listKey(int key);

    CrystalTable m_table;
    std::shared_ptr<CrystalView> m_view;
    std::mt19937 m_rng;
    bool m_shown = false;
};

}  // namespace crystals
