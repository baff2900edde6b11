#pragma once

#include "platform/Colors.h"

namespace orv {

// The font viewer's screen list as the font colour window sees it: the two
// colours it shows at load and the two it hands back.
class FontListColors {
  public:
    virtual ~FontListColors() = default;
    virtual BgrColor listForeColor() const = 0;
    virtual BgrColor listBackColor() const = 0;
    virtual void ApplyFontColor(BgrColor color) = 0;
    virtual void ApplyBackColor(BgrColor color) = 0;
};

} // namespace orv
