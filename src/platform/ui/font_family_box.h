// A list of the system's font families. The open list is as wide as its longest family; the
// closed box shows the chosen family whole or, when it is too long, elided (an editable box
// shows its start), with the whole name as tooltip.
#pragma once

#include <functional>

#include <QComboBox>
#include <QPointer>
#include <QStringList>

class QLineEdit;

namespace platform {

// The font families installed on the system. Tests install a source of their own; an empty
// function gives the system's back.
QStringList fontFamilies();
void setFontFamilySource(std::function<QStringList()> source);

class FontFamilyBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontFamilyBox(QWidget* parent = nullptr);

    // Width the closed box gives its text.
    int textRoom() const;
    // The current family as the closed box draws it: whole, or elided to textRoom().
    QString shownText() const;

    void showPopup() override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void refresh();

    QPointer<QLineEdit> m_hooked;
};

}  // namespace platform
