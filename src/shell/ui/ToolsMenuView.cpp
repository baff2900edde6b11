#include "shell/ui/ToolsMenuView.h"

#include "shell/PopupSettings.h"
#include "shell/ToolsMenuLayout.h"

#include <QGridLayout>
#include <QToolButton>
#include <QWidgetAction>

namespace orv {
namespace {

ToolsMenu toolsMenuOf(const std::array<QAction *, 52> &items)
{
    ToolsMenu tools;
    for (size_t i = 0; i < items.size(); ++i)
        tools[i] = {items[i]->isVisible(), items[i]->text()};
    return tools;
}

} // namespace

ToolsMenuView::ToolsMenuView(const std::array<QAction *, 52> &items, const QString &title, QWidget *parent)
    : QMenu(title, parent), items_(items)
{
    setObjectName(QStringLiteral("mnuViewOP"));
    connect(this, &QMenu::aboutToShow, this, &ToolsMenuView::rebuild);
}

void ToolsMenuView::rebuild()
{
    clear();
    const bool single = singleColumnTools();
    const QList<ToolsMenuCell> cells = layoutToolsMenu(toolsMenuOf(items_), single);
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
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    for (const ToolsMenuCell &cell : layoutToolsMenu(toolsMenuOf(items_), false)) {
        auto *button = new QToolButton(grid);
        button->setDefaultAction(items_[size_t(cell.item)]);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 2px 12px; }"));
        connect(button, &QToolButton::triggered, this, &QMenu::close);
        layout->addWidget(button, cell.row, cell.column);
    }
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(grid);
    addAction(action);
}

} // namespace orv
