#include <QFile>

// Copied from a resource, yet written in place: through a link, or half.
bool extracted(const QString &to)
{
    return QFile::copy(QStringLiteral(":/ANICON/1"), to);
}
