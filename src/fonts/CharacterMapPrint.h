#pragma once

#include <QString>
#include <QStringList>

namespace orv {

class Canvas;

// 0 prints the family chosen in the character map window, -1 its print tube.
extern int MapPrintAll;
// -1 once the user pressed Cancel; taken only at the end of a family's document.
extern int MapPrintCancel;

// 0 ends the printer's document (it goes out), -1 kills it, anything else does nothing.
void EndPrintDoc(int flag);

// What the printing shows and asks of the orientation window.
class CharacterMapPrintHost {
  public:
    virtual ~CharacterMapPrintHost() = default;
    virtual Canvas &progressStrip() = 0;
    // "Page - n of Font - family", shown at once.
    virtual void showPageStatus(const QString &text) = 0;
    // Lets pending events run (a press of Cancel among them).
    virtual void processEvents() = 0;
};

// Prints one character map document a family, in order, landscape only for
// orientation 1. A single family gets a one-bar progress strip; a tube
// (tube true) gets the two-bar strip with the map's number, and stops after
// the document during which Cancel was pressed. Every printer statement runs
// under the error box; Abort ends the document so far and prints no further family.
void printCharacterMaps(const QStringList &families, int orientation, bool tube, CharacterMapPrintHost &host);

} // namespace orv
