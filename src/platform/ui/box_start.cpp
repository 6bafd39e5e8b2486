#include "platform/ui/box_start.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace platform {

namespace {

// The box holds the focus of its window, active or not (the keypad readout keeps its selection
// while another window is in front).
bool holdsFocus(const QLineEdit* box)
{
    return box->hasFocus() || box->window()->focusWidget() == box;
}

// A text that the user has not typed (QLineEdit's modified flag: set by typing, cleared by
// setText) is shown from its start.
void showStart(QLineEdit* box)
{
    if (!box->isModified() && !holdsFocus(box) && box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

// Attached to one box: setText puts the cursor at the end, with or without a change of text.
class BoxStart : public QObject {
public:
    explicit BoxStart(QLineEdit* box) : QObject(box), m_box(box)
    {
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] { showStart(m_box); });
        box->installEventFilter(this);
        showStart(box);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_box->isModified())
            m_box->setCursorPosition(0);
        return false;
    }

private:
    QLineEdit* m_box;
};

constexpr const char* kAttached = "toolbox_box_start";

class BoxStartInstaller : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QLineEdit*>(watched);
                box && !qobject_cast<QAbstractSpinBox*>(box->parentWidget()) && !box->property(kAttached).toBool()) {
                box->setProperty(kAttached, true);
                new BoxStart(box);
            }
        return false;
    }
};

}  // namespace

void showStartOfWrittenBoxes()
{
    static QPointer<BoxStartInstaller> installer;
    if (installer || !QCoreApplication::instance())
        return;
    installer = new BoxStartInstaller(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installer);
}

}  // namespace platform
