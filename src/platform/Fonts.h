#pragma once

#include <QList>
#include <QString>

namespace orv {

struct FontFamily {
    QString name;
    bool trueType = false; // it has a TrueType font file
};

// The system's font families, in the order the font database gives them.
class FontCatalog {
  public:
    virtual ~FontCatalog() = default;
    virtual QList<FontFamily> families() const = 0;
};

} // namespace orv
