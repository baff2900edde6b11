#include "platform/InputFile.h"

// Outside input goes through InputFile; a Qt resource is the program's own.
std::optional<QByteArray> listBytes(const QString &path)
{
    return orv::InputFile(path, 1 << 20).readAll();
}

QPixmap face()
{
    return QPixmap(resourcePath(QStringLiteral("BITMAP"), 101));
}
