/*
 * Dialogs that fill their controls once and store them once: showEvent routes into the guarded
 * load, and closeEvent and done both route into the guarded store, so a subclass writes only load
 * and store.
 */
#include "common/ui/StoreOnCloseDialog.h"

#include "common/ui/HelpKey.h"

#include <QKeyEvent>
#include <QScreen>

namespace orv {

StoreOnCloseDialog::StoreOnCloseDialog(HelpTopic helpTopic, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    HelpKey::install(this, helpTopic);
}

void StoreOnCloseDialog::Form_Load()
{
    // The flag makes repeated shows, or a caller's earlier Form_Load, fill the controls only once.
    if (loaded_)
        return;
    loaded_ = true;
    load();
}

void StoreOnCloseDialog::Form_Unload()
{
    // closeEvent and done can both run for one closing; the flag stores the choices just once.
    if (unloaded_)
        return;
    unloaded_ = true;
    store();
}

void StoreOnCloseDialog::showEvent(QShowEvent *event)
{
    Form_Load();
    // Each show centres the dialog on the available area of its screen.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void StoreOnCloseDialog::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

void StoreOnCloseDialog::keyPressEvent(QKeyEvent *event)
{
    // Without a Cancel button Escape leaves the window open.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void StoreOnCloseDialog::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

} // namespace orv
