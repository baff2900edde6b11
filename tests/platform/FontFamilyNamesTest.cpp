#include "platform/FontFamilyNames.h"

#include "platform/DesktopServices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FontFamilyNames, EachInstalledFamilyOnceByItsOwnName)
{
    const QStringList database = {"C059 [UKWN]", "C059 [urw]", "Monospace",   "DejaVu Sans", "Sans Serif",
                                  "Serif",       "Z003 [urw]", "Z003 [UKWN]", "Bitmap Only"};
    const QSet<QString> installed = {"C059", "DejaVu Sans", "Z003", "Bitmap Only", "Unused"};
    // Only the second foundry's Z003 is scalable: the family still counts as TrueType.
    const auto scalable = [](const QString &name) { return name != "Bitmap Only" && name != "Z003 [urw]"; };

    const QList<FontFamily> families = installedFontFamilies(database, scalable, installed);

    ASSERT_EQ(families.size(), 4);
    const struct {
        const char *name;
        bool trueType;
    } expected[] = {{"C059", true}, {"DejaVu Sans", true}, {"Z003", true}, {"Bitmap Only", false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(families[i].name, expected[i].name) << i;
        EXPECT_EQ(families[i].trueType, expected[i].trueType) << i;
    }
    EXPECT_EQ(familyWithoutFoundry("Nimbus Sans [URW ]"), "Nimbus Sans");
    EXPECT_EQ(familyWithoutFoundry("Font [x] Pro"), "Font [x] Pro");
}

TEST(FontFamilyNames, TheSystemCatalogueListsNoAliasOrFoundry)
{
    QStringList names;
    for (const FontFamily &family : SystemFontCatalog().families())
        names.append(family.name);
    ASSERT_FALSE(names.isEmpty());
    for (const char *alias : {"Monospace", "Sans Serif", "Serif"})
        EXPECT_FALSE(names.contains(alias)) << alias;
    for (const QString &name : names) {
        EXPECT_FALSE(name.endsWith(']')) << name.toStdString();
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
    }
    EXPECT_TRUE(names.contains("Liberation Sans"));
}

} // namespace
} // namespace orv
