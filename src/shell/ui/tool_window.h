// Base of every window: prepares itself on its first show or activation (once per opening)
// and saves its single-line text boxes when it closes.
#pragma once

#include <QFlags>
#include <QWidget>

namespace shell {

enum class FormFlag {
    None = 0,
    NoPrepare = 1,    // never prepared: no restoring, colours or translation
    NoRestore = 2,    // prepared, but its text boxes are not restored
    NoSave = 4,       // its text boxes are never stored
    KeepBorder = 8,   // stays resizable
    NoCentre = 16,    // keeps its own position
    MainWindow = 32,  // the calculator: prepared by its own code, neither centred nor bordered
    OwnTabOrder = 64, // sets its own tab order instead of the order by position
    Game = 128,       // a game: its push buttons take no keyboard focus and pass every key on to the window
};
Q_DECLARE_FLAGS(FormFlags, FormFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FormFlags)

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's name (objectName and settings section); `caption` its title.
    ToolWindow(const QString& name, const QString& caption, FormFlags flags = FormFlag::None,
               QWidget* parent = nullptr);

    FormFlags formFlags() const { return m_flags; }

    // Closes the window the way "OFF" does (its unloading runs, then it is deleted).
    void unload() { close(); }
    // True once the window has been closed (it is deleted at the next turn of the event loop).
    bool isUnloaded() const { return m_unloaded; }

protected:
    // Every activation from another window (not a return from its own message box),
    // after the preparation.
    virtual void onActivated() {}
    // Before the text boxes are saved: stop timers and running work here.
    virtual void onUnload() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FormFlags m_flags;
    bool m_unloaded = false;
};

}  // namespace shell
