#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every harness shares. Each harness defines LLVMFuzzerTestOneInput and
// calls a reader of outside input with the bytes; libFuzzer (scripts/fuzz.sh)
// or the plain main of the regression run (ReplayMain.cpp) drives it.
namespace orv::fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Stops the run with the reason when a property of the reader does not hold
// (a round trip that changed the values, a picture over the limit).
void require(bool holds, const char *what);

// A file of this process's own scratch folder (in memory where the system
// offers it), for the readers that read files.
QString scratchFile(const QString &name);

// Writes the bytes to the file, replacing it.
void writeScratch(const QString &path, const QByteArray &bytes);
// The bytes of a scratch file; empty when it is not there.
QByteArray readScratch(const QString &path);

} // namespace orv::fuzz

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
