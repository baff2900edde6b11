#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QString>

namespace orv {

enum class TitleAlignment { None = 0, Left = 1, Center = 2, Right = 3 };
enum class TitleBackground { None, Transparent, Opaque };

// What printing reads from the design: the pictures as drawn and the
// end-label title with its format. Print jobs work on this copy, so that
// smoothing for print never reaches the design itself.
struct PrintDesign {
    QImage topPicture;               // the drawn image of the top picture
    QImage bottomPicture;            // of the bottom picture
    QImage upperStrip;               // of the upper end-label strip
    QImage lowerStrip;               // of the lower one
    bool topExists = false;          // the hidden top holder has a picture
    bool bottomExists = false;       // the hidden bottom holder has a picture
    bool stripsHavePictures = false; // both strips have a picture
    bool upperStripExists = false;   // the upper strip has a picture
    bool lowerStripExists = false;   // the lower strip has a picture

    QString titleText; // as typed; empty refuses the pages with end labels
    QString title;     // as measured and printed
    QString fontName;
    QString bold;   // "True" or "False"
    QString italic; // "True" or "False"
    QString size;   // "8" .. "14"
    TitleAlignment alignment = TitleAlignment::None;
    TitleBackground background = TitleBackground::None;
    BgrColor stripColor{0xFFFFFF};
    BgrColor titleColor{0x000000};
    int upperTitleHeight = 0; // twips, as the title shows on the upper strip
    int lowerTitleHeight = 0;
};

} // namespace orv
