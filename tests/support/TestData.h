#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

namespace orv::test {

// A file or folder of tests/data: $ORVANTA_TEST_DATA (set by CTest), else the
// source tree's tests/data seen from a build folder inside it.
QString testDataPath(const QString &relative);

// The file's bytes; empty when it cannot be read.
QByteArray fileContents(const QString &path);
// Makes a new file at path holding bytes; false when one is there already or
// it could not be written whole.
bool placeFile(const QString &path, const QByteArray &bytes);

// The picture as Qt writes it in format ("PNG", "BMP", ...).
QByteArray encodedWithQt(const QImage &image, const char *format);

// An icon file holding each of frames, in that order: one picture of each
// size, as the icons of a desktop come.
QByteArray multiSizeIcon(const QList<QImage> &frames);
// Square frames of those sides, each of its own colour.
QByteArray multiSizeIcon(const QList<QPair<int, QColor>> &frames);

// A square picture of noise, the same in every run: no compression makes it
// small, so a page of it fills a nearly full disk.
QImage noisePicture(int side);

} // namespace orv::test
