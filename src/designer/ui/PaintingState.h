#pragma once

namespace orv {

class PictureBox;

// The select tool's press and release points on one picture, in pixels; the
// cut, copy and paste commands read them.
struct PictureSelection {
    double StartX = 0;
    double StartY = 0;
    double EndX = 0;
    double EndY = 0;
};

// What the two pictures' handlers share besides the tool state: one picture
// sets it, the other picture, the timers or the edit commands read it.
struct PaintingState {
    int ShapeStartX = 0; // the left press: fixed end of lines, boxes and circles
    int ShapeStartY = 0;
    int ReplacerActive = 0; // -1 while the right button drives the replacer brush
    int KeyHeld = 0;        // -1 from a key press on either picture until its release
    int ReplacerX = 0;      // centre of the replacer's square
    int ReplacerY = 0;
    int LastPictureTop = 0; // -1 top, 0 bottom: the picture pressed or moved over last
    int HoverPanel = 0;     // -1 top, 0 bottom: the picture the pointer moved over last
    PictureBox *LastPicture = nullptr;
    PictureSelection TopSel;
    PictureSelection BotSel;
};

} // namespace orv
