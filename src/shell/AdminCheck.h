#pragma once

#include <QList>
#include <QtGlobal>

namespace orv {

// The group standing for the Administrators group here: root.
constexpr quint32 kAdminGroupId = 0;
// Only this many of the process's groups are looked at, as the older test
// did with its fixed record; an administrator group further down is missed.
constexpr qsizetype kExaminedGroups = 21;

// Whether one of the first kExaminedGroups groups is the administrator group.
bool holdsAdminGroup(const QList<quint32> &groups);

// Whether the process may act as an administrator: it runs as root, or one of
// its first groups is root's group. Any failure to read the groups gives false.
bool IsUserAdmin();

} // namespace orv
