/*
 * Holds the options window's fixed data and converts between stored settings text and check-box
 * states. optionBoxRows pairs each box's caption with its settings key and with the state that an
 * unexpected stored number maps to. optionBoxStateAtLoad reads a stored value into a state, and
 * optionBoxText writes a state back as text. The raised-buttons box is stored as "True" or
 * "False", and only the fun-sounds box keeps a third, grey state. The remaining functions give the
 * fun-range captions, the eight grip squares around a sample rectangle, the system colour names
 * and the message texts.
 */
#include "options/OtherOptions.h"

#include "designer/DesignSettingsKeys.h"
#include "options/OptionsSettingsKeys.h"
#include "printing/PrintSettingsKeys.h"

#include <QStringList>

namespace orv {
namespace {

// The third, grey state of a check box.
constexpr int kGreyBox = 2;

// A stored number as the runtime's Val read it: text that is no number counts as 0.
int storedNumber(const QString &stored)
{
    bool ok = false;
    // Surrounding blanks are ignored, so " 1 " reads as 1; "", "abc" and "1.5" fail and give 0.
    const int value = stored.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

const std::array<OptionBoxRow, kOptionBoxCount> &optionBoxRows()
{
    // A row's position is its box number, the one BoxRaisedButtons and BoxFunSounds name. In a Qt
    // label "&&" shows a single "&". The last field is the state an unexpected stored number falls
    // back to.
    static const std::array<OptionBoxRow, kOptionBoxCount> rows = {{
        {"Show tip of the day at startup", commonkeys::sTips, 1},
        {"Add Exit command to main menu bar", commonkeys::ECMmb, 0},
        {"Show clean file path time && ask for confirmation", optionkeys::PreclenFP, 1},
        {"Show clean non icon formats file path time && ask for confirmation", optionkeys::PreclenNiF, 1},
        {"Maintain selections on backup screen", optionkeys::buOSS, 0},
        {"Enable event sounds", commonkeys::evtsnds, 1},
        {"Tool buttons raised", designkeys::RFbut, 0},
        {"Enable Export && Import option", commonkeys::Exprt, 0},
        {"Print end labels opposing ()", printkeys::ForceDepRes, 0},
        {"Enable {Open, Save As, View - Template file} on file menu", commonkeys::tmpM, 0},
        {"Maintain selections on Button Dropper", optionkeys::BDr, 0},
        {"Enable fun wav sounds", commonkeys::funws, 1},
    }};
    return rows;
}

int optionBoxStateAtLoad(int box, const QString &stored)
{
    // Compared without case, so "true" gives 1, and anything else, "1" included, gives 0.
    if (box == BoxRaisedButtons) {
        if (stored.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return 1;
        return 0;
    }
    const int value = storedNumber(stored);
    if (value == 0 || value == 1)
        return value;
    // Stored "2" stays grey only here; on the PreclenFP box it falls back to that row's 1, and
    // stored "7" on the fun-sounds box also falls back to 1.
    if (box == BoxFunSounds && value == kGreyBox)
        return kGreyBox;
    return optionBoxRows().at(size_t(box)).otherValue;
}

QString optionBoxText(int box, int state)
{
    // The fun-sounds box writes its state as a number, grey included, so a stored "2" reads back
    // as grey.
    if (box == BoxFunSounds)
        return QString::number(state);
    // A grey state on any other box is written as empty text, which reads back as 0 at the next
    // load.
    if (state == kGreyBox)
        return {};
    // Any nonzero state is written as "True".
    if (box == BoxRaisedButtons)
        return state ? QStringLiteral("True") : QStringLiteral("False");
    return QString::number(state);
}

const std::array<const char *, kFunRangeCount> &funRangeCaptions()
{
    static const std::array<const char *, kFunRangeCount> captions = {"33/33", "33/200", "33/600", "33/1500"};
    return captions;
}

int funRangeOptionAtLoad(const QString &stored)
{
    const int value = storedNumber(stored);
    // Only 1 to 3 are kept: "3" gives 3, while "4", "-1" and "x" give option 0.
    return value >= 1 && value < kFunRangeCount ? value : 0;
}

std::array<QRect, 8> LayoutGripSample(const QRect &base, int s)
{
    // The eight s-by-s squares lie just outside base: the four corners (top-left, top-right,
    // bottom-right, bottom-left), then the middles of the left, right, top and bottom edges. For
    // base (10, 10, 100, 50) with s = 6, the first square is at (4, 4) and the right-middle one at
    // (110, 32). The right and bottom squares start at left + width and top + height, one pixel
    // past right() and bottom().
    const int l = base.left(), t = base.top(), w = base.width(), h = base.height();
    const QPoint at[8] = {{l - s, t - s},
                          {l + w, t - s},
                          {l + w, t + h},
                          {l - s, t + h},
                          {l - s, t + h / 2 - s / 2},
                          {l + w, t + h / 2 - s / 2},
                          {l + w / 2 - s / 2, t - s},
                          {l + w / 2 - s / 2, t + h}};
    std::array<QRect, 8> squares;
    for (int i = 0; i < 8; ++i)
        squares[size_t(i)] = QRect(at[i], QSize(s, s));
    return squares;
}

const std::array<const char *, 25> &systemColorNames()
{
    static const std::array<const char *, 25> names = {"Scroll Bars",
                                                       "Desktop",
                                                       "Active Title Bar",
                                                       "Inactive Title Bar",
                                                       "Menu Bar",
                                                       "Window Background",
                                                       "Window Frame",
                                                       "Menu Text",
                                                       "Window Text",
                                                       "Active Title Bar Text",
                                                       "Active Border",
                                                       "Inactive Border",
                                                       "Application Workspace",
                                                       "Highlight",
                                                       "Highlight Text",
                                                       "Button Face",
                                                       "Button Shadow",
                                                       "Disabled Text",
                                                       "Button Text",
                                                       "Inactive Title Bar Text",
                                                       "Button Highlight",
                                                       "Button Dark Shadow",
                                                       "Button Light Shadow",
                                                       "ToolTip Text",
                                                       "ToolTip"};
    return names;
}

QString soundCardTitle()
{
    return QStringLiteral("Sound Card Check . . .");
}

QString soundCardMessage()
{
    return QStringLiteral("Orvanta could not detect your sound card \nall sound functions have been turned off.");
}

QString overWriteKeysTitle()
{
    return QStringLiteral("Restore Registry Keys");
}

QString overWriteKeysMessage()
{
    // The lines are joined with "\n", so the two-space line shows as a blank line before the list
    // of types.
    QStringList lines = {QStringLiteral("If you find that Orvanta is not opening from Explorer or another program "),
                         QStringLiteral("you installed has over written the Registry Keys you can over write these"),
                         QStringLiteral("Keys and restore them so Orvanta will function right."),
                         QStringLiteral("The following keys are associated with Orvanta:"), QStringLiteral("  ")};
    // Each type gets one space on both sides, one type to a line.
    for (const char *type :
         {".ovrbu", ".ovrbf", ".ovfts", ".ovgfl", ".ovrfl", ".ovcp", ".ovilst", ".ovp", ".QLN", ".OVT", ".ovptmp"})
        lines << QStringLiteral(" %1 ").arg(QLatin1String(type));
    // .CTZ is added on its own line after the loop, followed by the closing question.
    lines << QStringLiteral(" .CTZ   ") << QStringLiteral("Do you want to restore these keys?");
    return lines.join(QLatin1Char('\n'));
}

// Prompt and title of the confirmation asked before reserved menu settings are deleted; the next
// pair is shown once they have been deleted.
QString deleteReservedMenuPrompt()
{
    return QStringLiteral("Delete Reserved Menu Settings?");
}

QString deleteReservedMenuTitle()
{
    return QStringLiteral("Please confirm deletion of reserved menu settings");
}

QString reservedMenuDeletedMessage()
{
    return QStringLiteral("Please exit the program now then restart the program for the settings to take effect.");
}

QString reservedMenuDeletedTitle()
{
    return QStringLiteral("Reserved menu settings have been deleted");
}

} // namespace orv
