/*
 * Locates the palette files in the program folder and loads either the default palette or the one
 * last opened. When the file it wants is missing, it falls back to Stdpal.ovcp, which is written
 * out from a carried resource if absent. The fallback also becomes the dfColPal setting.
 */
#include "icons/PaletteLoading.h"

#include "common/FileHelpers.h"
#include "icons/PaletteSettingsKeys.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

namespace orv {
namespace {

constexpr int kDefaultPaletteResource = 119;

// Stdpal.ovcp, written out from the carried palette when it is missing;
// false when it is missing and cannot be written.
bool ensureStandardPalette()
{
    const QString standard = standardPalettePath();
    if (FileExists(standard))
        return true;
    // Only a result of 0 from ExtractResource counts as written.
    return ExtractResource(kDefaultPaletteResource, QStringLiteral("CUSTOM"), standard) == 0;
}

// The standard palette takes the place of a missing one and becomes the default.
std::optional<QString> fallBackToStandard()
{
    if (!ensureStandardPalette())
        return std::nullopt;
    // The setting is changed only once the file exists, so dfColPal is never pointed at a file
    // that could not be written.
    commonkeys::writeText(palettekeys::dfColPal, standardPalettePath());
    return standardPalettePath();
}

} // namespace

QString paletteFolder()
{
    return platform::programFolder().path(QStringLiteral("Palettes"));
}

QString standardPalettePath()
{
    return platform::programFolder().path(QStringLiteral("Palettes/Stdpal.ovcp"));
}

QString &LastPaletteFile()
{
    // One path for the whole run, shared by every caller through the returned reference; it starts
    // empty.
    static QString path;
    return path;
}

std::optional<Palette> LDstdPal()
{
    std::optional<QString> path = commonkeys::readPath(palettekeys::dfColPal);
    if (!FileExists(*path))
        path = fallBackToStandard();
    return path ? readPaletteFile(*path) : std::nullopt;
}

std::optional<Palette> LDopnPal()
{
    std::optional<QString> path = LastPaletteFile();
    // The user is told before the fallback, and the fallback rewrites dfColPal as well as serving
    // this load.
    if (!FileExists(*path)) {
        const QString crlf = QStringLiteral("\r\n");
        platform::dialogs().msgBox(QStringLiteral("The default pallet you specified to load: ") + crlf +
                                       QStringLiteral("  ") + crlf + *path + crlf + QStringLiteral("  ") + crlf +
                                       QStringLiteral("Could not be found loading Default pallet?"),
                                   vbOKOnly + vbExclamation, QStringLiteral("Default pallet not found!"));
        path = fallBackToStandard();
    }
    // If the chosen file cannot be read, the result is nothing; no further fallback is tried.
    return path ? readPaletteFile(*path) : std::nullopt;
}

} // namespace orv
