#pragma once

#include <QTextEdit>

namespace orv {

// A text box that keeps formatting, into which a paste or a drop brings
// text and its formatting but never makes the box read a file the text
// names (platform/PastedText).
class RichTextBox : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

  protected:
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace orv
