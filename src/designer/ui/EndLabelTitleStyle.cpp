/*
 * Reads the title font back from the format caption holders and copies the title box's text to the
 * three title labels. It goes only by what those controls currently show.
 */
#include "designer/ui/EndLabelTitleStyle.h"

#include "designer/ui/DesignControls.h"
#include "platform/VbRuntime.h"
#include "platform/ui/VbLabel.h"

#include <QLineEdit>

namespace orv {

void restyleTitleLabels(DesignControls &c)
{
    QFont font(c.Label3->caption());
    font.setBold(vb::CBool(c.Label7->caption()));
    font.setItalic(vb::CBool(c.Label8->caption()));
    const double size = vb::CDbl(c.Label9->caption());
    font.setPointSizeF(size);
    c.lbl1[2]->setLabelFont(font);
    // std::max keeps the strip font at least one point. For example, size 10 gives 8 on the strips
    // and size 2 gives 1.
    font.setPointSizeF(std::max(1.0, size - 2));
    c.lbl1[0]->setLabelFont(font);
    c.lbl1[1]->setLabelFont(font);
}

void showTitleOnLabels(DesignControls &c)
{
    for (int i : {0, 1, 2})
        c.lbl1[i]->setCaption(c.txt[0]->text());
}

} // namespace orv
