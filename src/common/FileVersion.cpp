#include "common/FileVersion.h"

#include "platform/InputFile.h"
#include "platform/ProgramFolder.h"

#include <QtEndian>

namespace orv {
namespace {

// The fixed part starts with its signature; the version double words follow
// the structure's own version.
constexpr quint32 kFixedInfoStrucVersion = 0x00010000;
constexpr qsizetype kFixedInfoSize = 52;
constexpr qsizetype kStrucVersionOffset = 4;
constexpr qsizetype kFileVersionMsOffset = 8;
constexpr qsizetype kFileVersionLsOffset = 12;
// Programs and libraries stay far below this; a larger file is no program.
constexpr qint64 kMaxProgramFileBytes = qint64(1) << 30;

quint32 readLe32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

} // namespace

std::optional<FileVersion> fixedFileVersion(QByteArrayView bytes)
{
    if (bytes.size() < 2 || bytes[0] != 'M' || bytes[1] != 'Z')
        return std::nullopt;
    // The signature bytes may also turn up in code or data by chance; the
    // structure version that follows tells the real fixed part from those.
    const char signature[] = {'\xBD', '\x04', '\xEF', '\xFE'};
    for (qsizetype at = bytes.indexOf(QByteArrayView(signature, 4)); at >= 0 && bytes.size() - at >= kFixedInfoSize;
         at = bytes.indexOf(QByteArrayView(signature, 4), at + 1)) {
        if (readLe32(bytes, at + kStrucVersionOffset) != kFixedInfoStrucVersion)
            continue;
        const quint32 ms = readLe32(bytes, at + kFileVersionMsOffset);
        const quint32 ls = readLe32(bytes, at + kFileVersionLsOffset);
        return FileVersion{quint16(ms >> 16), quint16(ms & 0xFFFF), quint16(ls >> 16), quint16(ls & 0xFFFF)};
    }
    return std::nullopt;
}

QString FileVersionText(const QString &path)
{
    const QString missing = QStringLiteral("Ver. Missing");
    InputFile file(toSlashes(path), kMaxProgramFileBytes);
    // Mapped, not read: only the pages the search touches come from the disk.
    const QByteArrayView mapped = file.mapped();
    if (mapped.isEmpty())
        return missing;
    const auto version = fixedFileVersion(mapped);
    if (!version)
        return missing;
    return QStringLiteral("%1.%2.%3").arg(version->major).arg(version->minor).arg(version->revision);
}

} // namespace orv
