// "Dessin Vectoriel": a canvas with up to 128 labels, lines and shapes created with tool
// buttons, placed, selected, dragged and edited in a 24-row property panel with a palette;
// drawings are kept in "drw_" files and the canvas copies to the clipboard.
#pragma once

#include <array>

#include <QLabel>

#include "graphics/vector_editor.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace platform {
class Canvas;
}

namespace graphics {

class palette_couleurs;

// A label slot `b(i)` on the canvas; its mouse events report canvas positions in twips.
class DrawingLabel : public QLabel {
    Q_OBJECT
public:
    DrawingLabel(platform::Canvas* canvas, int index);
    int index() const { return m_index; }

signals:
    void pressed(int index, double x, double y);
    void moved(double x, double y);
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF canvasPoint(const QPointF& local) const;

    platform::Canvas* m_canvas;
    int m_index;
};

class desvect : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit desvect(QWidget* parent = nullptr);

    QWidget* Picture1;
    QWidget* Picture3;
    QScrollArea* scroll;
    platform::Canvas* Picture2;
    QLineEdit* id;
    QLineEdit* w;
    QLineEdit* h;
    QLineEdit* bc;
    QLineEdit* p;
    QCheckBox* vas;
    QLabel* lxy;
    std::array<QPushButton*, 10> Command1{};
    std::array<QRadioButton*, 3> os{};
    QLineEdit* ns;
    QWidget* prp;
    std::array<QLabel*, kPropertyRows> lp{};
    std::array<QLineEdit*, kPropertyRows> tp{};  // null on list rows
    std::array<QComboBox*, kPropertyRows> cp{};  // null on text rows
    palette_couleurs* pclr;
    QPushButton* Command5;
    QTimer* Timer1;
    std::array<DrawingLabel*, kDrawingSlots> b{};

    const VectorEditor& editor() const { return m_editor; }
    int cible_couleur() const { return m_cible_couleur; }
    // Canvas size in twips and its colour, as the drawing file stores them.
    double canvasWidth() const { return m_canvasWidth; }
    double canvasHeight() const { return m_canvasHeight; }
    platform::VbColour canvasColour() const { return m_canvasColour; }

    void init();
    void enreg_obj();
    // The drawing of the `id` box read back (what leaving the box does).
    void loadDrawing();
    void essai() {}
    void redessine() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onUnload() override;

private:
    void command(int index);
    void create(ObjectKind kind);
    void deleteObject();
    void deleteDrawing();
    void choosePicture();
    void copyPicture();

    void canvasDown(double x, double y);
    void canvasMove(double x, double y);
    void labelDown(int index, double x, double y);
    void labelMove(double x, double y);
    void showSelection();
    void setPointer(double x, double y);

    void remp_combos();
    void remp_bstyle();
    void aff_prop();
    void declareRowSamples();
    void applyRow(int row);
    // The property panel takes edits only while the selection names an object in use.
    void panelFollowsSelection();
    // A row's text as the object reads it: a Boolean list's items stand for "False" and "True".
    QString rowValue(int row, const QString& text) const;
    void setRowText(int row, const QString& text);  // without applying
    void showDragRows();
    void openPalette(int target);
    void paletteClick(int cell);

    void sizeChange();
    void colourChange();
    void loadPicture();
    void resizeCanvas(double widthTwips, double heightTwips);

    void showObject(ObjectKind kind, int index);
    void showLabel(int index);
    void showElements();
    void showAllObjects();
    void tick();

    VectorEditor m_editor;
    int m_cible_couleur = -1;
    double m_canvasWidth = 10000, m_canvasHeight = 10000;
    platform::VbColour m_canvasColour = 0xFFFFFF;
    bool m_autoSize = false;  // the canvas takes the size of each picture loaded
};

}  // namespace graphics
