#include "designer/ui/TextBoxDrops.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>

namespace orv {
namespace {

// A drag refused at its entry is never dropped here; its moves and the drop
// are refused as well, should one arrive all the same.
class FileDropRefusal final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
            static_cast<QDropEvent *>(event)->mimeData()->hasUrls()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void takeNoFileDrops(QWidget *textBox)
{
    auto *scrolling = qobject_cast<QAbstractScrollArea *>(textBox);
    QWidget *target = scrolling ? scrolling->viewport() : textBox;
    target->installEventFilter(new FileDropRefusal(target));
}

} // namespace orv
