#pragma once

#include "platform/Fonts.h"

#include <QStringList>

namespace orv {

// Which families a font list admits: 0 TrueType (scalable) only, -1 every
// family, any other value none. Callers set it just before listing.
extern int FontEnumFilter;

// The system's families that FontEnumFilter admits, in the catalogue's order,
// neither sorted nor made unique (a sorted list box keeps its own order).
QStringList admittedFontFamilies();

} // namespace orv
