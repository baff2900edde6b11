/*
 * Holds the fixed section, warning, folder, extension and picture names for the project and
 * template kinds of design file, and places each kind's picture folder inside the program folder.
 */
#include "projects/DesignFileKind.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

namespace orv {

const DesignFileKind &designFileKind(DesignKind kind)
{
    // The picture prefixes follow DesignPicture's order: T for the top, B for the bottom and E for
    // the end label.
    static const DesignFileKind project{
        "QLN_FILE",
        "If you modify or edit this file your Computer could Crash, These are settings for case projects. Warning - "
        "DO NOT MODIFY",
        "CaseProjects",
        ".QLN",
        {"CasT_", "CasB_", "CasE_"},
        ".ovp"};
    static const DesignFileKind templateFile{
        "ORVANTA_TEMPLATE_FILE",
        "If you modify or edit this file your Computer could Crash, These are settings for Orvanta Template Files. "
        "Warning - DO NOT MODIFY!",
        "Templates",
        ".OVT",
        {"TplT_", "TplB_", "TplE_"},
        ".ovptmp"};
    // Any kind other than Project gets the template data.
    return kind == DesignKind::Project ? project : templateFile;
}

QString designFolder(DesignKind kind)
{
    return platform::programFolder().path(QLatin1String(designFileKind(kind).pictureFolder));
}

} // namespace orv
