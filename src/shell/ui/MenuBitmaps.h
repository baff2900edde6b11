#pragma once

#include <QIcon>
#include <QSize>

class QAction;
class QMenuBar;
class QWidget;

namespace orv {

// The picture beside the File menu's Exit item, placed by the main window's
// load; its position depends on whether the template items are shown.
inline constexpr int kExitMenuBitmap = 1285;
int exitMenuPosition(bool templateItemsShown);

// The undo picture that the popup menus' Undo items share.
inline constexpr int kUndoMenuBitmap = 1272;

// The size menu pictures are drawn at under the widget's style (the
// application's when none); a metric below 1 counts as 13.
QSize menuCheckMarkSize(const QWidget *menu = nullptr);

// Menu picture BITMAP/resId stretched to menuCheckMarkSize(menu), its light
// magenta background see-through; a null icon when the program carries no
// such picture.
QIcon menuBitmap(int resId, const QWidget *menu = nullptr);

// The item at position subMpos of the bar menu at position mainMpos, both
// counted over visible entries only (separators count, hidden items do not);
// nullptr when either position does not exist.
QAction *visibleMenuItem(const QMenuBar *bar, int mainMpos, int subMpos);

// Puts menu picture resId beside that item; a position that does not exist,
// or a picture the program does not carry, attaches nothing.
void stMenuBitmps(QMenuBar *bar, int mainMpos, int subMpos, int resId);

// The fixed pictures of the bar's menus, all but the Exit item's. Positions
// are counted as the menus stand at the call, so the File menu's template
// items must be shown or hidden first.
void SetMenuBitmaps(QMenuBar *bar);

} // namespace orv
