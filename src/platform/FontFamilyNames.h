#pragma once

#include "platform/Fonts.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace orv {

// A family name without the foundry that the font database adds when two
// foundries install the same family ("C059 [urw]" is "C059").
QString familyWithoutFoundry(const QString &name);

// The installed families from the font database's names: each once, by its
// own name, in the database's order; a name that is none of the installed
// fonts' families (the database's generic aliases such as "Sans Serif") is
// left out. A family counts as TrueType when any foundry's copy is scalable.
QList<FontFamily> installedFontFamilies(const QStringList &databaseNames,
                                        const std::function<bool(const QString &)> &scalable,
                                        const QSet<QString> &installedNames);

// Every family name of the fonts fontconfig finds installed.
QSet<QString> fontconfigFamilyNames();

} // namespace orv
