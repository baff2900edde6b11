/*
 * Holds the table of default save names that the options window edits, each with its label,
 * settings key and length limit, along with the texts of the invalid-name and reserved-template
 * warnings. savingNameFallback reads a row's saved name and falls back to the key's default when
 * that name holds a forbidden file-name character. warnsOfReservedTemplateName compares a template
 * name with the reserved one.
 */
#include "options/SavingNames.h"

#include "common/FileHelpers.h"
#include "options/OptionsSettingsKeys.h"
#include "paint/PaintSettingsKeys.h"
#include "projects/ProjectSettingsKeys.h"

#include <QStringList>

namespace orv {

const std::array<SavingNameRow, kSavingNameCount> &savingNameRows()
{
    // The order sets the row index, so kTemplateSavingName, 6, is the template row, the last one;
    // the number in each row is that box's length limit.
    static const std::array<SavingNameRow, kSavingNameCount> rows = {{
        {"Project save as name----", projectkeys::pName, 30},
        {"Gradiant save as name--", paintkeys::gName, 30},
        {"Rings save as name------", optionkeys::rName, 10},
        {"Iconlst save as name-----", optionkeys::iName, 30},
        {"Pallet save as name-----", optionkeys::pLName, 30},
        {"Export save as name-----", projectkeys::exName, 30},
        {"Template save as name-----", projectkeys::tName, 30},
    }};
    return rows;
}

QString invalidSavingNameTitle()
{
    return QStringLiteral("Invalid Characters in Name");
}

QString invalidSavingNameMessage()
{
    // The list of characters sits under a blank line, indented by 24 spaces.
    return QStringLiteral("A Name cannot contain any of the following characters: \n  \n") +
           QString(24, QLatin1Char(' ')) + QStringLiteral("*  <  >  /  \\  :  ?  \"  |");
}

QString savingNameFallback(int row)
{
    // at() throws std::out_of_range for a row outside 0..6.
    const commonkeys::Key &key = savingNameRows().at(size_t(row)).key;
    const QString saved = commonkeys::readText(key);
    return holdsForbiddenFileNameCharacter(saved) ? QString::fromLatin1(key.defaultValue) : saved;
}

QString reservedTemplateName()
{
    return QStringLiteral("OVTempl");
}

bool warnsOfReservedTemplateName(const QString &templateName)
{
    // The match is exact and case-sensitive, and it counts only while the setting is empty; any
    // text in that setting turns the warning off.
    return commonkeys::readText(optionkeys::RestrictedOVTempl).isEmpty() && templateName == reservedTemplateName();
}

QString reservedTemplateTitle()
{
    return QStringLiteral("Restricted name  ' OVTempl '");
}

QString reservedTemplateMessage()
{
    return QStringList{QStringLiteral("It is not recommended you use this name \"OVTempl\""),
                       QStringLiteral("for a template saving name."),
                       QString(),
                       QStringLiteral("This is the default Orvanta templates name."),
                       QString(),
                       QStringLiteral("All new templates available for download use this name."),
                       QStringLiteral("If new update templates become available and you have"),
                       QStringLiteral("already saved to one of these using this name, then"),
                       QStringLiteral("you will not be able to download the new template.")}
        .join(QLatin1Char('\n'));
}

} // namespace orv
