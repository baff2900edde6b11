#include "FuzzSupport.h"
#include "backup/BackupReaders.h"
#include "backup/BackupTextFile.h"

// A section file or manifest of a backup: what the reader takes must write
// back to a file that reads as the same values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    static const QString path = fuzz::scratchFile(QStringLiteral("CCF.ovrbu"));
    static const QString again = fuzz::scratchFile(QStringLiteral("again.ovrbu"));
    fuzz::writeScratch(path, fuzz::bytes(data, size));
    const auto read = readBackupFile(path, kMaxBackupFileLines);
    if (const auto *values = std::get_if<QStringList>(&read)) {
        fuzz::writeScratch(again, backupFileBytes(*values));
        const auto reread = readBackupFile(again, kMaxBackupFileLines);
        const auto *same = std::get_if<QStringList>(&reread);
        fuzz::require(same && *same == *values, "backup values changed in a round trip");
    }
    return 0;
}
