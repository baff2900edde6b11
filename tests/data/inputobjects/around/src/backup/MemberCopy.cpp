#include <QFile>

// The copy's source is the file itself, named when it was made.
bool copied(QFile &file, QFile *other, const QString &to)
{
    return file.copy(to) && other->copy(to);
}
