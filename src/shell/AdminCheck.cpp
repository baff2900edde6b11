/*
 * Decides whether the process may act as an administrator: either its effective user id is root's,
 * or root's group is among the first kExaminedGroups groups that getgroups reports.
 */
#include "shell/AdminCheck.h"

#include <unistd.h>
#include <vector>

namespace orv {

bool holdsAdminGroup(const QList<quint32> &groups)
{
    // The search stops at the cap: with 30 groups only the first 21 are searched, while with 3
    // groups all three are.
    const qsizetype examined = std::min(groups.size(), kExaminedGroups);
    return std::find(groups.cbegin(), groups.cbegin() + examined, kAdminGroupId) != groups.cbegin() + examined;
}

namespace {
QList<quint32> processGroups()
{
    // Asking with size 0 returns only the count, so the vector sized from it can take every group
    // in the second call.
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return {};
    std::vector<gid_t> ids(static_cast<std::size_t>(count));
    const int read = getgroups(count, ids.data());
    if (read <= 0)
        return {};
    return QList<quint32>(ids.begin(), ids.begin() + read);
}
} // namespace

bool IsUserAdmin()
{
    return geteuid() == 0 || holdsAdminGroup(processGroups());
}

} // namespace orv
