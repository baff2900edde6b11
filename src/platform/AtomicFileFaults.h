#pragma once

namespace orv {

// Faults of a disk or a file system that a test cannot bring about on the
// one it runs on, planted in the atomic writer (platform/AtomicFile) and the
// copier (platform/FileCopy) while a PlantedAtomicFileFaults lives. The program itself never plants any.
struct AtomicFileFaults {
    // Every sync of a written file to the disk fails with this system code
    // (EIO: a disk that lost the bytes); 0 for none.
    int syncError = 0;
    // No folder takes a file without a name (O_TMPFILE), as on vfat and
    // many network file systems.
    bool noUnnamedFiles = false;
    // Every setting of a new file's permission bits to those of the file it
    // replaces fails with this system code (ENOSYS: a vfat stick mounted
    // through FUSE); 0 for none.
    int modeError = 0;
    // Every new file the writer or the copier makes fails with this system
    // code (EROFS: a read-only mount); 0 for none.
    int createError = 0;
    // Every chunk the copier writes, and every write the atomic writer
    // gathers, takes this many milliseconds longer, as on a slow stick
    // through FUSE, where a backup's folder copies for a minute; 0 for none.
    int chunkDelayMs = 0;
    // The file system copies no bytes between two files itself
    // (copy_file_range fails with EXDEV, as from one file system to
    // another), so the copier takes them through memory.
    bool noCopyBetweenFiles = false;
    // Every write of the atomic writer's temporary file before its end (a
    // header filled in once its entry is written) fails with this system
    // code (EPERM: a vfat stick through fusefat; many FUSE mounts of network
    // storage refuse it too); 0 for none.
    int writeBackError = 0;
    // Every write of the atomic writer's temporary file at its end, once a
    // write went back before it, fails with this system code: fusefat takes
    // a header written back into a cluster and then refuses the write at the
    // end of that cluster with EPERM; 0 for none.
    int writeAfterWriteBackError = 0;
};

class PlantedAtomicFileFaults {
  public:
    explicit PlantedAtomicFileFaults(const AtomicFileFaults &faults);
    ~PlantedAtomicFileFaults();
    PlantedAtomicFileFaults(const PlantedAtomicFileFaults &) = delete;
    PlantedAtomicFileFaults &operator=(const PlantedAtomicFileFaults &) = delete;
};

// The copier's wait after each chunk on a planted slow disk; none without one.
void waitAsAPlantedSlowDisk();

// Whether a test planted a file system that copies no bytes itself.
bool copyBetweenFilesPlantedAway();

// Whether a test planted folders that take no file without a name.
bool unnamedFilesPlantedAway();

} // namespace orv
