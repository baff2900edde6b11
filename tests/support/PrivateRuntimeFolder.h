#pragma once

#include "support/EnvGuard.h"
#include "support/RemovedAtExit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace orv::test {

// Without a session's runtime folder (a build machine, a container), Qt and
// the sound library each make one of their own in the temporary folder and
// leave it there. A test process calls this before it starts Qt: when the
// session has none, the process gets a private one, which goes with the
// folder given back, or with the process however it ends.
inline std::unique_ptr<QTemporaryDir> usePrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvanta-runtime-XXXXXX"));
    if (folder->isValid()) {
        removeAtProcessEnd(folder->path());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    }
    return folder;
}

// A runtime folder of the test's own while the object lives (the program's
// lock goes there, away from any other run's and the session's); the
// variable is put back as it was after. A process that ends before the
// object does still takes the folder with it.
class PrivateRuntimeFolder {
  public:
    PrivateRuntimeFolder()
    {
        removeAtProcessEnd(folder_.path());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path()));
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder &) = delete;
    PrivateRuntimeFolder &operator=(const PrivateRuntimeFolder &) = delete;

    QString path() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

  private:
    EnvGuard variable_{"XDG_RUNTIME_DIR"};
    QTemporaryDir folder_;
};

} // namespace orv::test
