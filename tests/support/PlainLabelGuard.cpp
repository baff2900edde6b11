#include "support/PlainLabelGuard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// A window of Qt's own (a standard dialog, a tool tip) rather than one of the
// program's, whose classes all live in its namespace.
bool qtsOwnWindow(const QWidget *window)
{
    const QByteArray name = window->metaObject()->className();
    return !name.startsWith("orv::") && (qobject_cast<const QDialog *>(window) || name == "QTipLabel");
}

// The text of a message box, which is its asker's: Qt's own dialogs ask
// about the files the user chose by their names.
bool askedText(const QLabel *label)
{
    return qobject_cast<const QMessageBox *>(label->window()) &&
           label->objectName().startsWith(QLatin1String("qt_msgbox_"));
}

class PlainLabelGuard : public QObject {
  public:
    explicit PlainLabelGuard(QObject *parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (const auto *label = qobject_cast<const QLabel *>(watched))
                if (label->textFormat() == Qt::AutoText && (askedText(label) || !qtsOwnWindow(label->window())))
                    ADD_FAILURE() << "the label \"" << label->objectName().toStdString() << "\" ("
                                  << label->text().left(40).toStdString() << ") of "
                                  << label->window()->metaObject()->className() << " would take its text for markup";
        return false;
    }
};

} // namespace

void guardPlainLabels()
{
    qApp->installEventFilter(new PlainLabelGuard(qApp));
}

} // namespace orv::test
