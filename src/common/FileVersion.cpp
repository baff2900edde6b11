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

bool isProgram(QByteArrayView bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'M' && bytes[1] == 'Z';
}

// The version in the first fixed part that lies whole within bytes.
std::optional<FileVersion> versionIn(QByteArrayView bytes)
{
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

} // namespace

std::optional<FileVersion> fixedFileVersion(QByteArrayView bytes)
{
    return isProgram(bytes) ? versionIn(bytes) : std::nullopt;
}

std::optional<FileVersion> fixedFileVersion(InputFile &file)
{
    // Read, never mapped: a mapped file that another program cuts short ends
    // this one at the first page past its new end. A piece at a time, as the
    // version lies near the end of a program of any size.
    constexpr qint64 kPieceBytes = 1 << 20;
    QIODevice &device = file.device();
    QByteArray window = device.read(kPieceBytes);
    if (!isProgram(window))
        return std::nullopt;
    for (;;) {
        if (const auto version = versionIn(window))
            return version;
        const QByteArray next = device.read(kPieceBytes);
        if (next.isEmpty())
            return std::nullopt;
        // A fixed part may begin in the bytes the last piece could not hold whole.
        window = window.right(kFixedInfoSize - 1) + next;
    }
}

QString FileVersionText(const QString &path)
{
    InputFile file(toSlashes(path), kMaxProgramFileBytes);
    const auto version = fixedFileVersion(file);
    if (!version)
        return QStringLiteral("Ver. Missing");
    return QStringLiteral("%1.%2.%3").arg(version->major).arg(version->minor).arg(version->revision);
}

} // namespace orv
