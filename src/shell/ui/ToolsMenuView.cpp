/*
 * A QMenu that rebuilds its content just before each show from the Tools menu's 52 actions.
 * layoutToolsMenu places the shown items in cells. When every cell sits in column 0, the actions
 * are added directly. Otherwise a grid of ToolsMenuItemCell widgets goes into a single
 * QWidgetAction. Each cell mirrors its action's text, check and enabled state, and triggers the
 * action when clicked.
 */
#include "shell/ui/ToolsMenuView.h"

#include "shell/PopupSettings.h"
#include "shell/ToolsMenuLayout.h"
#include "shell/ui/PopupWiring.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>

namespace orv {

ToolsMenuView::ToolsMenuView(const std::array<QAction *, 52> &items, const QString &title, QWidget *parent)
    : QMenu(title, parent), items_(items)
{
    setObjectName(QStringLiteral("mnuViewOP"));
    // Rebuilding on aboutToShow picks up caption and visibility changes made since the last show.
    connect(this, &QMenu::aboutToShow, this, &ToolsMenuView::rebuild);
}

void ToolsMenuView::rebuild()
{
    // Removes the previous show's actions, including any grid action.
    clear();
    const bool single = singleColumnTools();
    const QList<ToolsMenuCell> cells = layoutToolsMenu(toolsMenuOf(items_), single);
    // The menu counts as split only if some cell lands beyond column 0.
    const bool split = std::any_of(cells.begin(), cells.end(), [](const ToolsMenuCell &c) { return c.column > 0; });
    if (!split) {
        for (const ToolsMenuCell &cell : cells)
            addAction(items_[size_t(cell.item)]);
        return;
    }
    addGrid();
}

void ToolsMenuView::addGrid()
{
    auto *grid = new QWidget(this);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The grid asks for the layout again with single-column off, independent of the user's choice
    // above.
    for (const ToolsMenuCell &cell : layoutToolsMenu(toolsMenuOf(items_), false))
        layout->addWidget(new ToolsMenuItemCell(items_[size_t(cell.item)], this, grid), cell.row, cell.column);
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(grid);
    addAction(action);
}

ToolsMenuItemCell::ToolsMenuItemCell(QAction *action, QMenu *menu, QWidget *parent)
    : QWidget(parent), action_(action), menu_(menu)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Repainted as the pointer comes and goes, for the highlight under it.
    setAttribute(Qt::WA_Hover);
    // A disabled cell is a disabled widget, so the style greys it as a menu would.
    const auto follow = [this] {
        // Runs on every change of the action, so enabling and captions stay in step.
        setEnabled(action_->isEnabled());
        update();
    };
    connect(action_, &QAction::changed, this, follow);
    // Run once for the action's state at construction.
    follow();
}

void ToolsMenuItemCell::initStyleOption(QStyleOptionMenuItem *option) const
{
    option->initFrom(this);
    option->text = action_->text();
    option->menuItemType = QStyleOptionMenuItem::Normal;
    option->checkType =
        action_->isCheckable() ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
    option->checked = action_->isChecked();
    // Every cell keeps the room of a check mark, so the captions line up.
    option->menuHasCheckableItems = true;
    option->maxIconWidth = 0;
    option->reservedShortcutWidth = 0;
    option->font = font();
    // Highlighted only when enabled and under the pointer.
    option->state.setFlag(QStyle::State_Selected, isEnabled() && underMouse());
}

QSize ToolsMenuItemCell::sizeHint() const
{
    QStyleOptionMenuItem option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(option.text), fontMetrics().height());
    // The size is measured by the style against the menu itself, so cells match ordinary menu
    // items.
    return style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, menu_);
}

void ToolsMenuItemCell::paintEvent(QPaintEvent *)
{
    QStyleOptionMenuItem option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawControl(QStyle::CE_MenuItem, &option, &painter, menu_);
}

void ToolsMenuItemCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release inside the cell counts; releasing elsewhere runs nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    // The menu closes before the command runs.
    menu_->close();
    action_->trigger();
}

} // namespace orv
