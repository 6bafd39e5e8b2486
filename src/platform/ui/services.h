// What the desktop gave the program: the shell's "Open" verb, sound playback and message
// boxes, each behind a small interface that tests replace with a double.
#pragma once

#include <functional>
#include <memory>

#include <QString>

class QWidget;

namespace platform {

// Opens a file or URL with the desktop's default application.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual bool open(const QString& target) = 0;
};

// Plays one WAV file at a time, asynchronously; a new sound replaces the one playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& wavPath) = 0;
};

// Message boxes: an OK box, and a Yes/No question.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void inform(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual bool askYesNo(QWidget* parent, const QString& text, const QString& title) = 0;
    // A box with the error icon; doubles may keep the OK box.
    virtual void critical(QWidget* parent, const QString& text, const QString& title)
    {
        inform(parent, text, title);
    }
};

// Installed implementations (the desktop ones until a test installs its own).
void setShellOpener(std::unique_ptr<ShellOpener> opener);
void setSoundOutput(std::unique_ptr<SoundOutput> output);
void setMessageSink(std::unique_ptr<MessageSink> sink);
ShellOpener& shellOpener();
SoundOutput& soundOutput();
MessageSink& messageSink();

// False when nothing could open the target.
bool shellOpen(const QString& target);

// The title every message box carries unless a caller names another.
void setMessageTitle(const QString& title);
QString messageTitle();

// The words on the message boxes' buttons, given as the program's French words ("Ok", "Oui",
// "Non") and returned in the chosen language. Without them the boxes keep Qt's own words.
void setButtonWords(std::function<QString(const QString& french)> words);

// The desktop's boxes, installed until a test installs its own sink.
std::unique_ptr<MessageSink> desktopMessageSink();

// MsgBox with an OK button.
void messageBox(QWidget* parent, const QString& text, const QString& title = QString());
bool askYesNo(QWidget* parent, const QString& text, const QString& title = QString());

// The program's one fatal end: the critical box, then the installed saver (the shell stores
// the open windows and the settings file), then the process ends at once.
void fatalError(QWidget* parent, const QString& text, const QString& title);
void setFatalSaver(std::function<void()> saver);
// What ends the process (tests record instead); the default flushes and exits with code 1.
void setFatalExit(std::function<void()> exit);

// Runs a dialog of the window (colour, file...) so that the window's return to the front
// afterwards does not count as an activation.
void markOwnDialog(QWidget* parent, const std::function<void()>& showDialog);

}  // namespace platform
