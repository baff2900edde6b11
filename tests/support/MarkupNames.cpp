/*
 * Builds a folder whose name is an image tag pointing at a pipe. It reads back what labels, tool
 * tips and message boxes show, through their accessibility name, after forcing each one to paint.
 */
#include "support/MarkupNames.h"

#include "support/OutsideFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

namespace orv::test {

MarkupFolder makeMarkupFolder(const QString &root)
{
    const QString pipe = QDir(root).filePath(QStringLiteral("pipe"));
    const QString folder = QDir(root).filePath(QStringLiteral("<img src='%1'>").arg(pipe));
    // The root is made first so the pipe has a folder to go in. EXPECT is used rather than ASSERT
    // because gtest's ASSERT only works in a void function.
    QDir().mkpath(root);
    EXPECT_TRUE(placeOutsideFile(OutsideFile::Pipe, pipe)) << pipe.toStdString();
    EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    return {folder, pipe};
}

QString shownText(QWidget *widget)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
    return reader ? reader->text(QAccessible::Name) : QString();
}

QString shownToolTip(QWidget *widget)
{
    const QPoint at(2, 2);
    // A tool tip event at 2,2 inside the widget, as a pointer resting there would send.
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    QString shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) {
            // Painting the label does whatever showing the text does, so its effect happens before
            // the text is read.
            window->grab();
            shown = shownText(window);
        }
    QToolTip::hideText();
    return shown;
}

QString shownInNextBox(const std::function<void()> &open)
{
    QString shown = QStringLiteral("(no box came up)");
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->grab();
        auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // Reads the message box's own label, or else the first label the dialog has.
        shown = shownText(text ? text : box->findChild<QLabel *>());
        box->reject();
    });
    open();
    return shown;
}

} // namespace orv::test
