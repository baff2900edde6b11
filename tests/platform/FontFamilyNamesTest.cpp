/*
 * Checks how installed font families are listed. trueTypeByFamily folds font-file entries into one
 * flag per family, set when any of that family's files is TrueType. installedFontFamilies walks
 * the database names: it strips a bracketed foundry, drops the aliases and keeps each family once
 * in first-seen order, taking its flag from that hash.
 */
#include "platform/FontFamilyNames.h"

#include "platform/DesktopServices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FontFamilyNames, EachInstalledFamilyOnceByItsOwnNameTrueTypeByItsFiles)
{
    const QStringList database = {"C059 [UKWN]", "C059 [urw]", "Monospace",   "DejaVu Sans", "Sans Serif",
                                  "Serif",       "Z003 [urw]", "Z003 [UKWN]", "Bitmap Only"};
    // Z003 has a TrueType file beside its CFF one; C059 scales but has none.
    const QList<InstalledFontFile> files = {
        {{"C059"}, "CFF"},        {{"C059"}, "Type 1"},   {{"DejaVu Sans", "DejaVu Sans Condensed"}, "TrueType"},
        {{"Z003"}, "CFF"},        {{"Z003"}, "TrueType"}, {{"Bitmap Only"}, "PCF"},
        {{"Unused"}, "TrueType"}, {{"No Format"}, ""},
    };

    const QHash<QString, bool> installed = trueTypeByFamily(files);
    // Seven, not eight: C059 and Z003 are listed twice but counted once, and both DejaVu names
    // count while the family with an empty format stays in with false.
    EXPECT_EQ(installed.size(), 7);
    EXPECT_TRUE(installed.value("DejaVu Sans Condensed"));
    EXPECT_FALSE(installed.value("No Format", true));
    // Unused has a file but no database name, so it is expected to stay out of the list.
    const QList<FontFamily> families = installedFontFamilies(database, installed);

    const struct {
        const char *name;
        bool trueType;
    } expected[] = {{"C059", false}, {"DejaVu Sans", true}, {"Z003", true}, {"Bitmap Only", false}};
    ASSERT_EQ(families.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(families[i].name, expected[i].name) << i;
        EXPECT_EQ(families[i].trueType, expected[i].trueType) << i;
    }
    EXPECT_EQ(familyWithoutFoundry("Nimbus Sans [URW ]"), "Nimbus Sans");
    // Only a trailing bracket goes: a name that goes on after its bracket stays, as does one
    // ending in ']' with no ' [' before it; with two, the text from the last ' [' is dropped.
    EXPECT_EQ(familyWithoutFoundry("Font [x] Pro"), "Font [x] Pro");
    EXPECT_EQ(familyWithoutFoundry("Odd [a] b [c[d]"), "Odd [a] b");
    EXPECT_EQ(familyWithoutFoundry("Font]"), "Font]");
}

// Runs against the real font system, so it passes only where the family looked up at the end is
// installed.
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
