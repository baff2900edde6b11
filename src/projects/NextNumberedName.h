#pragma once

#include <QString>

namespace orv {

// The name (without folder and extension) to propose for a new design file:
// base followed by one more than the largest number that ends the name of a
// file matching pattern ("<folder>/*.QLN"), or base + "1" when no name ends
// in a number above 0. The stem does not matter: Disc12.QLN counts as 12.
// Writes the number used to the project counter (pattern ending "QLN") or the
// template counter (pattern ending "OVT").
QString NextNumberedName(const QString &base, const QString &pattern);

} // namespace orv
