#include "common/ErrorLog.h"

#include "platform/AppendFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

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
    appendToFile(platform::programFolder().path(fileName), errorLogEntry(now(), tag, message, extra));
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
