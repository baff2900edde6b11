#include "platform/HiddenTemporaryName.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

namespace orv {

QByteArray hiddenNameBeside(const QFileInfo &target)
{
    return QFile::encodeName(
        target.absolutePath() + QStringLiteral("/.") + target.fileName() +
        QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

bool makeHiddenName(const QFileInfo &target, QByteArray &name, const std::function<bool(const QByteArray &)> &make)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = hiddenNameBeside(target);
        if (make(candidate)) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace orv
