/*
 * Gives the options window its What's This help from one table of control and text pairs: the four
 * buttons, each of the six pages, and a few controls inside pages whose captions say too little.
 * Every pointer in the table is dereferenced, so the window must have built its buttons and pages
 * first; createFrame calls this at its end. After the table is applied, each tab of the tab bar
 * gets the text of the page at the same index of picOptions. Tab i therefore answers for page i,
 * and the tab bar must not hold more tabs than picOptions has pages.
 */
#include "options/ui/OptionsWhatsThis.h"

#include "options/ui/OptionsCursorPage.h"
#include "options/ui/OptionsDriveSkipPage.h"
#include "options/ui/OptionsFontSmootherPage.h"
#include "options/ui/OptionsOtherPage.h"
#include "options/ui/OptionsProgressPage.h"
#include "options/ui/OptionsSavingNamesPage.h"
#include "options/ui/frmLUO.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include <utility>
#include <vector>

namespace orv {

// The window is taken by reference and its members are written directly; nothing is kept after the
// call.
void giveOptionsWhatsThis(frmLUO &w)
{
    // A control without a text of its own shows the text of the nearest
    // control around it that has one: the pages come first.
    const std::vector<std::pair<QWidget *, const char *>> texts = {
        {w.cmdOK, "Saves every page but the progress bar's and closes the window."},
        {w.cmdCancel, "Closes the window without saving; what Apply saved stays. Escape does the same."},
        {w.cmdApply, "Saves the page shown and keeps the window open."},
        {w.cmdWhatsHelp, "A left click, then a click on a control: what that control does. A right click or F1: "
                         "the help page of the options."},

        {w.page0, "Make your own progress bar: the look of the program's progress bars."},
        {w.page0->VScroll2, "B: the back colour of the progress bars (0 to 15)."},
        {w.page0->VScroll3, "F: the fore colour of the progress bars (0 to 15)."},
        {w.page0->VScroll1, "X: the draw mode of the progress bars (1 to 16)."},
        {w.page0->HScroll1, "The speed of the moving sample; at the left end it stops."},
        {w.page0->cmdLUO, "Saves the default style at once: back colour 15, fore colour 4, draw mode 6."},

        {w.page1, "The names that the save dialogs of the other windows propose. Characters a file name cannot "
                  "hold are refused, and the name OVTempl is kept for the program's own template."},

        {w.page2, "The busy cursors: for each, whether it is animated (.ani) or still (.cur) and which file it "
                  "is; a preview of the cursor files; and copying cursor files into the Anicon folder."},
        {w.page2->Frame1[2], "For each of the three busy cursors: ticked, an animated cursor (.ani); not ticked, a "
                             "still one (.cur). The box names its file; ... chooses another."},
        {w.page2->Frame1[4], "The cursor files of the Anicon folder. Choose one, then hold down the large button "
                             "and drag away to see it as the pointer."},
        {w.page2->Frame1[3], "Copies cursor files (.ani and .cur) from the folder chosen here into the Anicon "
                             "folder, all of them or those you select, so that they can be chosen as busy "
                             "cursors."},

        {w.page3, "Switches of the program: the tip of the day, the Exit command on the menu bar, the time "
                  "estimates of the icon cleaners, keeping the backup window's and the button dropper's "
                  "choices, event sounds, raised tool buttons, the Export and Import menu items, end labels "
                  "printed opposing each other, the template items of the File menu, and fun sounds with how "
                  "often they play."},
        {w.page3->WLCommand4, "Opens the print codes: printer steps switched off for a printer that refuses them. "
                              "Change them only when asked to."},
        {w.page3->WLCommand5, "Writes the program's file types again."},
        {w.page3->WLCommand3, "Shows the tip of the day."},
        {w.page3->WLCommand6, "Deletes the settings of the reserved menu items."},

        {w.page4, "Whether font smoothing is on. On Linux your desktop sets it for every program, so the buttons "
                  "that would switch it stay disabled; More Help tells where to change it."},

        {w.page5, "The kinds of drives that the icon search and the picture search skip when they search All "
                  "Drives."},
    };
    // All texts are set before the tab loop below reads the page texts back with whatsThis(). A
    // page missing from the table would give its tab an empty text.
    for (const auto &[control, text] : texts)
        control->setWhatsThis(QString::fromUtf8(text));
    // The tab bar answers for the tab under the pointer: each tab tells of its page.
    for (int i = 0; i < w.tbsOptions->count(); ++i)
        w.tbsOptions->setTabWhatsThis(i, w.picOptions[size_t(i)]->whatsThis());
}

} // namespace orv
