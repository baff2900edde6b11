#pragma once

#include <QMenu>
#include <array>

namespace orv {

// What the Tools menu shows: its shown items in one column, or in the two
// columns the menu is split into unless the user chose a single one. Qt
// menus have no column break, so two columns are a grid of item buttons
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

} // namespace orv
