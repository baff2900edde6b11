#pragma once

#include <QMenu>
#include <array>

class QStyleOptionMenuItem;

namespace orv {

// What the Tools menu shows: its shown items in one column, or in the two
// columns the menu is split into unless the user chose a single one. Qt
// menus have no column break, so two columns are a grid of item cells
// inside the menu; the items stay the Tools menu's own actions.
class ToolsMenuView : public QMenu {
    Q_OBJECT

  public:
    ToolsMenuView(const std::array<QAction *, 52> &items, const QString &title, QWidget *parent = nullptr);

    // Lays the items out again from their current captions and visibility.
    void rebuild();

  private:
    void addGrid();

    std::array<QAction *, 52> items_;
};

// One item of the two-column Tools menu, drawn by the style as a menu item
// (left-aligned caption, check mark, greyed when disabled, highlighted under
// the pointer); a click runs the item and closes the menu.
class ToolsMenuItemCell : public QWidget {
    Q_OBJECT

  public:
    ToolsMenuItemCell(QAction *action, QMenu *menu, QWidget *parent);

    QAction *action() const { return action_; }
    QSize sizeHint() const override;
    // How the style is asked to draw the item as it stands now.
    void initStyleOption(QStyleOptionMenuItem *option) const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QAction *action_;
    QMenu *menu_;
};

} // namespace orv
