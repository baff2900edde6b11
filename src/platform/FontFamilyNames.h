#pragma once

#include "platform/Fonts.h"

#include <QHash>
#include <QStringList>

namespace orv {

// A family name without the foundry that the font database adds when two
// foundries install the same family ("C059 [urw]" is "C059").
QString familyWithoutFoundry(const QString &name);

// One installed font file as fontconfig describes it: the family names it
// carries and its format ("TrueType", "CFF", "Type 1", "PCF" ...).
struct InstalledFontFile {
    QStringList families;
    QString format;
};

// Every family of those files, true for the families that have a TrueType
// file; CFF, Type 1 and bitmap files alone do not make a family TrueType.
QHash<QString, bool> trueTypeByFamily(const QList<InstalledFontFile> &files);

// The installed families from the font database's names: each once, by its
// own name, in the database's order, TrueType as `installed` says; a name
// that is none of the installed fonts' families (the database's generic
// aliases such as "Sans Serif") is left out.
QList<FontFamily> installedFontFamilies(const QStringList &databaseNames, const QHash<QString, bool> &installed);

// The font files fontconfig finds installed.
QList<InstalledFontFile> fontconfigFontFiles();

} // namespace orv
