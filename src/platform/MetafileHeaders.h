#pragma once

#include <QByteArrayView>

namespace orv {

// The metafile converters take the sizes and offsets of a header on trust and
// allocate or read what it declares, so a header is weighed against the
// data before anything reaches them: head is the data's start (at least the
// whole fixed header), dataBytes its whole size.

// A WMF (placeable or not) whose largest record and object table fit the data.
bool wmfHeaderFits(QByteArrayView head, qint64 dataBytes);

// An EMF starting with its header record (type 1, the " EMF" signature),
// whose record, total size and description lie inside the data.
bool emfHeaderFits(QByteArrayView head, qint64 dataBytes);

} // namespace orv
