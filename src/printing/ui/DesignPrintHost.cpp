/*
 * Builds the print job's PrintDesign from the designer's controls. The pictures come from the
 * drawn-image holders, while the existence flags come from other holders. The title format is
 * taken from label captions, the chosen option buttons and the label colours. DesignPrintHost
 * passes that copy, the status picture box used for progress, and the button-face system colour to
 * printing.
 */
#include "printing/ui/DesignPrintHost.h"

#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "printing/PrintDesign.h"

#include <QLineEdit>
#include <QRadioButton>

namespace orv {
namespace {

constexpr int kButtonFaceColor = 15;

bool holdsPicture(PictureBox *box)
{
    return !box->canvas().picture().isNull();
}

int heightTwips(const QWidget *label)
{
    // Label heights are converted from pixels to twips and rounded to whole twips.
    return int(std::lround(toTwips(Pixels(label->height())).value));
}

TitleAlignment chosenAlignment(const DesignControls &d)
{
    // Option buttons 1..3 match TitleAlignment's values. The first one checked wins, and none
    // checked gives None.
    for (int i : {1, 2, 3})
        if (d.OptLT1[i]->isChecked())
            return TitleAlignment(i);
    return TitleAlignment::None;
}

} // namespace

PrintDesign readPrintDesign(DesignControls &d)
{
    PrintDesign p;
    p.topPicture = d.picTpictureB->image();
    p.bottomPicture = d.picDPictureB->image();
    p.upperStrip = d.pic[5]->image();
    p.lowerStrip = d.pic[4]->image();
    // Existence is read from the hidden holders, not from the images copied above.
    p.topExists = holdsPicture(d.picTPictureT);
    p.bottomExists = holdsPicture(d.picSPictureB);
    p.upperStripExists = holdsPicture(d.pic[5]);
    p.lowerStripExists = holdsPicture(d.pic[4]);
    p.stripsHavePictures = p.upperStripExists && p.lowerStripExists;
    p.titleText = d.txt[0]->text();
    p.title = d.lbl1[2]->caption();
    p.fontName = d.Label3->caption();
    p.bold = d.Label7->caption();
    p.italic = d.Label8->caption();
    p.size = d.Label9->caption();
    p.alignment = chosenAlignment(d);
    // Transparent is checked first, so it wins if both options are checked.
    p.background = d.opt1->isChecked()   ? TitleBackground::Transparent
                   : d.Opt2->isChecked() ? TitleBackground::Opaque
                                         : TitleBackground::None;
    p.stripColor = d.lbl1[4]->backColor();
    p.titleColor = d.lbl1[0]->foreColor();
    p.upperTitleHeight = heightTwips(d.lbl1[0]);
    p.lowerTitleHeight = heightTwips(d.lbl1[1]);
    return p;
}

PrintDesign DesignPrintHost::printDesign()
{
    return readPrintDesign(design_);
}

Canvas &DesignPrintHost::statusBox()
{
    return design_.Picture1->canvas();
}

BgrColor DesignPrintHost::windowBackColor()
{
    // The button-face colour, which the progress box is cleared to after smoothing.
    return systemColor(kButtonFaceColor);
}

} // namespace orv
