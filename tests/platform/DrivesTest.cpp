#include "platform/Drives.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct MountCase {
    const char *line;
    const char *root; // empty: no drive
    DriveType type;
};

class DrivesFromMountTable : public ::testing::TestWithParam<MountCase> {};

TEST_P(DrivesFromMountTable, GivesEachMountItsKindOrLeavesItOut)
{
    const MountCase &c = GetParam();
    const QList<Drive> drives = drivesFromMountTable(QByteArray(c.line) + '\n');
    if (*c.root == '\0') {
        EXPECT_TRUE(drives.isEmpty()) << c.line;
        return;
    }
    ASSERT_EQ(drives.size(), 1) << c.line;
    EXPECT_EQ(drives[0].root, QString::fromUtf8(c.root));
    EXPECT_EQ(drives[0].type, c.type) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Mounts, DrivesFromMountTable,
    ::testing::Values(MountCase{"/dev/sr0 /media/cdrom0 iso9660 ro,nosuid 0 0", "/media/cdrom0/", DriveType::CdRom},
                      MountCase{"/dev/sr1 /run/media/ann/ORVANTA\\040CD udf ro 0 0", "/run/media/ann/ORVANTA CD/",
                                DriveType::CdRom},
                      MountCase{"/dev/sdb1 /media/ann/STICK vfat rw 0 0", "/media/ann/STICK/", DriveType::Removable},
                      MountCase{"/dev/vda / ext4 rw,relatime 0 0", "/", DriveType::Fixed},
                      MountCase{"server:/home /home nfs4 rw 0 0", "/home/", DriveType::Remote},
                      MountCase{"tmpfs /scratch tmpfs rw 0 0", "/scratch/", DriveType::RamDisk},
                      MountCase{"tmpfs /dev/shm tmpfs rw 0 0", "", DriveType::Fixed},
                      MountCase{"proc /proc proc rw 0 0", "", DriveType::Fixed},
                      MountCase{"cgroup /sys/fs/cgroup/cpu cgroup rw 0 0", "", DriveType::Fixed},
                      MountCase{"overlay /merged overlay rw 0 0", "/merged/", DriveType::Fixed},
                      MountCase{"sysfs /data sysfs rw 0 0", "", DriveType::Fixed},
                      MountCase{"/dev/sr0 relative iso9660 ro 0 0", "", DriveType::Fixed},
                      MountCase{"half a line", "", DriveType::Fixed}));

TEST(Drives, KeepTheTableOrderAndLetALaterMountHideAnEarlierOne)
{
    const QList<Drive> drives = drivesFromMountTable("/dev/sr0 /media/cd1 iso9660 ro 0 0\n"
                                                     "/dev/vda / ext4 rw 0 0\n"
                                                     "/dev/sr1 /media/cd2 udf ro 0 0\n"
                                                     "/dev/sdb1 /media/cd1 vfat rw 0 0\n");

    EXPECT_EQ(driveRoots(drives, DriveType::CdRom), QStringList{"/media/cd2/"});
    EXPECT_EQ(driveRoots(drives, DriveType::Removable), QStringList{"/media/cd1/"});
    EXPECT_EQ(driveRoots(drives, DriveType::Fixed), QStringList{"/"});
}

TEST(Drives, TheRunningSystemHasARoot)
{
    const QList<Drive> drives = MountTableDrives().drives();
    EXPECT_TRUE(std::any_of(drives.begin(), drives.end(), [](const Drive &d) { return d.root == "/"; }));
}

} // namespace
} // namespace orv
