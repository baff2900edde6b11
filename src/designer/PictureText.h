#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orv {

// Where the picture-text panel stands: its Left tells the other tools
// whether it is open and for which picture.
enum class PictureTextSide { Closed, Left, Right };
constexpr int kPictureTextClosedLeft = 16000;
constexpr int kPictureTextLeftLeft = 75;
constexpr int kPictureTextRightLeft = 4110;
PictureTextSide pictureTextSideOf(int panelLeftTwips);

// The move buttons: 0 sets the text, 1..4 move left, right, up, down.
enum class TextMove { Set = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// A text label on a picture, kept in twips so that movement amounts below 15
// (a pixel) add up: three steps of 5 move one pixel. The label shows at the
// whole pixel its place falls in.
struct PictureTextLabel {
    QPoint twips; // top-left corner
    QSize pixels; // the label's size, which its text decides

    QPoint pixel() const;
    // Each move button's step, optionally first bringing back a label that
    // has left the picture completely on the far side (the held buttons do).
    void move(TextMove direction, int amountTwips, QSize pictureSize, bool wrap);
    // The outline drawn around it, in picture pixels.
    QRect outline() const;
    // Where the text is printed when it is set into the picture.
    QPoint stampAt() const { return pixel() + QPoint(2, 1); }
};

} // namespace orv
