#include "shell/ui/MainMenus.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace orv {
namespace {

QAction *item(QMenu *menu, const QString &caption, const char *name)
{
    QAction *action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

void createFileMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuFile = bar->addMenu(QStringLiteral("&File"));
    m.mnuTemplates[0] = item(m.mnuFile, QStringLiteral("&Quirelist"), "mnuTemplates");
    m.mnuTemplates[1] = item(m.mnuFile, QStringLiteral("-"), "mnuTemplates");
    m.mnuTemplates[2] = item(m.mnuFile, QStringLiteral("{ Open Template file }"), "mnuTemplates");
    m.mnuTemplates[3] = item(m.mnuFile, QStringLiteral("{ Save As Template file }"), "mnuTemplates");
    m.mnuTemplates[4] = item(m.mnuFile, QStringLiteral("{ View Templates }"), "mnuTemplates");
    item(m.mnuFile, QStringLiteral("-"), "zzmnuSep1");
    m.mnuExit = item(m.mnuFile, QStringLiteral("E&xit"), "mnuExit");
}

void createPrintingMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuPrinting = bar->addMenu(QStringLiteral("P&rinting"));
    const char *captions[] = {"PrintPre&view", "&Print", "Print &Bottom", "Print &Top", "-", "Render printing"};
    for (int i = 0; i < 6; ++i)
        m.mnuPrinter[i] = item(m.mnuPrinting, QLatin1String(captions[i]), "mnuPrinter");
    m.mnuPrinter[5]->setCheckable(true);
}

void createFontsMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuFonts = bar->addMenu(QStringLiteral("Fo&nt-s"));
    m.mnuTrans = item(m.mnuFonts, QStringLiteral("Font&Transparent"), "mnuTrans");
    m.mnuOpaque = item(m.mnuFonts, QStringLiteral("Font&Opaque"), "mnuOpaque");
    m.mnuTrans->setCheckable(true);
    m.mnuOpaque->setCheckable(true);
    QMenu *sizes = m.mnuFonts->addMenu(QStringLiteral("FontSize"));
    for (int size : {8, 9, 10, 11, 12, 14}) {
        m.mnufontsize[size] = item(sizes, QString::number(size), "mnufontsize");
        m.mnufontsize[size]->setCheckable(true);
    }
}

void createToolsAndPopupMenus(MainMenus &m, QMenuBar *bar)
{
    m.mnuViewOP = bar->addMenu(QStringLiteral("&Tools"));
    for (auto &reserved : m.mnuViewOP0) {
        reserved = item(m.mnuViewOP, QStringLiteral("Reserved"), "mnuViewOP0");
        reserved->setVisible(false);
    }
    m.mnuAllM = bar->addMenu(QStringLiteral("Pop&up"));
    const char *groups[] = {"File", "Edit", "Pictures", "Color", "Printing", "Font", "Icon/stamps", "Tools"};
    for (int i = 0; i < 8; ++i) {
        m.mnuAllM12[i] = item(m.mnuAllM, QLatin1String(groups[i]), "mnuAllM12");
        m.mnuAllM12[i]->setCheckable(true);
    }
    m.mnuAllM12[0]->setChecked(true);
}

void createPrepsMenu(MainMenus &m, QMenuBar *bar)
{
    m.mnuInstruc = bar->addMenu(QStringLiteral("Prep&s"));
    m.mnuAssembly[0] = item(m.mnuInstruc, QStringLiteral("&BackUp/Restore"), "mnuAssembly");
    m.mnuAssembly[1] = item(m.mnuInstruc, QStringLiteral("&LUO"), "mnuAssembly");
    m.mnuZar = item(m.mnuInstruc, QStringLiteral("-"), "mnuZar");
    m.mnuExprt = item(m.mnuInstruc, QStringLiteral("&Export"), "mnuExprt");
    m.mnuImport = item(m.mnuInstruc, QStringLiteral("&Import"), "mnuImport");
}

} // namespace

void createMainMenus(MainMenus &m, QMenuBar *bar)
{
    createFileMenu(m, bar);
    createPrintingMenu(m, bar);
    createFontsMenu(m, bar);
    createToolsAndPopupMenus(m, bar);
    createPrepsMenu(m, bar);
    m.mnuExitEndBar = bar->addAction(QStringLiteral("E&xit"));
    m.mnuExitEndBar->setObjectName(QStringLiteral("mnuExitEndBar"));
}

} // namespace orv
