#include "shell/ui/forms.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include "platform/ui/qt_helpers.h"
#include "platform/ui/tab_rows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/tool_window.h"

namespace shell {

namespace {

FormFlags flagsOf(const QWidget* w)
{
    if (const auto* t = qobject_cast<const ToolWindow*>(w))
        return t->formFlags();
    return FormFlag::None;
}

// Single-line text boxes that belong to the window (not the editors inside combo or spin boxes).
bool isTextBox(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return e && !e->objectName().isEmpty() && !e->objectName().startsWith(QLatin1String("qt_"));
}

void setBase(QWidget* w, int vbColour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, platform::toQColor(static_cast<platform::VbColour>(vbColour)));
    w->setPalette(p);
}

}  // namespace

QSet<QString>& forms_open()
{
    static QSet<QString> open;
    return open;
}

QString control_key(const QWidget* control)
{
    const QVariant index = control->property("index");
    if (index.isValid())
        return QStringLiteral("%1(%2)").arg(control->objectName()).arg(index.toInt());
    return control->objectName();
}

void static_edge(QWidget* button)
{
    button->setProperty("static_edge", true);
}

void translate_form(QWidget* window)
{
    const auto tr = [](const QString& s) { return s.size() > 1 ? traduit(s) : s; };
    window->setWindowTitle(tr(window->windowTitle()));
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* c : children) {
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            b->setText(tr(b->text()));
        else if (auto* l = qobject_cast<QLabel*>(c))
            l->setText(tr(l->text()));
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            g->setTitle(tr(g->title()));
        else if (auto* tw = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < tw->count(); ++i)
                tw->setTabText(i, tr(tw->tabText(i)));
        else if (auto* rows = qobject_cast<platform::TabRows*>(c))
            for (int i = 0; i < rows->count(); ++i)
                rows->setTabText(i, tr(rows->tabText(i)));
        if (!c->toolTip().isEmpty())
            c->setToolTip(tr(c->toolTip()));
        if (auto* cb = qobject_cast<QComboBox*>(c); cb && cb->property("tag").toString() != QLatin1String("non"))
            for (int i = 0; i < cb->count(); ++i)
                cb->setItemText(i, tr(cb->itemText(i)));
    }
}

void prepare_form(QWidget* window)
{
    const QString name = window->objectName();
    const FormFlags flags = flagsOf(window);
    if (flags.testFlag(FormFlag::NoPrepare) || forms_open().contains(name))
        return;
    forms_open().insert(name);

    const int textColour = get_param_int("init", "sclrt", kDefaultTextColour);
    const int listColour = get_param_int("init", "sclrl", kDefaultListColour);

    const bool isMain = flags.testFlag(FormFlag::MainWindow);
    if (!isMain && !flags.testFlag(FormFlag::NoCentre)) {
        if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize size = window->frameGeometry().size().expandedTo(window->size());
            window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
        }
    }
    if (!isMain && !flags.testFlag(FormFlag::KeepBorder) && window->isWindow())
        window->setFixedSize(window->size());

    const auto children = window->findChildren<QWidget*>();
    for (QWidget* c : children) {
        if (isTextBox(c)) {
            auto* e = static_cast<QLineEdit*>(c);
            if (!flags.testFlag(FormFlag::NoRestore) && !c->property("norestore").toBool()) {
                // An array element without a key of its own takes the array's shared key.
                QString key = control_key(c);
                if (!params().find(name.toStdString(), key.toStdString()))
                    key = c->objectName();
                const QString stored = get_param(name, key);
                if (!stored.trimmed().isEmpty())
                    e->setText(stored);
            }
            if (e->hasFrame())
                setBase(e, textColour);
        } else if (qobject_cast<QAbstractButton*>(c) && c->inherits("QPushButton")) {
            static_edge(c);
        } else if (qobject_cast<QComboBox*>(c)) {
            setBase(c, listColour);
        }
    }

    if (langue() != 0)
        translate_form(window);
}

void save_form(QWidget* window)
{
    const QString name = window->objectName();
    if (!flagsOf(window).testFlag(FormFlag::NoSave)) {
        const auto children = window->findChildren<QWidget*>();
        for (QWidget* c : children)
            if (isTextBox(c) && !c->property("nosave").toBool())
                set_param(name, control_key(c), static_cast<QLineEdit*>(c)->text());
    }
    forms_open().remove(name);
}

}  // namespace shell
