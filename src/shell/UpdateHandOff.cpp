#include "shell/UpdateHandOff.h"

#include "common/FileHelpers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <filesystem>

namespace orv {
namespace {

const QString kUpdater = QStringLiteral("DOzuda.exe");

QString programPath(const QString &relative)
{
    return platform::programFolder().path(relative);
}

QString waitingPath(const QString &name)
{
    return programPath(QStringLiteral("UpdtTemp/") + name);
}

// The old updater is replaced only once the new one is copied whole beside it
// under a temporary name; the rename then swaps them in one step.
bool replaceUpdater(const QString &source, const QString &target)
{
    namespace fs = std::filesystem;
    const fs::path from = source.toStdString();
    const fs::path to = target.toStdString();
    fs::path temporary = to;
    temporary += ".new";
    std::error_code error;
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(temporary, to, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void installWaitingUpdater()
{
    const QString waiting = waitingPath(kUpdater);
    if (!FileExists(waiting))
        return;
    const bool replaced = replaceUpdater(waiting, programPath(kUpdater));
    QCoreApplication::processEvents();
    if (replaced) {
        QFile::remove(waiting);
        QCoreApplication::processEvents();
    }
}

UpdateOutcome startUpdater()
{
    const QString updater = programPath(kUpdater);
    if (!FileExists(updater))
        return UpdateOutcome::NoneStarted;
    return platform::shell().startProgram(updater, {QStringLiteral("/C")}) ? UpdateOutcome::UpdaterStarted
                                                                           : UpdateOutcome::UpdaterFailed;
}

} // namespace

UpdateOutcome ApplyPendingUpdate()
{
    installWaitingUpdater();
    // A new program file or help file is the updater's to put in place.
    if (FileExists(waitingPath(QStringLiteral("Orvanta.exe"))) || FileExists(waitingPath(QStringLiteral("RADida.chm"))))
        return startUpdater();
    return UpdateOutcome::NoneStarted;
}

} // namespace orv
