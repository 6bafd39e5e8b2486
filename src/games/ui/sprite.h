// Sprites: small child widgets of a play area that show a program-drawn picture with alpha.
// Only their opaque pixels take the mouse (the rest belongs to what lies under them), and
// raise()/lower() set their place in the drawing order.
//
// Positions and sizes are in the host's units: the scale of a platform::Canvas host (twips,
// pixels or its user scale), twips on any other widget.
//
//   auto* ball = new games::bille_c(table);   // a canvas
//   ball->setColor(1);                        // red
//   ball->setLeftTop(x - 195, y - 195);
#pragma once

#include <QImage>
#include <QWidget>

namespace games {

class Sprite : public QWidget {
    Q_OBJECT
public:
    explicit Sprite(QWidget* parent = nullptr);

    // What the sprite shows, at its size in pixels; the widget takes that size.
    void setSurface(const QImage& image);
    const QImage& surface() const { return m_surface; }
    bool opaqueAt(QPoint pixel) const;

    // Host units.
    void setLeftTop(double left, double top);
    void setBounds(double left, double top, double width, double height);
    double left() const { return m_left; }
    double top() const { return m_top; }
    double widthUnits() const;
    double heightUnits() const;
    // The centre, in host units.
    double centreX() const { return m_left + widthUnits() / 2; }
    double centreY() const { return m_top + heightUnits() / 2; }

    // Host units to pixels and back, for the host of this sprite.
    double unitsToPixelsX(double w) const;
    double unitsToPixelsY(double h) const;

signals:
    // A press on an opaque pixel; x and y in twips from the sprite's top left corner.
    void mouseDown(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveToUnits();

private:
    QImage m_surface;
    double m_left = 0, m_top = 0;
};

// Ball of the billiards tables and the chain shooter: 390 x 390 twips whatever size it is
// given; Color 0 blue, 1 red, 2 green. Comes to the front whenever it is redrawn.
class bille_c : public Sprite {
    Q_OBJECT
public:
    explicit bille_c(QWidget* parent = nullptr, int color = 0);
    int Color() const { return m_color; }
    void setColor(int color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    int m_color = 0;
};

// Carrom disc, 390 x 390 twips: Color 0 light yellow, 1 dark green with an orange rim, 2 red,
// 3 teal. Its presses come out as mouseDown.
class UserControl1 : public Sprite {
    Q_OBJECT
public:
    explicit UserControl1(QWidget* parent = nullptr, int color = 0);
    int Color() const { return m_color; }
    void setColor(int color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    int m_color = 0;
};

// Square disc of the gravitation games (195 x 195 twips when new): Color 0 light yellow,
// 1 green, 2 red, 3 teal; another Color shows nothing. Kept square: the side is the smaller
// of the sizes it is given.
class Billep : public Sprite {
    Q_OBJECT
public:
    explicit Billep(QWidget* parent = nullptr, int color = 0);
    int Color() const { return m_color; }
    void setColor(int color);
    // Host units; the disc takes the smaller side.
    void setSize(double width, double height);

private:
    void redraw();
    int m_color = 0;
};

// Picture sprite of the gravitation games, at the picture's own size: Color 0 submarine
// (915 x 210 twips), 1 surface ship (810 x 360), 2 fish (330 x 180), 3 sea mine (195 x 195),
// 4 satellite (315 x 195). Another Color changes nothing. Sent to the back when redrawn.
class subm : public Sprite {
    Q_OBJECT
public:
    explicit subm(QWidget* parent = nullptr, int color = 0);
    int Color() const { return m_color; }
    void setColor(int color);

private:
    void redraw();
    int m_color = 0;
};

// Tank, 495 x 195 twips, sent to the back when drawn.
class UserControl2 : public Sprite {
    Q_OBJECT
public:
    explicit UserControl2(QWidget* parent = nullptr);
};

// Any picture stretched to the size its host gives it. It repaints only when the new height
// differs from the last height seen, the height is at most 6000 and the width differs from
// the last width painted (sizes in twips, remembered rounded; set in host units).
class UserControl3 : public Sprite {
    Q_OBJECT
public:
    explicit UserControl3(QWidget* parent = nullptr);
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // Host units; runs the repaint rule.
    void setSize(double width, double height);
    void setBounds(double left, double top, double width, double height);
    int lastHeight() const { return m_lastHeight; }
    int lastWidth() const { return m_lastWidth; }
    // Times the picture has been painted (tests).
    int paints() const { return m_paints; }

private:
    void resizeRule();
    QImage m_picture;
    double m_width = 0, m_height = 0;
    int m_lastHeight = 0, m_lastWidth = 0;
    int m_paints = 0;
};

}  // namespace games
