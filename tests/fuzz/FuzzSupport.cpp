#include "FuzzSupport.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/RemovedAtExit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace orv::fuzz {

void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

QString scratchFile(const QString &name)
{
    static const QTemporaryDir dir = [] {
        QTemporaryDir made(QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/orvanta-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/orvanta-fuzz-XXXXXX"));
        test::removeAtProcessEnd(made.path());
        return made;
    }();
    return dir.filePath(name);
}

void writeScratch(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file cannot be written");
    require(file.write(bytes) == bytes.size(), "scratch file cut short");
}

QByteArray readScratch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace orv::fuzz

// Qt's picture plugins want an application object; its warnings about bad
// input would only bury the fuzzer's own report. libFuzzer ends a run that
// overran its time, crashed or took too much memory with _Exit, past every
// destructor: the process's folders go by the watcher.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    orv::test::startFolderWatch();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static const auto runtime = orv::test::usePrivateRuntimeFolder();
    static QGuiApplication app(*argc, *argv);
    return 0;
}
