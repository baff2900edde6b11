#include "platform/RefusedNameCharacters.h"

#include "platform/Drives.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace orv {
namespace {

bool neverInAName(QChar c)
{
    return QStringLiteral("\"*:<>?\\|").contains(c);
}

bool control(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool outsideAscii(QChar c)
{
    return c.unicode() > 0x7f;
}

// A kind of character a disk's file system takes in no name, and the words for it.
struct RefusedKind {
    bool (*in)(QChar);
    const char *words;
    bool onlyThroughFusefat;
};

const RefusedKind kRefusedKinds[] = {
    {neverInAName, "none of \" * : < > ? \\ |", false},
    {control, "no control characters", true},
    {outsideAscii, "no characters outside ASCII", true},
};

// "a", "a and b", "a, b and c".
QString listed(const QStringList &parts)
{
    return parts.size() < 2
               ? parts.join(QString())
               : parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + parts.back();
}

} // namespace

QString refusedNameCharactersCause(const QString &path, int systemError)
{
    if (systemError != EINVAL && systemError != EPERM)
        return {};
    // A name the disk holds already is one it allows.
    const QFileInfo file(path);
    if (file.exists() || file.isSymLink())
        return {};
    // fusefat answers with EPERM what vfat answers with EINVAL, and keeps
    // rules of its own; asked only once a name was refused.
    const bool fusefat = systemError == EPERM && heldThroughFusefat(file.absolutePath());
    if (systemError == EPERM && !fusefat)
        return {};
    const QString name = file.fileName();
    QStringList broken;
    for (const RefusedKind &kind : kRefusedKinds)
        if ((fusefat || !kind.onlyThroughFusefat) && std::any_of(name.begin(), name.end(), kind.in))
            broken << QLatin1String(kind.words);
    if (broken.isEmpty())
        return {};
    return QStringLiteral("the disk's file system allows %1 in a name").arg(listed(broken));
}

} // namespace orv
