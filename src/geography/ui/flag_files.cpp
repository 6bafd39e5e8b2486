/*
 * Serves the flag pictures bundled as Qt resources and writes them out as files. flag_picture
 * reads one picture by its index in flagFileNames, and build_flag_files feeds it to writeFlagFiles
 * for the application's "flags" folder, reporting the first file that fails.
 */
#include "geography/ui/flag_files.h"

#include <QFile>

#include "geography/flag_writer.h"
#include "shell/ui/app_state.h"

// The pictures live in this static library: their registration must be pulled in by name.
static void initPictures() { Q_INIT_RESOURCE(geography_pictures); }

namespace geography {

void init_pictures()
{
    // Initialising the static runs the registration once, on the first call.
    static const bool done = (initPictures(), true);
    (void)done;
}

std::string flag_picture(std::size_t index)
{
    const auto& names = flagFileNames();
    // An index past the end of the names, or a resource that fails to open, yields an empty
    // string.
    if (index >= names.size())
        return {};
    init_pictures();
    QFile f(QStringLiteral(":/geography/flags/") + QString::fromUtf8(names[index].data(), names[index].size()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString flags_path() { return shell::app_path() + QStringLiteral("flags/"); }

void build_flag_files()
{
    const FlagWriteResult r = writeFlagFiles(shell::app_file(QStringLiteral("flags")), flag_picture);
    if (r.failed > 0)
        shell::report_unwritable(r.firstFailure);
}

}  // namespace geography
