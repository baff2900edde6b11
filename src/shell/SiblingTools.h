#pragma once

#include <QStringList>
#include <functional>

namespace orv {

// The titles of the sibling tools' main windows that the program asks to close
// when it ends, in the order it asks.
QStringList siblingToolTitles();

// Asks each sibling tool that is open to close, without waiting. The desktop
// gives a program no way to close another's windows by title, so the request
// goes to a closer that a sibling integration (or a test) installs; without
// one there is nothing to close.
void CloseSiblingTools();
using SiblingCloser = std::function<void(const QString &title)>;
void setSiblingCloser(SiblingCloser closer);

} // namespace orv
