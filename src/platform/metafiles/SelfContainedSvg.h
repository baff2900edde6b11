#pragma once

#include <QByteArray>

namespace orv {

// The converters' SVG written anew for Qt SVG with nothing that points
// outside the document: Qt SVG opens the file an <image> names and the style
// sheet a processing instruction names (and waits for ever on a pipe), and
// the converters copy a metafile's text and font names into the markup as
// they are, so a metafile can add markup of its own. Kept: references to an
// element of the document (#id, url(#id)) and pictures given inline as PNG or
// JPEG data. An element with any other reference, and any style sheet, is
// left out with what it holds; comments, processing instructions and the
// document type go, and every text is written escaped. Empty when the SVG is
// not well formed or declares entities of its own.
QByteArray selfContainedSvg(const QByteArray &svg);

} // namespace orv
