#pragma once

class QMimeData;
class QTextDocumentFragment;

namespace orv {

// What a paste or a drop brings into a rich text box: its text and its
// formatting, taken from the formats Qt itself would take them from, but
// nothing the text names. Qt reads the pictures, backgrounds and style
// sheets that HTML names from the disk (a web page's copied text may name
// any path, and a pipe would hold the box until something wrote to it), so
// the markup, HTML or markdown with the HTML it may hold, is read by a
// document that loads nothing and its pictures are left out. Plain text comes as plain text, to take the formatting
// where it lands.
QTextDocumentFragment pastedFragment(const QMimeData &source);

} // namespace orv
