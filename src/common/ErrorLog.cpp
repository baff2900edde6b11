#include "common/ErrorLog.h"

#include "platform/AppendFile.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <atomic>
#include <cstdio>

namespace orv {
namespace {

std::function<QDateTime()> &clock()
{
    static std::function<QDateTime()> current;
    return current;
}

QDateTime now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

// Whether the standard error has told of the entries lost since the last
// one the log took.
std::atomic<bool> lossTold{false};

// A log that cannot be written has nowhere to tell of it but the standard
// error, and a full disk loses every entry after the first: the loss is told
// once, until an entry is written again.
void tellLostEntry(const QString &path, const FileWriteFailure &why)
{
    if (lossTold.exchange(true))
        return;
    const QByteArray line =
        QStringLiteral(
            "Orvanta: the error log %1 could not be written (error %2: %3); its entries are lost until it can be.\n")
            .arg(path, QString::number(why.number), why.description)
            .toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace

QString errorLogFileName()
{
    return QStringLiteral("Errorlog.dat");
}

QByteArray errorLogEntry(const QDateTime &when, const QString &tag, const QString &message, const QString &extra)
{
    const QLocale c = QLocale::c();
    QStringList lines;
    lines << c.toString(when.date(), QStringLiteral("MM/dd/yyyy")) + QStringLiteral("  ") +
                 c.toString(when.time(), QStringLiteral("h:mm:ss AP"));
    lines << QStringLiteral("Perimeter N: ") + tag;
    // Only line feeds cut the message: a CR before one stays at the end of its piece.
    lines << message.split(QLatin1Char('\n'));
    lines << QLatin1Char('[') + extra + QLatin1Char(']');
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

void DeleteLogIfOver(const QString &fileName, qint64 limit)
{
    const QString path = platform::programFolder().path(fileName);
    const QFileInfo info(path);
    if (info.isFile() && info.size() > limit)
        QFile::remove(path);
}

void LogError(const QString &tag, const QString &message, const QString &extra, const QString &fileName)
{
    DeleteLogIfOver(fileName, kErrorLogLimit);
    const QString path = platform::programFolder().path(fileName);
    FileWriteFailure why;
    if (appendToFile(path, errorLogEntry(now(), tag, message, extra), &why))
        lossTold = false;
    else
        tellLostEntry(path, why);
}

void LogFileWriteError(const vb::FileWriteError &error)
{
    LogError(QStringLiteral("FileWrite"),
             QStringLiteral("Error number: %1\n%2").arg(QString::number(error.number()), error.description()),
             error.path(), errorLogFileName());
}

void setErrorLogClock(std::function<QDateTime()> clock_)
{
    clock() = std::move(clock_);
}

} // namespace orv
