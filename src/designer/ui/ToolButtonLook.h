#pragma once

#include <QPixmap>
#include <QWidget>

#include <span>

class QAbstractButton;

namespace orv {

class PictureBox;

// A button's picture is the program's icon resource of that number. The
// number stays with the button, so another button can take the same picture
// and the current look can be asked for even where the icon itself is missing.
void setResourceIcon(QAbstractButton *button, int number);
// The same, the picture stretched over the button's icon size.
void setStretchedResourceIcon(QAbstractButton *button, int number);
// The picture of the program's icon resource of that number; null when there
// is none. The icon resources are PNG files: read as such, with no look at
// the types database, as a start that sets forty of them cannot wait for.
// Each is read once a run and ends with the application object.
QPixmap resourceIconPicture(int number);
// The icon number last given to the button; 0 when it never got one.
int resourceIconOf(const QAbstractButton *button);

// What FBorket does with a button's raised frame.
enum class FrameAction { Draw, Erase, Nothing };
// The runtime's Boolean: -1 draws, 0 erases, anything else does nothing.
FrameAction frameActionOf(int onOff);

// The setting RFbut as the runtime read it: -1 draws the frames, 0 erases them.
int raisedFramesSetting();

// Draws or erases the raised 3D frame of each button into the container's
// kept image, in the system's button colours. Buttons that do not sit on the
// container are skipped: their place there would mean nothing.
void drawButtonFrames(PictureBox &container, std::span<QWidget *const> buttons, FrameAction action);

} // namespace orv
