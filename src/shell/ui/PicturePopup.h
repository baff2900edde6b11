#pragma once

#include <QObject>
#include <QTimer>

class QMenu;

namespace orv {

class frmQuillon;

// The right-click menu over the pictures: one of the eight bar menus, shown
// with its popup extras (a separator, an Undo item, the "Popup options"
// submenu), which the clean-up timer puts away again after the popup.
class PicturePopup : public QObject {
    Q_OBJECT

  public:
    static constexpr int kCleanupMs = 10;

    explicit PicturePopup(frmQuillon &window);

    // The menu that would pop up now, with its extras shown; null when the
    // paint tools are to show instead or no group is chosen.
    QMenu *PreparePopup();
    void ShowPicturePopup();

    QTimer tmrRSM;
    void tmrRSM_Timer();

  private:
    void bindOptions(QMenu *options);
    void fillOptions(int group);

    frmQuillon &w_;
};

} // namespace orv
