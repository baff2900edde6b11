#include "shell/UpdateHandOff.h"

#include "common/FileHelpers.h"
#include "platform/AtomicFile.h"
#include "platform/InputFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <optional>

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

// An updater program is a few megabytes; a file far larger is none.
constexpr qint64 kMaxUpdaterBytes = qint64(64) << 20;

// The old updater is replaced only by a new one read whole, and in one step:
// a waiting file that cannot be read (a pipe, a folder, one far too large)
// leaves it as it was. The copy keeps the new one's permission bits, so that
// it can be run.
bool replaceUpdater(const QString &source, const QString &target)
{
    InputFile waiting(source, kMaxUpdaterBytes);
    const std::optional<QByteArray> bytes = waiting.readAll();
    return bytes && writeFileAtomically(target, *bytes, waiting.permissionBits());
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
