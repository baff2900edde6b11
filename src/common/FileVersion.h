#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace orv {

class InputFile;

struct FileVersion {
    quint16 major = 0;
    quint16 minor = 0;
    quint16 build = 0;
    quint16 revision = 0;
};

// The file version in the fixed version information of a Windows executable's
// bytes; empty for anything that is not one or carries none.
std::optional<FileVersion> fixedFileVersion(QByteArrayView bytes);
// The same of an open file, read a piece at a time up to the size it had when
// it was opened; a file cut short meanwhile reads as far as it goes.
std::optional<FileVersion> fixedFileVersion(InputFile &file);

// "major.minor.revision" of an executable file (a file numbered 2.5.0.40001
// gives "2.5.40001"); "Ver. Missing" when the file is missing or has no
// version information, as every Linux program has none.
QString FileVersionText(const QString &path);

} // namespace orv
