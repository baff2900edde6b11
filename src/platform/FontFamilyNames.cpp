#include "platform/FontFamilyNames.h"

#include <QHash>
#include <QRegularExpression>
#include <fontconfig/fontconfig.h>

namespace orv {

QString familyWithoutFoundry(const QString &name)
{
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(name).remove(foundry);
}

QList<FontFamily> installedFontFamilies(const QStringList &databaseNames,
                                        const std::function<bool(const QString &)> &scalable,
                                        const QSet<QString> &installedNames)
{
    QList<FontFamily> families;
    QHash<QString, qsizetype> listedAt;
    for (const QString &databaseName : databaseNames) {
        const QString name = familyWithoutFoundry(databaseName);
        if (!installedNames.contains(name))
            continue;
        const bool trueType = scalable(databaseName);
        const auto listed = listedAt.constFind(name);
        if (listed != listedAt.constEnd()) {
            families[*listed].trueType = families[*listed].trueType || trueType;
            continue;
        }
        listedAt.insert(name, families.size());
        families.append({name, trueType});
    }
    return families;
}

QSet<QString> fontconfigFamilyNames()
{
    QSet<QString> names;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *family = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k)
            names.insert(QString::fromUtf8(reinterpret_cast<const char *>(family)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return names;
}

} // namespace orv
