/*
 * Reads the installed font files through fontconfig, records for each family whether any of its
 * files is TrueType, and uses that table to keep only real families from the font database's
 * names. Each database name is matched with its foundry suffix removed.
 */
#include "platform/FontFamilyNames.h"

#include <QSet>
#include <fontconfig/fontconfig.h>

namespace orv {

// The foundry is the bracketed end of the name, "Nimbus Sans [URW ]", with
// the spaces before it. Read by hand: a pattern compiled at every start for
// one suffix cost more than the whole list.
QString familyWithoutFoundry(const QString &name)
{
    if (!name.endsWith(QLatin1Char(']')))
        return name;
    // The '[' is searched for only after any earlier ']', so a bracketed part earlier in the name
    // stays. For "Nimbus Sans [URW ]" the '[' is at 12, the space before it moves open to 11, and
    // the result is "Nimbus Sans".
    const qsizetype inner = name.lastIndexOf(QLatin1Char(']'), name.size() - 2);
    qsizetype open = name.indexOf(QLatin1Char('['), inner + 1);
    if (open < 0 || open == name.size() - 1)
        return name;
    while (open > 0 && name.at(open - 1).isSpace())
        --open;
    return name.left(open);
}

QHash<QString, bool> trueTypeByFamily(const QList<InstalledFontFile> &files)
{
    QHash<QString, bool> families;
    for (const InstalledFontFile &file : files) {
        const bool trueType = file.format == QLatin1String("TrueType");
        for (const QString &family : file.families)
            families[family] = families.value(family) || trueType;
    }
    return families;
}

QList<FontFamily> installedFontFamilies(const QStringList &databaseNames, const QHash<QString, bool> &installed)
{
    QList<FontFamily> families;
    QSet<QString> listed;
    for (const QString &databaseName : databaseNames) {
        const QString name = familyWithoutFoundry(databaseName);
        const auto found = installed.constFind(name);
        // Two foundries' entries for one family reduce to the same name, and only the first is
        // kept.
        if (found == installed.constEnd() || listed.contains(name))
            continue;
        listed.insert(name);
        families.append({name, *found});
    }
    return families;
}

QList<InstalledFontFile> fontconfigFontFiles()
{
    QList<InstalledFontFile> files;
    FcPattern *pattern = FcPatternCreate();
    // The empty pattern matches every installed font, and the object set limits what is returned
    // to family and format.
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        InstalledFontFile file;
        FcChar8 *text = nullptr;
        // A file may carry several family names, read by index until fontconfig has no more; a
        // file with no format keeps an empty one.
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &text) == FcResultMatch; ++k)
            file.families << QString::fromUtf8(reinterpret_cast<const char *>(text));
        if (FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &text) == FcResultMatch)
            file.format = QString::fromUtf8(reinterpret_cast<const char *>(text));
        files << file;
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

} // namespace orv
