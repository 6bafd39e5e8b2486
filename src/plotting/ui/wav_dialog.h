// Choosing and opening a WAV file for the wave viewer and the Fourier window: the open
// dialog, and the message that says why a file cannot be read.
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "plotting/wav_file.h"

class QWidget;

namespace plotting {

// The open dialog ("Wave|*.wav" in the program folder); empty when cancelled. `title` may
// be empty.
QString choose_wav_file(QWidget* parent, const QString& title);

// Tests answer the dialog in its place; null restores the dialog.
void set_wav_file_chooser(std::function<QString()> chooser);

// The file read and checked; on failure a message box says why ("Erreur n°" and the code in
// its title) and the result is null.
std::unique_ptr<WavFile> open_wav_file(QWidget* parent, const QString& path);

// The message of a refusal, translated.
QString wav_error_text(WavError error);

}  // namespace plotting
