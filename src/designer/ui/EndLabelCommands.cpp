/*
 * Turns the end-label menu commands into changes on the shared EndLabelFormat and the strip
 * helpers, and keeps the Font-s menu's check marks in step with that format. The constructor ties
 * the format's font, alignment and background signals to showMenuChecks, so a change made from the
 * panel, a menu or anywhere else re-marks the menu. Format commands go through formatCommandGiven,
 * which clears the pending popup and sets DirtyFlag. The dialog commands start from the current
 * title or strip colour and do nothing when the dialog is cancelled.
 */
#include "designer/ui/EndLabelCommands.h"

#include "designer/DesignSettingsKeys.h"
#include "designer/EndLabelFormat.h"
#include "designer/FontListBanner.h"
#include "designer/PaintTools.h"
#include "designer/PictureFileFilter.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelStrips.h"
#include "designer/ui/EndLabelView.h"
#include "designer/ui/FontListLoading.h"

#include "common/CursorHandOver.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orv {

EndLabelCommands::EndLabelCommands(DesignControls &controls, EndLabelView &view, EndLabelMenuItems items,
                                   QObject *parent)
    : QObject(parent), c_(controls), view_(view), items_(items)
{
    EndLabelFormat *format = c_.endLabels;
    for (auto signal :
         {&EndLabelFormat::fontChanged, &EndLabelFormat::alignmentChanged, &EndLabelFormat::backgroundChanged})
        connect(format, signal, this, &EndLabelCommands::showMenuChecks);
    // The first call makes the marks match the format as it stands at creation, before any signal
    // has fired.
    showMenuChecks();
}

void EndLabelCommands::showMenuChecks()
{
    const EndLabelFormat &format = *c_.endLabels;
    items_.mnuTrans->setChecked(!format.opaque());
    items_.mnuOpaque->setChecked(format.opaque());
    // Alignment values 1 to 3 index the menu items directly, so exactly one of the three is
    // ticked.
    for (int i = 1; i <= 3; ++i)
        items_.align[size_t(i)]->setChecked(int(format.alignment()) == i);
    // A size the menu does not offer leaves its marks as they were.
    if (EndLabelFormat::isStandardSize(format.font().size))
        for (int size : EndLabelFormat::kStandardSizes)
            items_.mnufontsize[size_t(size)]->setChecked(size == format.font().size);
    items_.mnufntboldt->setChecked(format.font().bold);
    items_.mnuItalicc->setChecked(format.font().italic);
}

// A format change the user asked for by a menu, a Tools item or a popup:
// the design changed, as it does by the mouse on the panel.
void EndLabelCommands::formatCommandGiven()
{
    // Cleared first, so a popup waiting to open does not open after a command taken from a menu.
    paintToolState().PopupPending = 0;
    c_.DirtyFlag = true;
}

void EndLabelCommands::mnuLEFtssss_Click()
{
    // Presses the panel's open button, so the menu item opens the style panel just as a click on
    // the header button does.
    c_.cmdOpdl[0]->click();
}

void EndLabelCommands::mnuTrans_Click()
{
    c_.endLabels->setOpaque(false);
    // The background style changes the titles' spacing, so the texts are centred again before the
    // change is recorded.
    view_.CentreEndLabelTexts();
    formatCommandGiven();
}

void EndLabelCommands::mnuOpaque_Click()
{
    c_.endLabels->setOpaque(true);
    view_.CentreEndLabelTexts();
    formatCommandGiven();
}

void EndLabelCommands::mnuAlign_Click(int alignment)
{
    c_.endLabels->setAlignment(EndLabelAlignment(alignment));
    formatCommandGiven();
}

void EndLabelCommands::mnufontsize_Click(int size)
{
    c_.endLabels->setSize(size);
    formatCommandGiven();
}

void EndLabelCommands::mnufntboldt_Click()
{
    c_.endLabels->setBold(!c_.endLabels->font().bold);
    formatCommandGiven();
}

void EndLabelCommands::mnuItalicc_Click()
{
    c_.endLabels->setItalic(!c_.endLabels->font().italic);
    formatCommandGiven();
}

void EndLabelCommands::mnuFontSearch_Click()
{
    paintToolState().PopupPending = 0;
    const EndLabelFont current = c_.endLabels->font();
    // The dialog opens on the current title font and the lower title's text colour, and offers
    // only scalable fonts.
    FontChoice request{current.printFont(), c_.lbl1[1]->foreColor()};
    request.scalableOnly = true;
    // A cancelled dialog leaves the format and DirtyFlag untouched.
    const std::optional<FontChoice> chosen = platform::dialogs().chooseFont(request, QString());
    if (!chosen)
        return;
    // Projects keep only the sizes the panel offers.
    const EndLabelFont font{chosen->font.family(), chosen->font.bold(), chosen->font.italic(),
                            int(std::lround(chosen->font.pointSizeF()))};
    if (font.family.isEmpty() || !EndLabelFormat::isStandardSize(font.size)) {
        platform::dialogs().msgBox(QStringLiteral("Unsupported Font Attribute"), vbOKOnly, QString());
        return;
    }
    c_.endLabels->setFont(font);
    view_.CentreEndLabelTexts();
    // Focus goes back to the title box with the cursor after its last character, so typing can go
    // on.
    c_.txt[0]->setFocus();
    c_.txt[0]->setCursorPosition(int(c_.txt[0]->text().size()));
    c_.DirtyFlag = true;
}

void EndLabelCommands::mnuRefrFnts_Click()
{
    // The busy cursor is set before Restore exists, so its destructor always has a cursor to put
    // back.
    SetAppStartCursor();
    // The banner and the cursor go back whatever happens on the way.
    struct Restore {
        PictureBox *banner;
        ~Restore()
        {
            putFontBannerAway(banner);
            RestoreCursor();
        }
    } restore{c_.Picture8};

    c_.List1->clear();
    if (c_.List2)
        c_.List2->clear();
    // The HBT setting is read before the lists are refilled; a stored value of 1 later ticks
    // Check3.
    const int hbt = int(vb::Val(commonkeys::readText(designkeys::HBT)));
    const QString stored = commonkeys::readText(designkeys::previousFontCount);
    FillPrinterFontList(c_.List1, 0);
    int count = c_.List1->count();
    commonkeys::writeText(designkeys::NPFA, QString::number(count));
    // The banner is given the count stored before this reload together with the new count.
    showFontBanner(c_.Picture8, fontBanner(stored, count, FontBannerOccasion::Reload), 2850);
    c_.Check3->setChecked(hbt == 1);
    // An empty first fill gets one more try, and the count and NPFA are then written again from
    // the final list.
    if (c_.List1->count() == 0)
        FillPrinterFontList(c_.List1, 0);
    count = c_.List1->count();
    showFontLoadingProgress(c_.Picture1, count);
    commonkeys::writeText(designkeys::NPFA, QString::number(count));
    // Stored last, so the next reload compares its result with this one.
    commonkeys::writeText(designkeys::previousFontCount, QString::number(count));
    // List2 is refilled here only while the picture-text panel is open; otherwise it stays empty.
    if (c_.List2 && view_.isPictureTextOpen() && c_.List2->count() == 0)
        FillPrinterFontList(c_.List2, -1);
}

void EndLabelCommands::mnuSelectFColor_Click()
{
    paintToolState().PopupPending = 0;
    const std::optional<BgrColor> chosen = platform::dialogs().chooseColor(c_.lbl1[1]->foreColor(), QString());
    if (chosen)
        applyEndLabelTextColor(c_, *chosen);
}

void EndLabelCommands::mnuSelectColor_Click()
{
    paintToolState().PopupPending = 0;
    // The dialog starts from the lower strip's colour label; applying the chosen colour pushes an
    // undo step and paints both strips.
    const std::optional<BgrColor> chosen = platform::dialogs().chooseColor(c_.lbl1[4]->backColor(), QString());
    if (chosen)
        paintEndLabelStripColor(c_, *chosen);
}

void EndLabelCommands::mnuEndPicture_Click()
{
    paintToolState().PopupPending = 0;
    FileDialogRequest request;
    request.title = QStringLiteral("Open a End(spline) picture");
    request.filter = pictureFilesFilter();
    request.initialDir = platform::programFolder().path(QStringLiteral("Pictures"));
    const std::optional<QString> path = platform::dialogs().openFile(request);
    if (!path)
        return;
    // A cancelled dialog or a file that does not load ends the command with no change and no
    // message.
    const PictureResult loaded = loadPictureFile(*path);
    // A file that is no picture ends the command without a word.
    if (!loaded.ok())
        return;
    SetAppStartCursor();
    paintEndLabelPicture(c_, loaded.image);
    RestoreCursor();
}

} // namespace orv
