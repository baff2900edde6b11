#pragma once

namespace orv::test {

// Fails the running test when a label of the program's windows is readied
// for showing while it would take its text for markup: any label may come to
// show a name from the disk, and markup in it would read the pictures it
// names. A label that the program meant for markup says so (Qt::RichText);
// the labels inside Qt's own dialogs and tool tips show Qt's texts and are
// left alone, but for the text of a message box, which names files in the
// questions Qt's dialogs ask too. Installed once, for the whole run.
void guardPlainLabels();

} // namespace orv::test
