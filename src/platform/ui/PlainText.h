#pragma once

#include <QLabel>
#include <memory>

namespace orv {

// Text shown as it is. Qt takes a label's, a box's or a tool tip's text for
// markup when its first '<' starts a tag, and then reads the pictures the
// markup names from the disk (a pipe would hold the window for good, a
// device or a /proc file is read). The program shows names from the disk
// and text read from files everywhere, and has no markup of its own to show,
// so none of its texts is taken for markup.

// A label whose text is never markup: every label of the program is one.
class PlainLabel : public QLabel {
  public:
    explicit PlainLabel(QWidget *parent = nullptr);
    explicit PlainLabel(const QString &text, QWidget *parent = nullptr);
};

// While one lives, every message box that comes up shows its text as it
// is. Qt's own dialogs ask their questions in boxes of their own that take
// the text for markup, and the text names a file ("<name> already exists",
// "<name> File not found", "Are you sure you want to delete '<name>'?"): the
// program runs each of Qt's dialogs that asks one with this.
class PlainQuestions {
  public:
    PlainQuestions();
    ~PlainQuestions();
    PlainQuestions(const PlainQuestions &) = delete;
    PlainQuestions &operator=(const PlainQuestions &) = delete;

  private:
    std::unique_ptr<QObject> watch_;
};

// A tool tip, which has no plain form of its own, that shows text as it is,
// on the lines it has.
QString plainToolTip(const QString &text);

} // namespace orv
