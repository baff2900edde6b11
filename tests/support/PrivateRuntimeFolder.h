#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace orv::test {

// Without a session's runtime folder (a build machine, a container), Qt and
// the sound library each make one of their own in the temporary folder and
// leave it there. A test process calls this before it starts Qt: when the
// session has none, the process gets a private one, which goes with the
// folder given back.
inline std::unique_ptr<QTemporaryDir> usePrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvanta-runtime-XXXXXX"));
    if (folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

} // namespace orv::test
