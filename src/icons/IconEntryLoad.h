#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace orv {

// A list entry's file read as a picture, or the runtime's error number that
// reading it gave (53, 76, 71 for a file that is not there, 481 for one that
// is no picture, 75 for one that cannot be read).
struct IconEntryPicture {
    QImage image;
    int error = 0;
};
IconEntryPicture loadIconEntry(const QString &path);

// Whether a page draws the placeholder for that error and marks its paths as
// needing a clean, rather than stopping with a report.
bool isListEntryFault(int error);

// The box a pick shows for a file that is not there (errors 71, 76 and 53),
// with Retry and Cancel; nothing for other errors.
struct IconPickBox {
    QString title;
    QString text;
};
std::optional<IconPickBox> missingEntryBox(int error, const QString &path);

} // namespace orv
