/*
 * Holds the fixed table of the values that CColors.ovrbu carries, one row per line of the file, in
 * file order. Each row names a section and key, a literal default, how that default is turned into
 * text, and how a restore treats the value it reads back. The backup writer walks the rows through
 * cColorsBackupLines and stores the setting, or the row's default, for each one. A reserved row
 * has no section or key; it stays in the table so that every later line keeps its position, and it
 * is written as an empty value.
 */
#include "backup/CColorsCatalogue.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <array>

namespace orv {
namespace {

using CatDefault = CColorsBackupLine::Default;
using CatRestore = CColorsBackupLine::Restore;
// The short aliases keep each table row on one line. Almost every row takes its default text as
// written.
constexpr CatDefault kCatText = CatDefault::Text;
// Two rows use this kind, dfColPal and dfHlpF: their defaults are relative paths that defaultText
// resolves under the program folder.
constexpr CatDefault kCatInFolder = CatDefault::ProgramFolder;
// The usual restore: the value read back is stored unchanged.
constexpr CatRestore kCatAsRead = CatRestore::AsRead;
// Only FNB and FNI use this, so blanks around their read-back values are dropped.
constexpr CatRestore kCatTrimmed = CatRestore::Trimmed;
// Only dfHlpF uses this: its restored value must name an existing file, and otherwise the default
// is used.
constexpr CatRestore kCatFileOrDefault = CatRestore::ExistingFileOrDefault;
// Used only by the three reserved rows, the fifth, sixth and sixty-second; restore writes nothing
// back for them.
constexpr CatRestore kCatSkipped = CatRestore::Skipped;

// The order is the file's: a backup written by an older copy of the program
// must restore each line to the same key.
constexpr std::array<CColorsBackupLine, kCColorsBackupLineCount> kCColorsCatalogue = {{
    {"CColors", "CC1", "16777215", kCatText, kCatAsRead},
    {"CColors", "CC2", "16777215", kCatText, kCatAsRead},
    {"CColors", "CC3", "16777215", kCatText, kCatAsRead},
    {"CColors", "CC4", "16777215", kCatText, kCatAsRead},
    {nullptr, nullptr, "", kCatText, kCatSkipped}, // line 5: reserved
    {nullptr, nullptr, "", kCatText, kCatSkipped}, // line 6: reserved
    {"CColors", "CkNoDLTE", "1", kCatText, kCatAsRead},
    {"CColors", "FN", "Arial", kCatText, kCatAsRead},
    {"CColors", "FNB", "True", kCatText, kCatTrimmed},
    {"CColors", "FNI", "False", kCatText, kCatTrimmed},
    {"CColors", "FSZ", "14", kCatText, kCatAsRead},
    {"CColors", "HBT", "0", kCatText, kCatAsRead},
    {"CColors", "ICS", "0", kCatText, kCatAsRead},
    {"CColors", "ICSV", "0", kCatText, kCatAsRead},
    {"CColors", "Lopt1", "True", kCatText, kCatAsRead},
    {"CColors", "Lopt2", "False", kCatText, kCatAsRead},
    {"CColors", "NPFA", "1", kCatText, kCatAsRead},
    {"CColors", "Pres", "15", kCatText, kCatAsRead},
    {"CColors", "PSECount", "10", kCatText, kCatAsRead},
    {"CColors", "PTFC0", "0", kCatText, kCatAsRead},
    {"CColors", "PTFC1", "0", kCatText, kCatAsRead},
    {"CColors", "PTFC2", "0", kCatText, kCatAsRead},
    {"CColors", "PTFSZ", "24", kCatText, kCatAsRead},
    {"CColors", "PTPSZ", "0", kCatText, kCatAsRead},
    {"CColors", "Pwcbc", "15", kCatText, kCatAsRead},
    {"CColors", "Pwcbrc", "6", kCatText, kCatAsRead},
    {"CColors", "Pwcfc", "4", kCatText, kCatAsRead},
    {"CColors", "sec0", "True", kCatText, kCatAsRead},
    {"CColors", "sec1", "False", kCatText, kCatAsRead},
    {"CColors", "sec2", "False", kCatText, kCatAsRead},
    {"CColors", "SOP1", "0", kCatText, kCatAsRead},
    {"CColors", "SOP2", "0", kCatText, kCatAsRead},
    {"CColors", "SOP3", "0", kCatText, kCatAsRead},
    {"CColors", "SPm", "0", kCatText, kCatAsRead},
    {"CColors", "TFMT", "10", kCatText, kCatAsRead},
    {"CColors", "VTPSZ", "1", kCatText, kCatAsRead},
    {"CColors", "Zmpwr", "1", kCatText, kCatAsRead},
    {"CColors", "pName", "CasProj", kCatText, kCatAsRead},
    {"CColors", "gName", "Fav", kCatText, kCatAsRead},
    {"CColors", "rName", "Rings", kCatText, kCatAsRead},
    {"CColors", "iName", "Icnlst", kCatText, kCatAsRead},
    {"CColors", "pLName", "Cuspal", kCatText, kCatAsRead},
    {"ANIM", "aniWw", "1", kCatText, kCatAsRead},
    {"ANIM", "aniWb", "1", kCatText, kCatAsRead},
    {"ANIM", "aniLp", "1", kCatText, kCatAsRead},
    {"CColors", "sTips", "1", kCatText, kCatAsRead},
    {"CColors", "ECMmb", "0", kCatText, kCatAsRead},
    {"CColors", "fbTogs", "0", kCatText, kCatAsRead},
    {"CColors", "fFC", "0", kCatText, kCatAsRead},
    {"CColors", "fBC", "12632256", kCatText, kCatAsRead},
    {"CColors", "PreclenFP", "1", kCatText, kCatAsRead},
    {"CColors", "PreclenNiF", "1", kCatText, kCatAsRead},
    {"CColors", "buOSS", "0", kCatText, kCatAsRead},
    {"CColors", "buOPD", "0", kCatText, kCatAsRead},
    {"CColors", "buFL", "1", kCatText, kCatAsRead},
    {"CColors", "buGL", "1", kCatText, kCatAsRead},
    {"CColors", "buRL", "1", kCatText, kCatAsRead},
    {"CColors", "buILF", "0", kCatText, kCatAsRead},
    {"CColors", "buISF", "0", kCatText, kCatAsRead},
    {"CColors", "buCPF", "0", kCatText, kCatAsRead},
    {"CColors", "buPLF", "0", kCatText, kCatAsRead},
    {nullptr, nullptr, "", kCatText, kCatSkipped}, // line 62: reserved
    {"CColors", "evtsnds", "1", kCatText, kCatAsRead},
    {"CColors", "dfColPal", "Palettes/Stdpal.ovcp", kCatInFolder, kCatAsRead},
    {"CColors", "dfCPbor", "0", kCatText, kCatAsRead},
    {"CColors", "dfCPdrg", "0", kCatText, kCatAsRead},
    {"CColors", "RFbut", "True", kCatText, kCatAsRead},
    {"CColors", "IncLmt", "32000", kCatText, kCatAsRead},
    {"CColors", "sTipsD", "1", kCatText, kCatAsRead},
    {"CColors", "sNTip", "0", kCatText, kCatAsRead},
    {"CColors", "Exprt", "0", kCatText, kCatAsRead},
    {"CColors", "exName", "Ex_Proj", kCatText, kCatAsRead},
    {"CColors", "PEC0", "0", kCatText, kCatAsRead},
    {"CColors", "PEC1", "1", kCatText, kCatAsRead},
    {"CColors", "PEC2", "0", kCatText, kCatAsRead},
    {"CColors", "PEC3", "0", kCatText, kCatAsRead},
    {"CColors", "PEC4", "0", kCatText, kCatAsRead},
    {"CColors", "PEC5", "0", kCatText, kCatAsRead},
    {"CColors", "PEC6", "0", kCatText, kCatAsRead},
    {"CColors", "PEC7", "0", kCatText, kCatAsRead},
    {"CColors", "PEC8", "0", kCatText, kCatAsRead},
    {"CColors", "PEC9", "0", kCatText, kCatAsRead},
    {"CColors", "PEC10", "0", kCatText, kCatAsRead},
    {"CColors", "PEC11", "0", kCatText, kCatAsRead},
    {"CColors", "dfHlpF", "Help/index.html", kCatInFolder, kCatFileOrDefault},
    {"CColors", "ForceDepRes", "0", kCatText, kCatAsRead},
    {"CColors", "CasPre", "1", kCatText, kCatAsRead},
    {"CColors", "tName", "Template", kCatText, kCatAsRead},
    {"CColors", "tmpM", "1", kCatText, kCatAsRead},
    {"CColors", "zCI", "1", kCatText, kCatAsRead},
    {"CColors", "zII", "1", kCatText, kCatAsRead},
    {"CColors", "Strmr", "6", kCatText, kCatAsRead},
    {"CColors", "sGrips", "4", kCatText, kCatAsRead},
    {"CColors", "cGrips", "2", kCatText, kCatAsRead},
    {"CColors", "BDr", "1", kCatText, kCatAsRead},
    {"CColors", "BdrOT", "0", kCatText, kCatAsRead},
    {"CColors", "BdrDTDP", "0", kCatText, kCatAsRead},
    {"CColors", "BdrFSCS", "0", kCatText, kCatAsRead},
    {"CColors", "DNTE", "0", kCatText, kCatAsRead},
    {"CColors", "HNTP", "0", kCatText, kCatAsRead},
    {"CColors", "Udtr1", "", kCatText, kCatAsRead},
    {"CColors", "Udtr2", "", kCatText, kCatAsRead},
    {"CColors", "Udtr3", "", kCatText, kCatAsRead},
    {"CColors", "Udtr4", "60", kCatText, kCatAsRead},
    {"CColors", "Udtr5", "1", kCatText, kCatAsRead},
    {"CColors", "Udtr6", "0", kCatText, kCatAsRead},
    {"CColors", "buPic", "0", kCatText, kCatAsRead},
    {"CColors", "buTem", "0", kCatText, kCatAsRead},
    {"CColors", "ISL1", "Arial", kCatText, kCatAsRead},
    {"CColors", "ISL2", "0", kCatText, kCatAsRead},
    {"CColors", "ISL3", "0", kCatText, kCatAsRead},
    {"CColors", "ISL4", "0", kCatText, kCatAsRead},
    {"CColors", "ISL5", "8", kCatText, kCatAsRead},
    {"CColors", "ISL6", "0", kCatText, kCatAsRead},
    {"CColors", "ISL7", "16777215", kCatText, kCatAsRead},
    {"CColors", "ISL8", "1", kCatText, kCatAsRead},
    {"CColors", "ISL9", "1", kCatText, kCatAsRead},
    {"CColors", "ISL10", "100", kCatText, kCatAsRead},
    {"CColors", "ISL11", "0", kCatText, kCatAsRead},
    {"CColors", "ISL12", "0", kCatText, kCatAsRead},
    {"CColors", "ISL13", "101", kCatText, kCatAsRead},
    {"CColors", "funws", "0", kCatText, kCatAsRead},
    {"CColors", "funwsrs", "0", kCatText, kCatAsRead},
    {"CColors", "bBusy", "False", kCatText, kCatAsRead},
    {"CColors", "bBOvRd", "False", kCatText, kCatAsRead},
}};

} // namespace

// A reserved row has an empty default of the Text kind, so this returns an empty string for it.
QString CColorsBackupLine::defaultText() const
{
    const QString text = QLatin1String(defaultValue);
    // The program-folder path is built on each call, because the constexpr table can hold only
    // literals.
    return defaultKind == Default::ProgramFolder ? platform::programFolder().path(text) : text;
}

// Returns a fixed-extent view of the static table without copying it, so callers can rely on
// exactly kCColorsBackupLineCount rows.
std::span<const CColorsBackupLine, kCColorsBackupLineCount> cColorsBackupLines()
{
    return kCColorsCatalogue;
}

} // namespace orv
