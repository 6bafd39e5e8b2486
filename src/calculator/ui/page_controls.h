// Factories and small controls shared by the calculator's tool pages and windows.
#pragma once

#include <optional>

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QVariant>

class QGridLayout;
class QLabel;
class QWidget;

namespace calculator {

// The control, given its object name and, for an element of a control array, its index.
template <class Control>
Control* named(Control* c, const char* name, int index = -1)
{
    c->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        c->setProperty("index", index);
    return c;
}

// A new control named `name` at a fixed place on its parent.
template <class Control>
Control* placed(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* c = named(new Control(parent), name);
    c->setGeometry(x, y, w, h);
    return c;
}

// A caption for a grid page; bold when it heads the page.
QLabel* caption(const QString& text, QWidget* parent, bool heading = false);

// A caption at a fixed place on its parent.
QLabel* placedCaption(QWidget* parent, const QString& text, int x, int y, int w, int h = 20);

// The grid that lays out a page's controls.
QGridLayout* pageGrid(QWidget* page, int hMargin = 4, int vMargin = 2, int hSpacing = 3, int vSpacing = 1);

// Writes a box only when its text changes, so boxes that rewrite each other come to rest.
bool setIfChanged(QLineEdit* box, const QString& text);

// A list's chosen position, kept with the main window under `section` and the list's name (a
// control array's element as "name(index)"), as its boxes are: the answers restored beside a
// list belong to the choice it is given back.
void storeListPosition(const QString& section, const QComboBox* list);
// The position stored for the list, or `fallback` when none is stored or it is not one of its
// positions (-1, nothing chosen, is one).
int storedListPosition(const QString& section, const QComboBox* list, int fallback);

// A French text of the program in the user's language.
QString tr8(const char* french);
QString tr8(const QString& french);

// Hourglass pointer for the length of a scope.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A combo box that tells when its list is about to open (for lists rebuilt at each opening).
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void droppingDown();
};

// A single-line box that reports mouse clicks and double-clicks.
class ClickableEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace calculator
