/*
 * Picks a WAV file through a file dialog, or through a chooser installed in the dialog's place,
 * and opens it through WavFile::open. A failed open shows a message box built from the WavError
 * code.
 */
#include "plotting/ui/wav_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "platform/ui/services.h"
#include "shell/ui/app_state.h"

namespace plotting {

namespace {

// A function-local static holding the installed chooser, set and read on the calling thread. It is
// empty until set_wav_file_chooser stores one.
std::function<QString()>& chooser()
{
    static std::function<QString()> c;
    return c;
}

}  // namespace

void set_wav_file_chooser(std::function<QString()> c) { chooser() = std::move(c); }

QString choose_wav_file(QWidget* parent, const QString& title)
{
    // An installed chooser answers alone and no dialog opens.
    if (chooser())
        return chooser()();
    QFileDialog dialog(parent, title, shell::app_path(), QStringLiteral("Wave (*.wav)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    int result = QDialog::Rejected;
    // The dialog runs through markOwnDialog, and its result is captured by reference.
    platform::markOwnDialog(parent, [&] { result = dialog.exec(); });
    // A rejection or an empty selection both give an empty path, which callers treat as cancelled.
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString wav_error_text(WavError error)
{
    const char* text = "";
    switch (error) {
    case WavError::None:
        return {};
    case WavError::CannotOpen:
        text = "Impossible d'ouvrir le fichier.";
        break;
    case WavError::NotRiff:
        text = "Ce fichier n'est pas un fichier WAV (en-têtes RIFF et WAVE absents).";
        break;
    case WavError::NoFormat:
        text = "Le bloc de format (fmt) est absent ou trop court.";
        break;
    case WavError::NoData:
        text = "Le bloc de données (data) est absent.";
        break;
    case WavError::NoChannels:
        text = "Le fichier n'a aucun canal.";
        break;
    case WavError::Unsupported:
        text = "Format non pris en charge : seuls les fichiers PCM de 8 ou 16 bits sont lus.";
        break;
    case WavError::BadChunk:
        text = "Un bloc dépasse la fin du fichier.";
        break;
    }
    return shell::traduit(QString::fromUtf8(text));
}

std::unique_ptr<WavFile> open_wav_file(QWidget* parent, const QString& path)
{
    WavError error = WavError::None;
    auto wav = WavFile::open(QDir::toNativeSeparators(path).toStdString(), error);
    if (!wav) {
        // The title is the translated "Erreur n°" followed by the numeric value of the WavError
        // enumerator.
        const QString title = shell::traduit(QStringLiteral("Erreur n°")) + QString::number(static_cast<int>(error));
        platform::markOwnDialog(parent, [&] {
            platform::messageBox(parent, wav_error_text(error) + QStringLiteral("\n") + path, title);
        });
    }
    return wav;
}

}  // namespace plotting
