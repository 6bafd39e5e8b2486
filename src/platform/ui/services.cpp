#include "platform/ui/services.h"

#include <cstdio>
#include <cstdlib>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QUrl>

#include "platform/ui/message_box.h"

namespace platform {

namespace {

constexpr int kTitleBarButtonsPx = 140;  // icon, minimise, maximise and close of a title bar

class DesktopShellOpener : public ShellOpener {
public:
    bool open(const QString& target) override
    {
        const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
        return QDesktopServices::openUrl(url);
    }
};

class EffectSoundOutput : public SoundOutput {
public:
    void play(const QString& wavPath) override
    {
        // Owned by the application: an effect still alive after the application object
        // is gone aborts the program at exit.
        if (!m_effect && QCoreApplication::instance())
            m_effect = new QSoundEffect(QCoreApplication::instance());
        if (!m_effect)
            return;
        m_effect->stop();
        m_effect->setSource(QUrl::fromLocalFile(wavPath));
        m_effect->play();
    }

private:
    QPointer<QSoundEffect> m_effect;
};

class DialogMessageSink : public MessageSink {
public:
    void inform(QWidget* parent, const QString& text, const QString& title) override
    {
        makeMessageBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok)->exec();
    }
    void critical(QWidget* parent, const QString& text, const QString& title) override
    {
        makeMessageBox(parent, QMessageBox::Critical, title, text, QMessageBox::Ok)->exec();
    }
    bool askYesNo(QWidget* parent, const QString& text, const QString& title) override
    {
        return makeMessageBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No)->exec() ==
               QMessageBox::Yes;
    }
};

std::unique_ptr<ShellOpener>& opener()
{
    static std::unique_ptr<ShellOpener> p = std::make_unique<DesktopShellOpener>();
    return p;
}
std::unique_ptr<SoundOutput>& sound()
{
    static std::unique_ptr<SoundOutput> p = std::make_unique<EffectSoundOutput>();
    return p;
}
std::unique_ptr<MessageSink>& sink()
{
    static std::unique_ptr<MessageSink> p = desktopMessageSink();
    return p;
}
QString& title()
{
    static QString t;
    return t;
}
std::function<QString(const QString&)>& buttonWords()
{
    static std::function<QString(const QString&)> f;
    return f;
}

// The program's own word for each button its boxes show, in French.
struct ButtonWord {
    QMessageBox::StandardButton button;
    const char* french;
};
constexpr ButtonWord kButtonWords[] = {{QMessageBox::Yes, "Oui"}, {QMessageBox::No, "Non"}, {QMessageBox::Ok, "Ok"}};

void wordButtons(QMessageBox& box)
{
    QString taken;  // first letters already answering from the keyboard
    for (const auto& [button, french] : kButtonWords) {
        QAbstractButton* b = box.button(button);
        if (!b)
            continue;
        QString word = buttonWords()(QString::fromUtf8(french));
        if (word.isEmpty())
            continue;
        word.replace(QLatin1Char('&'), QLatin1String("&&"));
        const QChar first = word.at(0).toLower();
        if (first.isLetter() && !taken.contains(first)) {
            taken += first;
            word.prepend(QLatin1Char('&'));
        }
        b->setText(word);
    }
}

// Qt puts its own words back on a box's buttons at every language change (a switch of the
// program's language posts one): the box's button row takes the program's words again instead.
class ButtonWordsKeeper : public QObject {
public:
    explicit ButtonWordsKeeper(QMessageBox* box) : QObject(box), m_box(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::LanguageChange || !buttonWords())
            return QObject::eventFilter(watched, event);
        wordButtons(*m_box);
        return true;
    }

private:
    QMessageBox* m_box;
};

std::function<void()>& fatalSaver()
{
    static std::function<void()> f;
    return f;
}
std::function<void()>& fatalExit()
{
    static std::function<void()> f = [] {
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    };
    return f;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    if (buttonWords()) {
        wordButtons(*box);
        if (auto* row = box->findChild<QDialogButtonBox*>())
            row->installEventFilter(new ButtonWordsKeeper(box.get()));
    }
    // The box sizes itself to its text; a short text would leave the title bar too narrow for
    // the title, which the window manager then cuts. A spacer row as wide as the title (in a
    // bold font, with room for the bar's buttons) keeps it whole.
    QFont bold = box->font();
    bold.setBold(true);
    const int wanted = QFontMetrics(bold).horizontalAdvance(title) + kTitleBarButtonsPx;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box;
}

void setShellOpener(std::unique_ptr<ShellOpener> o) { opener() = std::move(o); }
void setSoundOutput(std::unique_ptr<SoundOutput> o) { sound() = std::move(o); }
void setMessageSink(std::unique_ptr<MessageSink> s) { sink() = std::move(s); }
ShellOpener& shellOpener() { return *opener(); }
SoundOutput& soundOutput() { return *sound(); }
MessageSink& messageSink() { return *sink(); }

bool shellOpen(const QString& target) { return opener()->open(target); }

void setMessageTitle(const QString& t) { title() = t; }
QString messageTitle() { return title(); }

void setButtonWords(std::function<QString(const QString&)> words) { buttonWords() = std::move(words); }

std::unique_ptr<MessageSink> desktopMessageSink() { return std::make_unique<DialogMessageSink>(); }

namespace {

// The window gets focus back from its own box: tell it that this is no new activation.
class OwnDialogMark {
public:
    explicit OwnDialogMark(QWidget* parent) : m_window(parent ? parent->window() : nullptr)
    {
        if (m_window)
            m_window->setProperty("toolbox_own_dialog", true);
    }
    ~OwnDialogMark()
    {
        if (m_window)
            QTimer::singleShot(300, m_window.data(), [w = m_window] {
                if (w)
                    w->setProperty("toolbox_own_dialog", false);
            });
    }

private:
    QPointer<QWidget> m_window;
};

}  // namespace

void markOwnDialog(QWidget* parent, const std::function<void()>& showDialog)
{
    OwnDialogMark mark(parent);
    showDialog();
}

void messageBox(QWidget* parent, const QString& text, const QString& t)
{
    OwnDialogMark mark(parent);
    sink()->inform(parent, text, t.isEmpty() ? title() : t);
}

void setFatalSaver(std::function<void()> saver) { fatalSaver() = std::move(saver); }
void setFatalExit(std::function<void()> exit) { fatalExit() = std::move(exit); }

void fatalError(QWidget* parent, const QString& text, const QString& t)
{
    sink()->critical(parent, text, t);
    if (fatalSaver())
        fatalSaver()();
    if (fatalExit())
        fatalExit()();
}

bool askYesNo(QWidget* parent, const QString& text, const QString& t)
{
    OwnDialogMark mark(parent);
    return sink()->askYesNo(parent, text, t.isEmpty() ? title() : t);
}

}  // namespace platform
