/*
 * Builds the main window's menu bar and its popups into MainMenus' fields, then routes command
 * items to a table of commands keyed by QAction. createMainMenus must run before
 * MenuCommands::attach, which walks the built menus and connects each item's triggered signal to
 * run. bind can come before or after attach, because run looks the command up only when an item
 * fires. run first clears the paint tool state's pending popup flag, then calls the item's command
 * if it has one.
 */
#include "shell/ui/MainMenus.h"

#include "designer/PaintTools.h"

#include "shell/PopupSettings.h"

#include "shell/ui/ToolsMenuView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orv {
namespace {

// A caption of "-" makes a separator, which still gets the object name. Captions are read as
// UTF-8, so "°" survives. Shortcuts use QKeySequence's text form, for example "Ctrl+O".
QAction *item(QMenu *menu, const char *caption, const char *name, const char *shortcut = nullptr)
{
    const QString text = QString::fromUtf8(caption);
    QAction *action = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    if (shortcut)
        action->setShortcut(QKeySequence(QLatin1String(shortcut)));
    return action;
}

QAction *checkItem(QMenu *menu, const char *caption, const char *name, bool checked = false)
{
    QAction *action = item(menu, caption, name);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// The extras a menu shows only while it is the right-click popup: a
// separator, in some menus an "Undo", and the "Popup options" submenu.
void popupExtras(QMenu *menu, QAction *&separator, QAction **undo, QMenu *&options, const char *separatorName,
                 const char *undoName, const char *optionsName)
{
    // The separator's object name lets it be found as the popup extras' start. It is hidden until
    // the menu is shown as a popup.
    separator = item(menu, "-", separatorName);
    separator->setVisible(false);
    // File and Edit pass nullptr here and get no Undo item. Pictures, Color, Printing, Fonts and
    // Icon each pass one.
    if (undo) {
        *undo = item(menu, "Undo", undoName);
        (*undo)->setVisible(false);
    }
    options = menu->addMenu(QStringLiteral("Popup options"));
    options->setObjectName(QLatin1String(optionsName));
    // A submenu is hidden through its menuAction; hiding the QMenu itself would not remove its
    // entry from the parent menu.
    options->menuAction()->setVisible(false);
    // "Add/Rm/Chg Pu" and one item a group; made here so that they run
    // through the command table like every other item.
    options->addAction(QStringLiteral("Add/Rm/Chg Pu"));
    // One checkable entry is made for each popup group, kPopupGroupCount in all. They are created
    // with empty captions.
    for (int k = 0; k < kPopupGroupCount; ++k)
        options->addAction(QString())->setCheckable(true);
}

void createFileMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuFile = bar->addMenu(QStringLiteral("&File"));
    m.mnuOpen = item(m.mnuFile, "&Open Case Project", "mnuOpen", "Ctrl+O");
    m.mnuSave = item(m.mnuFile, "&Save", "mnuSave");
    // Save starts disabled.
    m.mnuSave->setEnabled(false);
    m.mnuSaveAs = item(m.mnuFile, "Save &As", "mnuSaveAs", "Ctrl+S");
    m.mnuFile3 = item(m.mnuFile, "&New Case Project", "mnuFile3", "Ctrl+N");
    m.mnuOldProj = item(m.mnuFile, "&View Projects I've Made", "mnuOldProj", "Ctrl+V");
    // All five template entries share one object name, so only the array index tells them apart.
    // Entry 1 is a separator.
    m.mnuTemplates[0] = item(m.mnuFile, "&Quirelist", "mnuTemplates");
    m.mnuTemplates[1] = item(m.mnuFile, "-", "mnuTemplates");
    m.mnuTemplates[2] = item(m.mnuFile, "{ Open Template file }", "mnuTemplates");
    m.mnuTemplates[3] = item(m.mnuFile, "{ Save As Template file }", "mnuTemplates");
    m.mnuTemplates[4] = item(m.mnuFile, "{ View Templates }", "mnuTemplates");
    popupExtras(m.mnuFile, m.mnubblk4F, nullptr, m.mnuopt1F, "mnubblk4F", nullptr, "mnuopt1F");
    item(m.mnuFile, "-", "zzmnuSep1");
    m.mnuExit = item(m.mnuFile, "E&xit", "mnuExit");
}

void createEditMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    m.mnuCutCopyPaste[0] = item(m.mnuEdit, "Cu&t", "mnuCutCopyPaste");
    m.mnuCutCopyPaste[1] = item(m.mnuEdit, "&Copy", "mnuCutCopyPaste");
    m.mnuCutCopyPaste[2] = item(m.mnuEdit, "&Paste", "mnuCutCopyPaste");
    item(m.mnuEdit, "-", "mnubblk1F");
    m.mnuundoF[0] = item(m.mnuEdit, "&Undo", "mnuundoF", "Ctrl+U");
    m.mnuundoF[1] = item(m.mnuEdit, "Undo More T&op", "mnuundoF", "Ctrl+T");
    m.mnuundoF[2] = item(m.mnuEdit, "Undo More &Bottom", "mnuundoF", "Ctrl+B");
    // This separator still fills slot 3 of mnuundoF, which is why DesignerTools binds only 0, 1,
    // 2, 4 and 5.
    m.mnuundoF[3] = item(m.mnuEdit, "-", "mnuundoF");
    m.mnuundoF[4] = item(m.mnuEdit, "Undo &End label", "mnuundoF", "Ctrl+E");
    m.mnuundoF[5] = item(m.mnuEdit, "Undo More End &label", "mnuundoF", "Ctrl+W");
    item(m.mnuEdit, "-", "mnubblk3F");
    m.mnuFile1 = item(m.mnuEdit, "Clean Bottom Pictu&re", "mnuFile1");
    m.mnuFile2 = item(m.mnuEdit, "Clean Top Pict&ure", "mnuFile2");
    m.mnuAddTexttopic[0] = item(m.mnuEdit, "&AddText to Picture", "mnuAddTexttopic");
    m.mnuAddTexttopic[1] = item(m.mnuEdit, "&Multiline text tool", "mnuAddTexttopic");
    m.mnuAddTexttopic[2] = item(m.mnuEdit, "&1 Flip Bottom", "mnuAddTexttopic", "Ctrl+Q");
    m.mnuAddTexttopic[3] = item(m.mnuEdit, "&2 Flip Top", "mnuAddTexttopic", "Ctrl+R");
    m.mnuAddTexttopic[4] = item(m.mnuEdit, "&3 Rotate Top 90°", "mnuAddTexttopic", "Ctrl+J");
    popupExtras(m.mnuEdit, m.mnubblk2P, nullptr, m.mnuPuO1, "mnubblk2P", nullptr, "mnuPuO1");
}

void createPicturesMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuPictureS = bar->addMenu(QStringLiteral("&Pictures"));
    m.mnuPictureSearch[0] = item(m.mnuPictureS, "&PictureSearch", "mnuPictureSearch", "Ctrl+Z");
    m.mnuPictureSearch[1] = item(m.mnuPictureS, "&Capture Tool", "mnuPictureSearch", "Ctrl+X");
    m.mnuPictureSearch[2] = item(m.mnuPictureS, "Button &Dropper", "mnuPictureSearch", "Ctrl+D");
    m.mnuPictureSearch[3] = item(m.mnuPictureS, "&Filter effects", "mnuPictureSearch");
    item(m.mnuPictureS, "-", "mnubblk1P");
    m.mnuBottomPicture = item(m.mnuPictureS, "Load &Bottom Picture", "mnuBottomPicture");
    m.mnuTopPicture = item(m.mnuPictureS, "Load &Top Picture", "mnuTopPicture");
    m.mnuEndPicture = item(m.mnuPictureS, "Load &End Picture", "mnuEndPicture");
    popupExtras(m.mnuPictureS, m.mnubblk3P, &m.mnuundo1, m.mnuopt1, "mnubblk3P", "mnuundo1", "mnuopt1");
}

void createColorMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuCustomColor = bar->addMenu(QStringLiteral("&Color"));
    m.mnuGradiant = item(m.mnuCustomColor, "Label Paint &Gradient", "mnuGradiant");
    item(m.mnuCustomColor, "-", "mnubblk1C");
    m.mnuSelectFColor = item(m.mnuCustomColor, "Case end &TextColor", "mnuSelectFColor");
    m.mnuSelectColor = item(m.mnuCustomColor, "Case end &LabelColor", "mnuSelectColor");
    m.mnuCusPallet = item(m.mnuCustomColor, "Color &Palette", "mnuCusPallet");
    m.mnuAddTexttopicColor = item(m.mnuCustomColor, "AddText to Picture", "mnuAddTexttopicColor");
    // Hidden and disabled, and it is the one item that run finds no command for.
    m.mnuAddTexttopicColor->setVisible(false);
    m.mnuAddTexttopicColor->setEnabled(false);
    popupExtras(m.mnuCustomColor, m.mnubblk2C, &m.mnuundoC1, m.mnuPu1, "mnubblk2C", "mnuundoC1", "mnuPu1");
}

void createPrintingMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuPrinting = bar->addMenu(QStringLiteral("P&rinting"));
    m.mnuPrinterSU = item(m.mnuPrinting, "Printer &Setup", "mnuPrinterSU");
    m.mnuPrinter[0] = item(m.mnuPrinting, "PrintPre&view", "mnuPrinter");
    m.mnuPrinter[1] = item(m.mnuPrinting, "&Print", "mnuPrinter", "Ctrl+P");
    m.mnuPrinter[2] = item(m.mnuPrinting, "Print &Bottom", "mnuPrinter");
    m.mnuPrinter[3] = item(m.mnuPrinting, "Print &Top", "mnuPrinter");
    m.mnuPrinter[4] = item(m.mnuPrinting, "-", "mnuPrinter");
    m.mnuPrinter[5] = checkItem(m.mnuPrinting, "Render printing", "mnuPrinter");
    popupExtras(m.mnuPrinting, m.mnubblkPr1, &m.mnuundoPr1, m.mnuOptPr1, "mnubblkPr1", "mnuundoPr1", "mnuOptPr1");
}

void createFontsMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuFonts = bar->addMenu(QStringLiteral("Fo&nt-s"));
    m.mnuLEFtssss = item(m.mnuFonts, "Label End Font &Styles", "mnuLEFtssss");
    m.mnuFontSearch = item(m.mnuFonts, "&WindowsFontSearch", "mnuFontSearch");
    m.mnuFontviewer = item(m.mnuFonts, "&Fontviewer && Printer", "mnuFontviewer", "F12");
    m.mnuCMV = item(m.mnuFonts, "Character &Map Viewer", "mnuCMV", "F11");
    m.mnuRefrFnts = item(m.mnuFonts, "R&eload Fonts", "mnuRefrFnts", "Ctrl+F");
    m.mnuFonts->addSeparator();
    m.mnuTrans = checkItem(m.mnuFonts, "Font&Transparent", "mnuTrans");
    m.mnuOpaque = checkItem(m.mnuFonts, "Font&Opaque", "mnuOpaque");
    m.mnuFonts->addSeparator();
    // Left alignment is the only alignment checked at start.
    m.mnuLeftA = checkItem(m.mnuFonts, "Font&LeftAlign", "mnuLeftA", true);
    m.mnuCenterA = checkItem(m.mnuFonts, "Font&CenterAlign", "mnuCenterA");
    m.mnuRightA = checkItem(m.mnuFonts, "Font&RightAlign", "mnuRightA");
    m.mnuFonts->addSeparator();
    m.mnuFontsises = m.mnuFonts->addMenu(QStringLiteral("FontSize"));
    m.mnuFontsises->setObjectName(QStringLiteral("mnuFontsises"));
    // The array is indexed by point size, not position, so mnufontsize[12] is the "12" item and
    // the array must reach index 14. Object names come out as "mnufontsize12" and so on. The
    // temporary byte arrays live until checkItem returns, which is as long as their data is
    // needed.
    for (int size : {8, 9, 10, 11, 12, 14})
        m.mnufontsize[size] = checkItem(m.mnuFontsises, QByteArray::number(size).constData(),
                                        QByteArray("mnufontsize" + QByteArray::number(size)).constData());
    m.mnuFonts->addSeparator();
    m.mnufntboldt = checkItem(m.mnuFonts, "Font&Bold", "mnufntboldt");
    m.mnuItalicc = checkItem(m.mnuFonts, "Font&Italic", "mnuItalicc");
    popupExtras(m.mnuFonts, m.mnubblkfnt1, &m.mnuUnfntM, m.mnuOFnts, "mnubblkfnt1", "mnuUnfntM", "mnuOFnts");
}

void createIconMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuIcon = bar->addMenu(QStringLiteral("&Icon/stamps"));
    m.mnuICB1[0] = item(m.mnuIcon, "Icon &Bar", "mnuICB1");
    m.mnuICB1[1] = item(m.mnuIcon, "&Load Icon List", "mnuICB1");
    m.mnuIcon10 = item(m.mnuIcon, "Icon &Search", "mnuIcon10", "Ctrl+I");
    m.mnuIcon5 = item(m.mnuIcon, "&View and Print Icons", "mnuIcon5", "Ctrl+A");
    m.mnuCusCurs = item(m.mnuIcon, "Set &Custom Cursors", "mnuCusCurs");
    popupExtras(m.mnuIcon, m.mnubblkicn1, &m.mnuUnIcnM, m.mnuOptIS1, "mnubblkicn1", "mnuUnIcnM", "mnuOptIS1");
}

void createToolsAndPopupMenus(MainMenus &m, QMenuBar *bar)
{
    // This menu is never added to the bar. The bar gets a ToolsMenuView built over the same
    // actions, while attach still walks mnuViewOP to route them.
    m.mnuViewOP = new QMenu(QStringLiteral("&Tools"), bar);
    for (auto &reserved : m.mnuViewOP0) {
        // Every slot starts as an ordinary hidden item with an empty caption. Slots past 3 keep
        // that state.
        reserved = item(m.mnuViewOP, "", "mnuViewOP0");
        reserved->setVisible(false);
    }
    m.mnuViewOP0[0]->setText(QStringLiteral("Reserved"));
    m.mnuViewOP0[0]->setVisible(true);
    m.mnuViewOP0[1]->setText(QStringLiteral("Paint tools on popup"));
    m.mnuViewOP0[1]->setCheckable(true);
    m.mnuViewOP0[1]->setVisible(true);
    m.mnuViewOP0[2]->setText(QStringLiteral("Show Paint Tools"));
    m.mnuViewOP0[2]->setEnabled(false);
    m.mnuViewOP0[2]->setVisible(true);
    // "Icon Bar" gets a caption but stays hidden from the loop above. DesignerTools still binds it
    // as the tools popup's icon bar entry.
    m.mnuViewOP0[3]->setText(QStringLiteral("Icon Bar"));
    m.toolsView = new ToolsMenuView(m.mnuViewOP0, m.mnuViewOP->title(), bar);
    bar->addMenu(m.toolsView);

    m.mnuAllM = bar->addMenu(QStringLiteral("Pop&up"));
    m.mnuAllM1[0] = item(m.mnuAllM, "Select Popup", "mnuAllM1");
    m.mnuAllM1[1] = item(m.mnuAllM, "-", "mnuAllM1");
    const char *groups[] = {"File", "Edit", "Pictures", "Color", "Printing", "Font", "Icon/stamps", "Tools"};
    // Shortcuts run F2 for File up to F9 for Tools. Qt's function-key codes are consecutive, so
    // Key_F2 + i works. Only File starts checked.
    for (int i = 0; i < 8; ++i) {
        m.mnuAllM12[i] = checkItem(m.mnuAllM, groups[i], "mnuAllM12", i == 0);
        m.mnuAllM12[i]->setShortcut(QKeySequence(Qt::Key_F2 + i));
    }
}

void createPrepsAndHelpMenus(MainMenus &m, QMenuBar *bar)
{
    m.mnuInstruc = bar->addMenu(QStringLiteral("Prep&s"));
    m.mnuAssembly[0] = item(m.mnuInstruc, "&BackUp/Restore", "mnuAssembly", "Alt+Backspace");
    m.mnuAssembly[1] = item(m.mnuInstruc, "&LUO", "mnuAssembly", "Ctrl+L");
    m.mnuZar = item(m.mnuInstruc, "-", "mnuZar");
    m.mnuExprt = item(m.mnuInstruc, "&Export", "mnuExprt");
    m.mnuImport = item(m.mnuInstruc, "&Import", "mnuImport");

    m.mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    m.mnuHlptop[0] = item(m.mnuHelp, "&Help Topics", "mnuHlptop", "F1");
    m.mnuHlptop[1] = item(m.mnuHelp, "Help &Contents", "mnuHlptop");
    m.mnuHlptop[2] = item(m.mnuHelp, "Help &Search", "mnuHlptop");
    m.mnuHlptop[3] = item(m.mnuHelp, "Help &Index", "mnuHlptop");
    m.mnuHlptop[4] = item(m.mnuHelp, "Help on help", "mnuHlptop");
    m.mnuHlptop[5] = item(m.mnuHelp, "-", "mnuHlptop");
    m.mnuAbout = item(m.mnuHelp, "&About", "mnuAbout");
    m.mnuContact = item(m.mnuHelp, "Contacts", "mnuContact");
}

void createReplacerPopup(MainMenus &m, QMenuBar *bar)
{
    // Parented to the bar but never added to it. The color bar gets this menu from DesignerTools,
    // and its separators fall at indexes 1 and 3.
    m.mnuSprybrs = new QMenu(bar);
    m.mnuSprybrs->setObjectName(QStringLiteral("mnuSprybrs"));
    const char *captions[] = {"Replace colors in bottom picture", "-", "Replace colors in top picture", "-", "Cancel"};
    for (int i = 0; i < 5; ++i)
        m.mnuSpraybars[i] = item(m.mnuSprybrs, captions[i], "mnuSpraybars");
}

// Separators are skipped and submenus are entered recursively. A submenu's own action is never
// visited, so only leaf items get routed.
void forEachCommand(QMenu *menu, const std::function<void(QAction *)> &visit)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            forEachCommand(action->menu(), visit);
        else
            visit(action);
    }
}

} // namespace

// The call order sets the order of menus on the bar. The Exit action sits on the bar itself after
// Help, and the replacer popup is made last, off the bar.
void createMainMenus(MainMenus &m, QMenuBar *bar)
{
    createFileMenu(m, bar);
    createEditMenu(m, bar);
    createPicturesMenu(m, bar);
    createColorMenu(m, bar);
    createPrintingMenu(m, bar);
    createFontsMenu(m, bar);
    createIconMenu(m, bar);
    createToolsAndPopupMenus(m, bar);
    createPrepsAndHelpMenus(m, bar);
    m.mnuExitEndBar = bar->addAction(QStringLiteral("E&xit"));
    m.mnuExitEndBar->setObjectName(QStringLiteral("mnuExitEndBar"));
    createReplacerPopup(m, bar);
}

void MenuCommands::attach(const MainMenus &m)
{
    // The list includes mnuViewOP and mnuSprybrs, although neither is on the bar, so their items
    // route too.
    for (QMenu *menu : {m.mnuFile, m.mnuEdit, m.mnuPictureS, m.mnuCustomColor, m.mnuPrinting, m.mnuFonts, m.mnuIcon,
                        m.mnuViewOP, m.mnuAllM, m.mnuInstruc, m.mnuHelp, m.mnuSprybrs})
        forEachCommand(menu, [this](QAction *action) { route(action); });
    // This Exit action is on the bar and not inside any QMenu, so the walk above never reaches it.
    route(m.mnuExitEndBar);
}

void MenuCommands::route(QAction *item)
{
    // The action is the connection's context object, so the connection ends when the action is
    // destroyed.
    QObject::connect(item, &QAction::triggered, item, [this, item] { run(item); });
}

void MenuCommands::bind(QAction *item, Command command)
{
    commands_.insert(item, std::move(command));
}

void MenuCommands::run(QAction *item) const
{
    // A command ends whatever a right click left pending over a picture.
    paintToolState().PopupPending = 0;
    // Only the Color menu's hidden, disabled "AddText to Picture" has none.
    const auto command = commands_.constFind(item);
    if (command != commands_.constEnd())
        (*command)();
}

} // namespace orv
