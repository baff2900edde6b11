/*
 * Points the four XDG user folder variables of this process at subfolders of one fresh temporary
 * folder, which the caller must keep for as long as they are in use.
 */
#include "support/PrivateUserFolders.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace orv::test {

std::unique_ptr<TemporaryFolder> usePrivateUserFolders()
{
    auto folder = std::make_unique<TemporaryFolder>(QDir::tempPath() + QStringLiteral("/orvanta-user-XXXXXX"));
    // When the temporary folder could not be made, the result is null and every variable stays as
    // it was.
    if (!folder->isValid())
        return nullptr;
    const std::pair<const char *, const char *> folders[] = {{"XDG_CONFIG_HOME", "config"},
                                                             {"XDG_CACHE_HOME", "cache"},
                                                             {"XDG_DATA_HOME", "data"},
                                                             {"XDG_STATE_HOME", "state"}};
    // Nothing here puts the variables back: they keep naming the folder after it has gone.
    for (const auto &[variable, name] : folders)
        qputenv(variable, QFile::encodeName(folder->filePath(QLatin1String(name))));
    return folder;
}

} // namespace orv::test
