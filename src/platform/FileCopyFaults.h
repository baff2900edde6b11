#pragma once

namespace orv {

// Faults of a file system that a test cannot bring about on the one it runs
// on, planted in the copier (platform/FileCopy) while a PlantedFileCopyFaults
// lives. The program itself never plants any.
struct FileCopyFaults {
    // Every setting of a copy's permission bits fails with this system code
    // (ENOSYS: a vfat stick mounted through FUSE); 0 for none.
    int modeError = 0;
};

class PlantedFileCopyFaults {
  public:
    explicit PlantedFileCopyFaults(const FileCopyFaults &faults);
    ~PlantedFileCopyFaults();
    PlantedFileCopyFaults(const PlantedFileCopyFaults &) = delete;
    PlantedFileCopyFaults &operator=(const PlantedFileCopyFaults &) = delete;
};

} // namespace orv
