/*
 * Builds the fixed texts of the icon search window and its message boxes, with their lines joined
 * by CR LF. It also turns a limit text into the limit number. Callers pass in the counts, limit
 * texts and names, which are inserted as given, apart from the caption's number format.
 */
#include "icons/IconSearchTexts.h"

#include "common/FileHelpers.h"

#include "icons/IconSearchKeys.h"
#include "platform/VbRuntime.h"

#include <QStringList>

namespace orv {
namespace {

const QString kIconSearchCrLf = QStringLiteral("\r\n");
const QString kIconsFoundRule = QStringLiteral("---------------------------------------------");

// Each line is read as UTF-8 and the lines are joined with CR LF, with none after the last.
QString iconSearchLines(std::initializer_list<const char *> lines)
{
    QStringList joined;
    for (const char *line : lines)
        joined << QString::fromUtf8(line);
    return joined.join(kIconSearchCrLf);
}

// In the order the message lists them.

} // namespace

int iconSearchLimitFrom(const QString &text)
{
    // Fix cuts the fraction toward zero: "250.7" gives 250. "50", or a text Val reads as 0, lies
    // below 100 and gives 32000. The value is not rounded to the 100 step.
    const double value = vb::Fix(vb::Val(text));
    if (value < kIconLimitMinimum || value > kIconLimitMaximum)
        return kIconLimitMaximum;
    return int(value);
}

QString iconSearchCaption(const QString &limitText)
{
    // The limit text is read as a number and shown with thousands grouped, so "32000" shows as
    // 32,000.
    return QStringLiteral("Icon Search           Specified Search Limit ") +
           vb::Format(vb::Val(limitText), QStringLiteral("##,###"));
}

QString iconsFoundText(long count)
{
    // The count sits between two rules of 45 dashes.
    return kIconsFoundRule + u' ' + QString::number(count) + QStringLiteral("   \u00a4   Icons Found ") +
           kIconsFoundRule;
}

QString iconsFoundReadyText()
{
    return QStringLiteral("0   --------Icons Found");
}

QString iconsFoundStartText()
{
    return QStringLiteral("0   \u00a4   Icons Found");
}

QString searchLimitText(const QString &limitText)
{
    // The first two lines are joined by hand. The limit text appears exactly as the window shows
    // it.
    return QStringLiteral("You have reached the Specified Icon   ") + kIconSearchCrLf +
           QStringLiteral(" Search Limit of  ") + limitText + QStringLiteral("  Icons.  ") + kIconSearchCrLf +
           iconSearchLines({"  ", " Please choose from the following ", " three choice's. ", "  ",
                            " Yes = Save the list to a file & keep searching. ", "  ",
                            " No = Clear the list & keep searching. ", "  ",
                            " Cancel = Keep what I have & exit the search."});
}

QString searchLimitTitle()
{
    return QStringLiteral("Specified Search Limit Reached");
}

QString hiddenTypesText()
{
    return iconSearchLines({"This Undocumented feature was implicated for study  ",
                            "and is not documented if you decide to try this search  ",
                            "for other file types your computer mite hang up and you  ", "will be forced to reboot. ",
                            "  ", "When you exit this dialog box a drop down box will appear. ",
                            "From the drop down list choose a file type. ", "  ",
                            "Use At Your Own Risk!!!!!!!!!!!!!!!!!!!!!!!!"});
}

QString hiddenTypesTitle()
{
    return QStringLiteral("Undocumented - Use At Your Own Risk!");
}

QString baseNamePromptText()
{
    return iconSearchLines({"Type a name to save your searches ", "as when the limit has been reached ",
                            "the auto increment amount will be added ", "to the file name.  Sample:  Icnlst123 ", "  ",
                            "Limit your name to 26 Chr's ", "If you name is longer than 26 Chr's it will be clipped."});
}

QString baseNamePromptTitle()
{
    return QStringLiteral("Auto increment filename");
}

QString invalidNameText()
{
    QStringList shown;
    for (const char c : std::string_view(kForbiddenFileNameCharacters))
        shown << QString(QLatin1Char(c));
    // Each forbidden character is listed once, in its stored order, two blanks apart, on a line
    // indented by 24 blanks.
    return QStringLiteral("A FileName cannot contain any of the following characters: ") + kIconSearchCrLf +
           QStringLiteral("  ") + kIconSearchCrLf + QString(24, u' ') + shown.join(QStringLiteral("  "));
}

QString invalidNameTitle()
{
    return QStringLiteral("Invalid Characters in FileName");
}

QString incorrectNameText(int errorNumber, const QString &description, const QString &base)
{
    // The error number and its description come first, then the rejected base name, then the
    // advice lines.
    return QStringLiteral("Error:") + QString::number(errorNumber) + kIconSearchCrLf + description + kIconSearchCrLf +
           QStringLiteral("The file name:  ") + base + kIconSearchCrLf +
           iconSearchLines({"Has errors in it try using only Letters.", "Limit your name to 26 Chr's ",
                            "If you name is longer than 26 Chr's it will be clipped."});
}

QString incorrectNameTitle()
{
    return QStringLiteral("Incorrect Chr's in filename");
}

QString unlistedFoundText(qint64 count)
{
    return QString::number(count) + QStringLiteral(" more found, not listed: their names cannot be written");
}

} // namespace orv
