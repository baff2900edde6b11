#include "FuzzSupport.h"
#include "platform/Settings.h"

#include <QFile>

// The settings INI: whatever a file holds, the values read from it are
// written by the store and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const QString input = fuzz::scratchFile(QStringLiteral("input.ini"));
    const QString copy = fuzz::scratchFile(QStringLiteral("copy.ini"));
    fuzz::writeScratch(input, fuzz::bytes(data, size));
    QFile::remove(copy);

    const Settings read(input);
    Settings written(copy);
    for (const QString &section : read.sections())
        for (const Settings::Entry &entry : read.all(section))
            written.save(section, entry.first, entry.second);
    fuzz::require(written.flush(), "settings not written");
    const Settings reread(copy);
    fuzz::require(reread.sections() == read.sections(), "sections changed in a round trip");
    for (const QString &section : read.sections())
        fuzz::require(reread.all(section) == read.all(section), "keys changed in a round trip");
    return 0;
}
