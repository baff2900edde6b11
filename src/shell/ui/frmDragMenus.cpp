/*
 * Builds the popup designer: one check box per Tools item in columns of 17, a drag-or-select radio
 * pair, a one-or-two-columns pair and an OK button. load() fills the boxes from the stored items
 * and lays the columns out again to fit their captions. Each box's event filter turns a left press
 * in drag mode into a drag, and a drop onto a box into an exchange of caption and value. store(),
 * which runs when the dialog closes, writes each box back by position, writes item 0 unticked,
 * saves the column choice and emits customPopupChanged.
 */
#include "shell/ui/frmDragMenus.h"

#include "common/EventSounds.h"
#include "common/HelpPages.h"
#include "platform/Units.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDrag>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace orv {
namespace {

constexpr int kOkFunSound = 11;
// Boxes from 1 on fill 17 rows per column: box 1 is row 0 of column 0, and box 18 is row 0 of
// column 1.
constexpr int kBoxesPerColumn = 17;
constexpr int kDragMenusRowTwips = 255;
const QString kDragFormat = QStringLiteral("application/x-orvanta-tools-item");

// The pointer a box shows while it can be dragged: an arrow over a small menu.
QCursor dragPointer()
{
    // Drawn at 32 by 32 with its hot spot at the top-left corner, where the arrow's tip lies.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(12, 12, 16, 16);
    for (int y = 16; y <= 24; y += 4)
        painter.drawLine(15, y, 25, y);
    painter.drawPolygon(QPolygon(
        {QPoint(0, 0), QPoint(0, 14), QPoint(4, 10), QPoint(7, 16), QPoint(9, 15), QPoint(6, 9), QPoint(11, 9)}));
    painter.end();
    return QCursor(pixmap, 0, 0);
}

// The layout's measures in twips: the first box's left, a box's width and
// the step from one column to the next.
constexpr int kDragMenusBoxLeft = 225;
constexpr int kDragMenusBoxWidth = 2085;
// The gap is the column step less the box width: 2370 - 2085 = 285 twips between one column's
// boxes and the next.
constexpr int kDragMenusColumnGap = 2370 - 2085;

} // namespace

frmDragMenus::frmDragMenus(QWidget *parent)
    : StoreOnCloseDialog(HelpTopic::DragMenus, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDragMenus"));
    setFixedSize(px(8070), px(5280));
    createControls();
}

void frmDragMenus::createControls()
{
    const auto &defaults = defaultToolsItems();
    for (int i = 0; i < kToolsItemCount; ++i) {
        // Each box starts with its default caption and value, and load() later overwrites those
        // that have a stored entry.
        auto *box = new QCheckBox(defaults[size_t(i)].caption, this);
        chkResMenu[size_t(i)] = box;
        setBoxValue(box, defaults[size_t(i)].state);
        box->setEnabled(!isFixedToolsItem(i));
        // Every box accepts drops, while only the movable ones can start a drag.
        box->setAcceptDrops(true);
        box->installEventFilter(this);
        // Box 0 is placed far off the window, so it is never seen or clicked but still exists for
        // store(); layOutColumns places only boxes 1 onward.
        if (i == 0)
            box->setGeometry(px(-3000), px(-3000), px(kDragMenusBoxWidth), px(240));
    }
    createOptions();
    cmdOUT = new QPushButton(QStringLiteral("OK"), this);
    connect(cmdOUT, &QPushButton::clicked, this, &frmDragMenus::cmdOUT_Click);
    layOutColumns();
}

// Our fonts are wider than the ones the twips were chosen for: the columns
// widen to the longest caption, and the button and the window with them.
void frmDragMenus::layOutColumns()
{
    // Starts from the twip width, so short captions keep the designed layout and only longer ones
    // widen it.
    int boxWidth = px(kDragMenusBoxWidth);
    for (int i = 1; i < kToolsItemCount; ++i)
        boxWidth = std::max(boxWidth, chkResMenu[size_t(i)]->sizeHint().width());
    columnStep_ = boxWidth + px(kDragMenusColumnGap);
    // Box i goes to column (i-1)/17 and row (i-1)%17; box 20 is column 1, row 2, at top 735 +
    // 2*255 twips.
    for (int i = 1; i < kToolsItemCount; ++i)
        chkResMenu[size_t(i)]->setGeometry(px(kDragMenusBoxLeft) + columnStep_ * ((i - 1) / kBoxesPerColumn),
                                           px(735 + kDragMenusRowTwips * ((i - 1) % kBoxesPerColumn)), boxWidth,
                                           px(240));
    // Example: if the widest caption needs 30 px more than the twip width, each of the three
    // column steps grows by 30, so the button and the window's right edge move 90 px.
    const int widened = 3 * (boxWidth - px(kDragMenusBoxWidth));
    cmdOUT->setGeometry(px(7305) + widened, px(90), px(675), px(5100));
    setFixedSize(px(8070) + widened, px(5280));
}

// Where the number of box i is printed, in pixels: left of its box.
QPoint frmDragMenus::numberPosition(int i) const
{
    // Numbers sit 5 twips above their box rows. In column 0 one-digit numbers start at 60 twips
    // and two-digit ones at -30, further left; other columns print 265 twips left of their boxes.
    const int column = (i - 1) / kBoxesPerColumn;
    const int top = px(730 + kDragMenusRowTwips * ((i - 1) % kBoxesPerColumn));
    if (column == 0)
        return {px(i <= 9 ? 60 : -30), top};
    return {px(kDragMenusBoxLeft - 265) + columnStep_ * column, top};
}

void frmDragMenus::createOptions()
{
    auto *selectFrame = new QGroupBox(this);
    selectFrame->setGeometry(px(225), px(60), px(4500), px(600));
    optSelonoff[0] = new QRadioButton(QStringLiteral(" -  Drag to position"), selectFrame);
    optSelonoff[1] = new QRadioButton(QStringLiteral(" -  Select Menu's"), selectFrame);
    optSelonoff[0]->setGeometry(px(120), px(180), px(2000), px(300));
    optSelonoff[1]->setGeometry(px(2300), px(180), px(2000), px(300));
    // Select is the starting mode, which matches dragMode_ starting false.
    optSelonoff[1]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        connect(optSelonoff[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSelonoff_Click(i); });

    auto *splitFrame = new QGroupBox(this);
    splitFrame->setGeometry(px(4830), px(60), px(2370), px(600));
    // Index 1, the single menu, is listed first; load() decides which of the two is checked.
    optSplitNot[1] = new QRadioButton(QStringLiteral(" -  Single Menu"), splitFrame);
    optSplitNot[0] = new QRadioButton(QStringLiteral(" -  Split 2 Menu's"), splitFrame);
    optSplitNot[1]->setGeometry(px(90), px(60), px(2200), px(255));
    optSplitNot[0]->setGeometry(px(90), px(315), px(2200), px(255));
}

int frmDragMenus::boxValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void frmDragMenus::setBoxValue(QCheckBox *box, int value)
{
    box->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
    // Only a stored value makes a box grayed; a click ticks and unticks.
    box->setTristate(value == 2);
}

void frmDragMenus::load()
{
    // Whether the LUO box is enabled is decided again at each load, over what createControls set.
    chkResMenu[kLuoToolsItem]->setEnabled(luoItemChoosable());
    const auto stored = storedToolsItems();
    // An empty stored entry leaves that box at its default caption and value.
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!stored[i])
            continue;
        setBoxValue(chkResMenu[i], stored[i]->state);
        chkResMenu[i]->setText(stored[i]->caption);
    }
    // Laid out again because stored captions can be wider than the defaults.
    layOutColumns();
    optSplitNot[singleColumnTools() ? 1 : 0]->setChecked(true);
}

void frmDragMenus::optSelonoff_Click(int index)
{
    dragMode_ = index == 0;
    // The pointer is drawn on the first call and shared by all later ones.
    static const QCursor pointer = dragPointer();
    // Only boxes from kFirstMovableToolsItem on get the pointer, the same ones the event filter
    // lets start a drag.
    for (int i = kFirstMovableToolsItem; i < kToolsItemCount; ++i) {
        if (dragMode_)
            chkResMenu[size_t(i)]->setCursor(pointer);
        else
            chkResMenu[size_t(i)]->unsetCursor();
    }
}

void frmDragMenus::chkResMenu_DragDrop(int index, QWidget *source)
{
    // A drop whose source is not a check box only plays the sound; dropping a box on itself leaves
    // it unchanged.
    if (auto *other = qobject_cast<QCheckBox *>(source)) {
        QCheckBox *target = chkResMenu[size_t(index)];
        // The target's caption and value are read first because the target is overwritten before
        // the other box takes them.
        const QString caption = target->text();
        const int value = boxValue(target);
        target->setText(other->text());
        setBoxValue(target, boxValue(other));
        other->setText(caption);
        setBoxValue(other, value);
        cmdOUT->setFocus();
    }
    PlayEventSound(QStringLiteral("Drag-n-Drop"), 0);
}

void frmDragMenus::cmdOUT_Click()
{
    PlayFunSound(kOkFunSound);
    close();
}

void frmDragMenus::store()
{
    // Boxes are saved by position, so the order set by dragging is the order stored.
    for (int i = 1; i < kToolsItemCount; ++i) {
        const QCheckBox *box = chkResMenu[size_t(i)];
        saveToolsItem(i, {boxValue(box), box->text()});
    }
    // The first-use entry point is not offered again once a list is stored.
    saveToolsItem(0, {0, chkResMenu[0]->text()});
    // True stores one column.
    saveSingleColumnTools(optSplitNot[1]->isChecked());
    emit customPopupChanged();
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

int frmDragMenus::boxIndex(const QObject *object) const
{
    // Box pointers are compared with the watched object; -1 means it is not a box, and the base
    // filter then gets the event.
    const auto found = std::find(chkResMenu.begin(), chkResMenu.end(), object);
    return found == chkResMenu.end() ? -1 : int(found - chkResMenu.begin());
}

void frmDragMenus::startDrag(int index)
{
    auto *drag = new QDrag(chkResMenu[size_t(index)]);
    auto *data = new QMimeData;
    // The data holds only the dragged index as text; the drop handler works from the source widget
    // instead.
    data->setData(kDragFormat, QByteArray::number(index));
    drag->setMimeData(data);
    // The drag image is the box's cursor, which is the drag pointer, since drags start only in
    // drag mode.
    drag->setPixmap(chkResMenu[size_t(index)]->cursor().pixmap());
    drag->exec(Qt::MoveAction);
}

bool frmDragMenus::eventFilter(QObject *watched, QEvent *event)
{
    const int index = boxIndex(watched);
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // In select mode, or on a fixed box, the press goes on to the box, which ticks it as
        // usual.
        if (dragMode_ && index >= kFirstMovableToolsItem &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            startDrag(index);
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Every drag entering a box is accepted whatever its format; the drop then decides by the
        // source widget.
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        drop->acceptProposedAction();
        chkResMenu_DragDrop(index, qobject_cast<QWidget *>(drop->source()));
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmDragMenus::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Numbers start at 1, matching the visible boxes; box 0 gets none.
    for (int i = 1; i < kToolsItemCount; ++i) {
        const QPoint at = numberPosition(i);
        painter.drawText(QRect(at.x(), at.y(), px(600), px(255)), Qt::AlignLeft | Qt::AlignTop, QString::number(i));
    }
}

} // namespace orv
