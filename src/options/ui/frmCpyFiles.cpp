/*
 * A small tool window that follows a copy of cursor files. Two fixed labels caption a source path
 * and a target path, with a bar below. showFile shortens each path with a path ellipsis to fit its
 * label and sets the bar value. It then repaints at once instead of waiting for a scheduled paint.
 * The window deletes itself when closed.
 */
#include "options/ui/frmCpyFiles.h"

#include "common/TextFitting.h"
#include "common/ui/WindowHelpers.h"
#include "platform/Units.h"
#include "platform/ui/PlainText.h"

#include <QLabel>
#include <QProgressBar>

namespace orv {
frmCpyFiles::frmCpyFiles(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCpyFiles"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Copying . . . . ."));
    setFixedSize(px(6450), px(2205) - px(375));
    lblCpyFr[1] = new PlainLabel(QStringLiteral("Copying From:"), this);
    lblCpyFr[1]->setGeometry(px(105), px(120), px(3000), px(240));
    lblCpyFr[0] = new PlainLabel(this);
    lblCpyFr[0]->setGeometry(px(105), px(360), px(6240), px(240));
    lblCpyFr[2] = new PlainLabel(QStringLiteral("Copying To:"), this);
    lblCpyFr[2]->setGeometry(px(105), px(660), px(3000), px(240));
    lblCpyFr[3] = new PlainLabel(this);
    lblCpyFr[3]->setGeometry(px(105), px(900), px(6240), px(240));
    ProgBarCpy = new QProgressBar(this);
    ProgBarCpy->setTextVisible(false);
    ProgBarCpy->setGeometry(px(120), px(1320), px(6195), px(330));
    CentreOnScreen(this);
}

void frmCpyFiles::showFile(const QString &from, const QString &to, int number)
{
    FitTextToControl(lblCpyFr[0], from, DT_PATH_ELLIPSIS);
    FitTextToControl(lblCpyFr[3], to, DT_PATH_ELLIPSIS);
    // The bar's range is not set in this file, so it is QProgressBar's default of 0 to 100, and
    // number is a value on that range.
    ProgBarCpy->setValue(number);
    repaint();
}

} // namespace orv
