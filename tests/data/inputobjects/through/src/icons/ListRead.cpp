#include "platform/InputFile.h"

#include <QFile>
#include <QFileInfo>

// Outside input goes through InputFile; looking at a file, or removing it,
// reads nothing.
std::optional<QByteArray> listBytes(const QString &path)
{
    if (!QFileInfo(path).isFile() || !QFile::exists(path))
        return std::nullopt;
    return orv::InputFile(path, 1 << 20).readAll();
}

bool removed(const QString &path)
{
    return QFile::remove(path);
}
