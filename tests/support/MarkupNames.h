#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orv::test {

// A folder whose path spells a picture tag naming a pipe, as a chain of
// folders may (a folder is free to be named `<img src='`): text that begins
// with it is markup to a label that guesses, and showing it would open the
// pipe and wait for a writer. Both are made under root.
struct MarkupFolder {
    QString folder; // root/<img src='root/pipe'>
    QString pipe;   // root/pipe
};
MarkupFolder makeMarkupFolder(const QString &root);

// What a widget shows as the user reads it (a screen reader gets the same):
// its text, or what is left of it once taken as markup.
QString shownText(QWidget *widget);

// The tool tip a widget shows when the pointer rests on it, as the user
// reads it; the tip is hidden again.
QString shownToolTip(QWidget *widget);

// What the text of the box that open brings up shows, read once the box is
// drawn; then the box is closed.
QString shownInNextBox(const std::function<void()> &open);

} // namespace orv::test
