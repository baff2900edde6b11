/*
 * Puts small pictures beside menu items. Each picture is loaded from the program's BITMAP
 * resources, its see-through colour is made fully transparent, and it is stretched to the style's
 * small icon size. Items are found by position, counting only visible bar menus and visible
 * entries, so the same position names a different item once items are shown or hidden.
 * SetMenuBitmaps walks a fixed table of positions and picture ids through stMenuBitmps, which
 * skips any position or picture it cannot find.
 */
#include "shell/ui/MenuBitmaps.h"

#include "common/FileHelpers.h"
#include "platform/ResourcePicture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>

namespace orv {
namespace {

// What the menus of old showed when the platform gave no check-mark size.
constexpr int kFallbackCheckMark = 13;

// The pictures are 16-colour bitmaps without alpha; light magenta stands for
// the menu's own background.
constexpr QRgb kSeeThrough = qRgb(255, 0, 255);

// Keeps the widget's actions in their order, leaving out hidden ones; visible separators are
// actions too and stay counted.
QList<QAction *> visibleActions(const QWidget *widget)
{
    QList<QAction *> shown;
    for (QAction *action : widget->actions()) {
        if (action->isVisible())
            shown.append(action);
    }
    return shown;
}

QMenu *visibleBarMenu(const QMenuBar *bar, int mainMpos)
{
    const QList<QAction *> menus = visibleActions(bar);
    // For example, with the bar's second menu hidden, position 1 yields the third menu. A bar
    // entry without a submenu yields null.
    return mainMpos >= 0 && mainMpos < menus.size() ? menus[mainMpos]->menu() : nullptr;
}

struct FixedBitmap {
    int mainMpos;
    int subMpos;
    int resId;
};

// Each row gives the menu position, the item position and the picture id. Both positions are
// counted over visible entries as they stand when SetMenuBitmaps runs.
constexpr FixedBitmap kFixedBitmaps[] = {
    {0, 0, 1260},  {0, 1, 1271}, {0, 3, 1263},                                           // File
    {1, 0, 1266},  {1, 1, 1267}, {1, 2, 1268}, {1, 4, 1272}, {1, 5, 1280}, {1, 6, 1279}, // Edit
    {2, 0, 1269},                                                                        // Pictures
    {3, 0, 1281},  {3, 2, 1284}, {3, 3, 1283}, {3, 4, 1282},                             // Color
    {4, 0, 1270},  {4, 1, 1265}, {4, 2, 1262}, {4, 3, 1288}, {4, 4, 1289},               // Printing
    {5, 3, 1287},  {5, 4, 1286},                                                         // Font-s
    {6, 0, 1273},  {6, 1, 1277}, {6, 2, 1275}, {6, 3, 1278}, {6, 4, 1276},               // Icon/stamps
    {10, 0, 1264},                                                                       // Help
};

} // namespace

int exitMenuPosition(bool templateItemsShown)
{
    // Showing the four template items above Exit moves it from visible position 7 to 11.
    return templateItemsShown ? 11 : 7;
}

QSize menuCheckMarkSize(const QWidget *menu)
{
    const QStyle *style = menu ? menu->style() : QApplication::style();
    // The small icon metric serves as the check-mark size; with no menu given, the application
    // style decides.
    int side = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    if (side < 1)
        side = kFallbackCheckMark;
    return {side, side};
}

QIcon menuBitmap(int resId, const QWidget *menu)
{
    QImage picture = resourcePicture(resourcePath(QStringLiteral("BITMAP"), resId));
    if (picture.isNull())
        return {};
    // Converting to ARGB32 makes each pixel one QRgb word that can be compared and given alpha in
    // place.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Only an exact match becomes transparent; a pixel one step off the see-through colour
            // stays opaque.
            if (line[x] == kSeeThrough)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    // Stretched without smoothing, so the few colours stay crisp.
    const QImage sized = picture.scaled(menuCheckMarkSize(menu), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return QIcon(QPixmap::fromImage(sized));
}

QAction *visibleMenuItem(const QMenuBar *bar, int mainMpos, int subMpos)
{
    const QMenu *menu = visibleBarMenu(bar, mainMpos);
    if (!menu)
        return nullptr;
    const QList<QAction *> items = visibleActions(menu);
    return subMpos >= 0 && subMpos < items.size() ? items[subMpos] : nullptr;
}

void stMenuBitmps(QMenuBar *bar, int mainMpos, int subMpos, int resId)
{
    QAction *item = visibleMenuItem(bar, mainMpos, subMpos);
    if (!item)
        return;
    // The picture is sized by the menu the item sits in, so that menu's style sets the size.
    const QIcon icon = menuBitmap(resId, visibleBarMenu(bar, mainMpos));
    if (!icon.isNull())
        item->setIcon(icon);
}

void SetMenuBitmaps(QMenuBar *bar)
{
    for (const FixedBitmap &fixed : kFixedBitmaps)
        stMenuBitmps(bar, fixed.mainMpos, fixed.subMpos, fixed.resId);
}

} // namespace orv
