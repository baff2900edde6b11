#pragma once

#include <QImage>
#include <QString>

namespace orv {

// The largest picture any reader builds. The program's pictures are a few
// hundred pixels wide; the limit keeps a forged header from allocating
// gigabytes while leaving room for any scan a user may load.
constexpr qint64 kMaxPicturePixels = 100'000'000;

// The largest picture file read: the largest picture as a 32-bit bitmap, with
// room for its headers. Anything larger is refused before a byte is read.
constexpr qint64 kMaxPictureFileBytes = kMaxPicturePixels * 4 + (qint64(1) << 20);

// A compressed picture cannot make more pixels per byte of its file than
// this: a few bytes that declare a picture of hundreds of megabytes are
// refused. Pictures up to kFreePixels pass whatever their data, so a blank
// picture still reads.
constexpr qint64 kMaxPixelsPerByte = 1024;
constexpr qint64 kFreePixels = qint64(1) << 20;

// Why a picture could not be read or written, so that callers can pick the
// message the user sees (the runtime's "Invalid picture" versus a file error).
enum class PictureError {
    None,
    NotAPicture, // the content is no picture format we know
    Corrupt,     // a known format whose data is damaged, truncated or absurd
    Unreadable,  // the file could not be opened or read
    Unwritable,  // the file could not be written
};

struct PictureResult {
    QImage image;
    PictureError error = PictureError::None;
    QString detail; // for logs; not meant for the user

    bool ok() const { return error == PictureError::None; }

    static PictureResult success(QImage img) { return {std::move(img), PictureError::None, {}}; }
    static PictureResult failure(PictureError e, QString why) { return {{}, e, std::move(why)}; }
};

} // namespace orv
