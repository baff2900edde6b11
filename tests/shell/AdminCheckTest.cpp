/*
 * Checks the administrator test. holdsAdminGroup looks for kAdminGroupId only among the first
 * twenty-one ids of a group list, and IsUserAdmin is called on the running process.
 */
#include "shell/AdminCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace orv {
namespace {

// Builds 30 group ids, with the admin id at the given position and 1000 plus the index everywhere
// else.
QList<quint32> groupsWithAdminAt(qsizetype position)
{
    QList<quint32> groups;
    for (qsizetype i = 0; i < 30; ++i)
        groups.append(i == position ? kAdminGroupId : quint32(1000 + i));
    return groups;
}

TEST(AdminGroup, OnlyTheFirstTwentyOneGroupsCount)
{
    struct Case {
        QList<quint32> groups;
        bool admin;
    } cases[] = {
        {{}, false},
        {{1000, 24, 27}, false},
        {{kAdminGroupId}, true},
        {{1000, 27, kAdminGroupId}, true},
        {groupsWithAdminAt(20), true},
        {groupsWithAdminAt(21), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.groups.size());
        // Position 20 is the twenty-first entry and still counts. Position 21 is past the limit,
        // so that list is not admin.
        EXPECT_EQ(holdsAdminGroup(c.groups), c.admin);
    }
}

TEST(AdminGroup, RootIsAdministrator)
{
    // The result is known only when running as root; otherwise the test only checks that the call
    // does not throw.
    if (geteuid() == 0)
        EXPECT_TRUE(IsUserAdmin());
    else
        EXPECT_NO_THROW(IsUserAdmin());
}

} // namespace
} // namespace orv
