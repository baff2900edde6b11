#include "shell/FontListFile.h"

#include "common/ListFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "shell/MainWindowSettingsKeys.h"

namespace orv {
namespace {

// Tens of thousands of families fit in a few megabytes; every item of a file
// within the limit is listed.
constexpr ListFileLimits kFontListLimits{.fileBytes = 16 << 20, .readBytes = 16 << 20, .items = 16 << 20};

} // namespace

std::optional<vb::FileWriteError> saveFontList(const QStringList &families, FontListSave when)
{
    const QString path = platform::programFolder().path(QLatin1String(mainkeys::fontListFile));
    const ListFileRead read = readListFile(path, kFontListLimits);
    if (when == FontListSave::WhenMissing && read.state != ListFileRead::State::Missing)
        return std::nullopt;
    FileWriteFailure why;
    if (rewriteListFile(path, families, read, kFontListLimits, &why))
        return std::nullopt;
    return vb::FileWriteError(why.number, path);
}

} // namespace orv
