/*
 * Implements the shared page helpers: captions and grids that lay out tool pages, a list's chosen
 * position kept in the main window's settings, boxes written only on change, translation of French
 * texts, a scoped wait cursor, and two controls that emit extra signals. The two position
 * functions pair up: storeListPosition writes the index under the list's control key, and
 * storedListPosition reads it back and checks it against the list's current count. A list must
 * therefore be filled before its stored position is read.
 */
#include "calculator/ui/page_controls.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace calculator {

QLabel* caption(const QString& text, QWidget* parent, bool heading)
{
    auto* l = new QLabel(text, parent);
    if (heading) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    platform::roomForAccents(l);
    return l;
}

void storeListPosition(const QString& section, const QComboBox* list)
{
    shell::set_param(section, shell::control_key(list), list->currentIndex());
}

int storedListPosition(const QString& section, const QComboBox* list, int fallback)
{
    const int stored = shell::get_param_int(section, shell::control_key(list), fallback);
    // A stored index that no longer fits the list as now filled falls back; for a 5-item list, 7
    // gives `fallback`, while -1 is kept.
    return stored >= -1 && stored < list->count() ? stored : fallback;
}

QLabel* placedCaption(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QGridLayout* pageGrid(QWidget* page, int hMargin, int vMargin, int hSpacing, int vSpacing)
{
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(hMargin, vMargin, hMargin, vMargin);
    grid->setHorizontalSpacing(hSpacing);
    grid->setVerticalSpacing(vSpacing);
    return grid;
}

bool setIfChanged(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return false;
    box->setText(text);
    return true;
}

QString tr8(const char* french) { return shell::traduit(QString::fromUtf8(french)); }

QString tr8(const QString& french) { return shell::traduit(french); }

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

void DropDownCombo::showPopup()
{
    emit droppingDown();
    QComboBox::showPopup();
}

void ClickableEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so the box has placed its cursor before `clicked` goes out;
    // only the left button emits.
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ClickableEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

}  // namespace calculator
