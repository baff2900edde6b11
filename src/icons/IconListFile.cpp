#include "icons/IconListFile.h"

#include "common/FileHelpers.h"
#include "common/ListFile.h"

namespace orv {
namespace {

// An icon list is read whole, every entry of it: paths may hold any
// character but a line break, which the searches do not list.
constexpr ListFileLimits kIconListLimits{.fileBytes = kMaxPathListFileBytes,
                                         .readBytes = kMaxPathListFileBytes,
                                         .items = kMaxPathListFileBytes,
                                         .endsAtControlCharacter = false};

} // namespace

std::optional<QStringList> OpenIconList(const QString &path)
{
    ListFileRead read = readListFile(path, kIconListLimits);
    if (read.state != ListFileRead::State::Read)
        return std::nullopt;
    return std::move(read.items);
}

bool SaveIconList(const QString &path, const QStringList &entries)
{
    return writeListFile(path, entries);
}

} // namespace orv
