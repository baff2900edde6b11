/*
 * Filters the platform's font catalogue by FontEnumFilter and keeps the catalogue's order.
 */
#include "common/FontFamilies.h"

#include "platform/Platform.h"

namespace orv {

int FontEnumFilter = 0;

namespace {

bool fontFamilyAdmitted(int filter, const FontFamily &family)
{
    if (filter == 0)
        return family.trueType;
    return filter == -1;
}

} // namespace

QStringList admittedFontFamilies()
{
    QStringList names;
    // FontEnumFilter is read afresh for each family, so a value set just before the call takes
    // effect.
    for (const FontFamily &family : platform::fonts().families()) {
        if (fontFamilyAdmitted(FontEnumFilter, family))
            names << family.name;
    }
    return names;
}

} // namespace orv
