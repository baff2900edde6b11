#pragma once

#include "platform/PictureResult.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace orv {

// Picture formats told apart by their first bytes; a file's name never decides.
enum class PictureFormat { Unknown, Bmp, Jpeg, Gif, Ico, Cur, Wmf, Emf };

PictureFormat sniffPictureFormat(QByteArrayView head);

// Every icon is drawn in a cell of 32 x 32 pixels (480 twips): of an icon or
// cursor file holding several sizes, the one nearest to that is read.
inline constexpr QSize kIconDrawSize{32, 32};

// LoadPicture: reads any supported picture from memory or from a file. The
// program's own .ovp/.ovptmp files are plain bitmaps and need nothing special.
PictureResult loadPicture(const QByteArray &data);
PictureResult loadPictureFile(const QString &path);

// SavePicture: always a 24-bit bitmap, whatever the name. Written through a
// temporary file, so a failure leaves an existing file whole. The path is
// one a user chose: a link at its end is followed to the file it names,
// which is written and the link kept, as the save dialog asks about that
// file; a link to a folder or into a missing one is refused.
[[nodiscard]] PictureError savePictureFile(const QImage &image, const QString &path);
// The bytes SavePicture writes; nothing for an empty image.
std::optional<QByteArray> pictureFileBytes(const QImage &image);

// Metafiles (WMF/EMF) are turned into pictures by a renderer installed at
// start-up; without one they are reported as NotAPicture.
using MetafileRenderer = std::function<PictureResult(PictureFormat, const QByteArray &)>;
void setMetafileRenderer(MetafileRenderer renderer);

} // namespace orv
