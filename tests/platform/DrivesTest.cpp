/*
 * Tests the drive listing: turning mount-table text into drives of a kind, dropping mounts that
 * are hidden or that hold no drive, picking roots of one kind, finding the drive that holds a
 * path, and reading the kernel's removable mark. The parsing tests pass kernelMarksRemovable as
 * the removable check, so the results do not depend on the machine's devices. The removable-mark
 * test builds a small sysfs-like tree in a temporary folder and passes that folder as the sys
 * root. Only the last test reads the running system.
 */
#include "platform/Drives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// One line of a mount table and the single drive it should give, or none.
struct MountCase {
    const char *line;
    const char *root; // empty: no drive
    // Only checked when root is not empty; rows that expect no drive set it to Fixed, which the
    // test never reads.
    DriveType type;
};

// What the kernel says of the few devices the tables name.
bool kernelMarksRemovable(const QString &device)
{
    // Answers true only for these three paths. The table's /dev/sdb1 rows still come out
    // Removable, and /dev/sdc at /srv/card is Removable only because of this check.
    return device == "/dev/sdc1" || device == "/dev/sdc" || device == "/dev/sr0";
}

class DrivesFromMountTable : public ::testing::TestWithParam<MountCase> {};

TEST_P(DrivesFromMountTable, GivesEachMountItsKindOrLeavesItOut)
{
    const MountCase &c = GetParam();
    // Each case is one table line, so a newline is added to make it complete table text.
    const QList<Drive> drives = drivesFromMountTable(QByteArray(c.line) + '\n', kernelMarksRemovable);
    // An empty root means the line must give no drive at all, and its type is then not compared.
    if (*c.root == '\0') {
        EXPECT_TRUE(drives.isEmpty()) << c.line;
        return;
    }
    // ASSERT stops the case before drives[0] is read when the count is wrong.
    ASSERT_EQ(drives.size(), 1) << c.line;
    // Roots come back ending in a slash, with escapes such as \040 decoded to a space, as in the
    // ORVANTA CD row.
    EXPECT_EQ(drives[0].root, QString::fromUtf8(c.root));
    EXPECT_EQ(drives[0].type, c.type) << c.line;
}

// Rows with an empty root cover pseudo file systems, snap and program mounts, FUSE kinds that tell
// nothing of their source, a relative mount point and a line too short to parse. All of these must
// be left out. Image-backed fusefat and exfat rows give Removable or Fixed depending on where they
// are mounted.
INSTANTIATE_TEST_SUITE_P(
    Mounts, DrivesFromMountTable,
    ::testing::Values(
        MountCase{"/dev/sr0 /media/cdrom0 iso9660 ro,nosuid 0 0", "/media/cdrom0/", DriveType::CdRom},
        MountCase{"/dev/sr1 /run/media/ann/ORVANTA\\040CD udf ro 0 0", "/run/media/ann/ORVANTA CD/", DriveType::CdRom},
        MountCase{"/dev/sdb1 /media/ann/STICK vfat rw 0 0", "/media/ann/STICK/", DriveType::Removable},
        MountCase{"/dev/sdc1 /mnt/usb vfat rw 0 0", "/mnt/usb/", DriveType::Removable},
        MountCase{"/dev/sdc /srv/card ext4 rw 0 0", "/srv/card/", DriveType::Removable},
        MountCase{"/dev/sr0 /mnt/disc udf ro 0 0", "/mnt/disc/", DriveType::CdRom},
        MountCase{"/dev/vda / ext4 rw,relatime 0 0", "/", DriveType::Fixed},
        MountCase{"server:/home /home nfs4 rw 0 0", "/home/", DriveType::Remote},
        MountCase{"tmpfs /scratch tmpfs rw 0 0", "/scratch/", DriveType::RamDisk},
        MountCase{"tmpfs /dev/shm tmpfs rw 0 0", "", DriveType::Fixed},
        MountCase{"proc /proc proc rw 0 0", "", DriveType::Fixed},
        MountCase{"cgroup /sys/fs/cgroup/cpu cgroup rw 0 0", "", DriveType::Fixed},
        MountCase{"overlay /merged overlay rw 0 0", "/merged/", DriveType::Fixed},
        // FUSE file systems that read a stick or a disk.
        MountCase{"fusefat /media/a/STICK fuse.fusefat rw 0 0", "/media/a/STICK/", DriveType::Removable},
        MountCase{"/tmp/stick.img /media/me/STICK fuse.fusefat rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "/media/me/STICK/", DriveType::Removable},
        MountCase{"/home/ann/stick.img /mnt/stick fuse.fusefat rw 0 0", "/mnt/stick/", DriveType::Fixed},
        MountCase{"/dev/sdb1 /media/me/STICK fuseblk rw,nosuid,nodev,relatime,user_id=0,group_id=0,"
                  "default_permissions,allow_other,blksize=4096 0 0",
                  "/media/me/STICK/", DriveType::Removable},
        MountCase{"/dev/sda3 /mnt/windows fuseblk rw,relatime,user_id=0,group_id=0,allow_other 0 0", "/mnt/windows/",
                  DriveType::Fixed},
        MountCase{"/dev/sdc1 /mnt/card fuse.exfat rw,user_id=0,group_id=0 0 0", "/mnt/card/", DriveType::Removable},
        MountCase{"/home/me/card.img /mnt/card fuse.exfat rw,user_id=1000,group_id=1000 0 0", "/mnt/card/",
                  DriveType::Fixed},
        // Network file systems, wherever they are mounted.
        MountCase{"me@host:/ /media/me/host fuse.sshfs rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "/media/me/host/", DriveType::Remote},
        MountCase{"me@host:/srv /home/me/srv fuse.sshfs rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "/home/me/srv/", DriveType::Remote},
        MountCase{"remote: /media/me/cloud fuse.rclone rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "/media/me/cloud/", DriveType::Remote},
        MountCase{"gdrive: /home/me/Drive fuse.rclone rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "/home/me/Drive/", DriveType::Remote},
        MountCase{"nas:/photos /run/media/me/photos nfs4 rw,relatime,vers=4.2 0 0", "/run/media/me/photos/",
                  DriveType::Remote},
        // Encrypted stores of the user's own files.
        MountCase{"gocryptfs@/home/me/.cipher /home/me/Private fuse.gocryptfs rw,nosuid,nodev,"
                  "relatime,user_id=1000,group_id=1000 0 0",
                  "/home/me/Private/", DriveType::Fixed},
        MountCase{"encfs /home/me/Vault fuse.encfs rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000,default_permissions 0 0",
                  "/home/me/Vault/", DriveType::Fixed},
        MountCase{"/home/me/.Private /home/me ecryptfs rw,nosuid,nodev,relatime,ecryptfs_fnek_sig="
                  "0123456789abcdef,ecryptfs_sig=fedcba9876543210,ecryptfs_cipher=aes 0 0",
                  "/home/me/", DriveType::Fixed},
        // Programs' own mounts, views of other folders, and FUSE kinds that
        // tell nothing of what they show.
        MountCase{"MyApp.AppImage /tmp/.mount_MyAppXYZ fuse.MyApp.AppImage ro,nosuid,nodev,relatime,"
                  "user_id=1000,group_id=1000 0 0",
                  "", DriveType::Fixed},
        MountCase{"/dev/loop3 /snap/core22/1234 squashfs ro,nodev,relatime,errors=continue 0 0", "", DriveType::Fixed},
        MountCase{"/dev/loop4 /var/lib/snapd/snap/firefox/4848 squashfs ro,nodev,relatime 0 0", "", DriveType::Fixed},
        MountCase{"snapfuse /snap/core22/1234 fuse.snapfuse ro,nodev,relatime,user_id=0,group_id=0,"
                  "allow_other 0 0",
                  "", DriveType::Fixed},
        MountCase{"gvfsd-fuse /home/me/.gvfs fuse.gvfsd-fuse rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "", DriveType::Fixed},
        MountCase{"portal /run/user/1000/doc fuse.portal rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "", DriveType::Fixed},
        MountCase{"/dev/fuse /home/me/.cache/doc fuse rw,nosuid,nodev,relatime,user_id=1000,"
                  "group_id=1000 0 0",
                  "", DriveType::Fixed},
        MountCase{"lxcfs /var/lib/lxcfs fuse.lxcfs rw 0 0", "", DriveType::Fixed},
        MountCase{"/srv/shared /home/me/shared fuse.bindfs rw,nosuid,nodev,relatime,user_id=0,"
                  "group_id=0,default_permissions,allow_other 0 0",
                  "", DriveType::Fixed},
        MountCase{"stick /mnt/card fuse rw 0 0", "", DriveType::Fixed},
        MountCase{"sysfs /data sysfs rw 0 0", "", DriveType::Fixed},
        MountCase{"/dev/sr0 relative iso9660 ro 0 0", "", DriveType::Fixed},
        MountCase{"half a line", "", DriveType::Fixed}));

// Joins each drive as root, a colon and the int value of its kind, so a whole list compares as one
// string. For example, "/:3" is the Fixed root, and 2, 4, 5 and 6 are Removable, Remote, CdRom and
// RamDisk in the cases below.
QString listed(const QList<Drive> &drives)
{
    QStringList out;
    for (const Drive &d : drives)
        out << d.root + ':' + QString::number(int(d.type));
    return out.join(' ');
}

// List order follows the table line that last mounts each point. In the first case, /dev/sdb1
// remounts /media/cd1 on the fourth line, so /media/cd1/:2 ends the list and the hidden /dev/sr0
// is gone.
TEST(Drives, ListEachFileSystemOnceWhereTheTableLastShowsIt)
{
    // The name is printed on failure, the table is the full mount text, and drives is the expected
    // listed() output.
    const struct {
        const char *name;
        const char *table;
        const char *drives;
    } cases[] = {
        {"a later mount on the same point hides the earlier one",
         "/dev/sr0 /media/cd1 iso9660 ro 0 0\n/dev/vda / ext4 rw 0 0\n/dev/sr1 /media/cd2 udf ro 0 0\n"
         "/dev/sdb1 /media/cd1 vfat rw 0 0\n",
         "/:3 /media/cd2/:5 /media/cd1/:2"},
        {"a pseudo file system mounted over a drive hides it", "/dev/vdb /data ext4 rw 0 0\nproc /data proc rw 0 0\n",
         ""},
        {"a bind mount is the drive at its first point", "/dev/vda / ext4 rw 0 0\n/dev/vda /srv/www ext4 rw 0 0\n",
         "/:3"},
        {"a share mounted twice is one drive",
         "srv:/home /home nfs4 rw 0 0\nsrv:/home /mnt/h nfs4 rw 0 0\nsrv:/data /mnt/d nfs4 rw 0 0\n",
         "/home/:4 /mnt/d/:4"},
        {"each memory file system is a drive of its own", "tmpfs /a tmpfs rw 0 0\ntmpfs /b tmpfs rw 0 0\n",
         "/a/:6 /b/:6"},
        {"a device whose first point is hidden stays at its other one",
         "/dev/sdb1 /a ext4 rw 0 0\n/dev/sdb1 /b ext4 rw 0 0\n/dev/sdd1 /a ext4 rw 0 0\n", "/b/:3 /a/:3"},
    };
    // Every case uses the same removable check as the parameterised test.
    for (const auto &c : cases)
        EXPECT_EQ(listed(drivesFromMountTable(c.table, kernelMarksRemovable)), c.drives) << c.name;
}

TEST(Drives, RootsOfOneKindKeepTheirOrder)
{
    // Passes {} as the removable check; none of the kinds expected here are Removable.
    const QList<Drive> drives = drivesFromMountTable(
        "/dev/sr0 /media/cd1 iso9660 ro 0 0\n/dev/vda / ext4 rw 0 0\n/dev/sr1 /media/cd2 udf ro 0 0\n", {});
    // The Fixed root between the two discs is skipped, and cd1 stays before cd2 as in the table.
    EXPECT_EQ(driveRoots(drives, DriveType::CdRom), (QStringList{"/media/cd1/", "/media/cd2/"}));
    EXPECT_EQ(driveRoots(drives, DriveType::Fixed), QStringList{"/"});
}

TEST(Drives, APathBelongsToTheDeepestDriveHoldingIt)
{
    // The folder is removed when the test ends, so the real filesystem gives paths that exist, a
    // link and missing tails.
    QTemporaryDir dir;
    const QString base = dir.path() + '/';
    ASSERT_TRUE(QDir().mkpath(base + "media/stick/backups"));
    ASSERT_TRUE(QDir().mkpath(base + "media/sticker"));
    // Paths through this link must resolve to the stick drive, index 1.
    ASSERT_TRUE(QFile::link(base + "media/stick", base + "shortcut"));
    // The sticker root has no trailing slash while the stick root has one. The sticker case
    // returning 2 shows a shared name prefix does not make it part of the stick drive.
    const QList<Drive> drives{{"/", DriveType::Fixed},
                              {base + "media/stick/", DriveType::Removable},
                              {base + "media/sticker", DriveType::Removable}};
    // The drive index is the expected position in drives. The missing "not made yet" path must
    // still map to drive 1, and "../sticker/gone" must resolve through the dot-dot to drive 2.
    const struct {
        QString path;
        qsizetype drive;
    } cases[] = {
        {base + "media/stick/backups", 1},
        {base + "media/stick", 1},
        {base + "media/sticker", 2},
        {base + "media", 0},
        {base + "shortcut/backups", 1},
        {base + "media/stick/not made yet/x.bmp", 1},
        {base + "media/stick/../sticker/gone", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(driveIndexHolding(drives, c.path), c.drive) << c.path.toStdString();
    // Without the root drive, the media folder lies under no drive, which gives -1.
    EXPECT_EQ(driveIndexHolding(drives.mid(1), base + "media"), -1);
}

TEST(Drives, TheKernelsRemovableMarkIsReadFromTheDiskOfAPartition)
{
    // A small copy of the kernel's layout: partitions sit in the folder of
    // their disk, and the class folder links to both.
    QTemporaryDir dir;
    // The sys path is passed to kernelSaysRemovable as its root, so nothing from the real /sys is
    // read.
    const QString sys = dir.path() + "/sys";
    const QString dev = dir.path() + "/dev/";
    const auto write = [](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // The removable mark sits only in the disk's folder. A partition folder holds a partition file
    // instead, so sdc1 must take its answer from its parent sdc.
    write(sys + "/devices/usb/block/sdc/removable", "1\n");
    write(sys + "/devices/usb/block/sdc/sdc1/partition", "1\n");
    write(sys + "/devices/ata/block/sda/removable", "0\n");
    write(sys + "/devices/ata/block/sda/sda2/partition", "2\n");
    QDir().mkpath(sys + "/block");
    QDir().mkpath(sys + "/class/block");
    // Both block and class/block link each disk to its folder under devices.
    for (const char *disk : {"sdc", "sda"}) {
        const QString folder = sys + (disk == QLatin1String("sdc") ? "/devices/usb/block/" : "/devices/ata/block/");
        ASSERT_TRUE(QFile::link(folder + disk, sys + "/block/" + disk));
        ASSERT_TRUE(QFile::link(folder + disk, sys + "/class/block/" + disk));
    }
    // Only class/block links the partitions, as they have no entry under block.
    ASSERT_TRUE(QFile::link(sys + "/devices/usb/block/sdc/sdc1", sys + "/class/block/sdc1"));
    ASSERT_TRUE(QFile::link(sys + "/devices/ata/block/sda/sda2", sys + "/class/block/sda2"));
    // Empty files act as device nodes under the test's dev folder.
    for (const char *name : {"sdc", "sdc1", "sda2"})
        write(dev + name, {});
    QDir().mkpath(dev + "disk/by-label");
    // A by-label name must be followed through its link to sdc1 before the mark is looked up.
    ASSERT_TRUE(QFile::link(dev + "sdc1", dev + "disk/by-label/STICK"));

    // sdz9 has no entry anywhere in the tree and must give false.
    const struct {
        QString device;
        bool removable;
    } cases[] = {
        {dev + "sdc", true},   {dev + "sdc1", true},  {dev + "disk/by-label/STICK", true},
        {dev + "sda2", false}, {dev + "sdz9", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kernelSaysRemovable(c.device, sys), c.removable) << c.device.toStdString();
}

TEST(Drives, TheRunningSystemHasARootWithSpace)
{
    // Reads the mount table of the machine running the test, so only loose bounds are checked.
    const MountTableDrives system;
    const QList<Drive> drives = system.drives();
    EXPECT_TRUE(std::any_of(drives.begin(), drives.end(), [](const Drive &d) { return d.root == "/"; }));
    // A used root must report a total above zero, with available space between zero and that
    // total.
    const DriveSpace root = system.space("/");
    EXPECT_GT(root.total, 0);
    EXPECT_GE(root.available, 0);
    EXPECT_LE(root.available, root.total);
    // A path that is not a drive reports a total of zero.
    EXPECT_EQ(system.space("/no such drive/").total, 0);
}

} // namespace
} // namespace orv
