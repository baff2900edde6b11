#pragma once

#include <QDialog>

class QMenu;
class QAction;
class QPlainTextEdit;
class QMouseEvent;

namespace orv {

class VbLabel;

// How to reach the Orvanta developers: the postal address, a mail link and a
// web link. A link turns red under the mouse, and stays red until the mouse
// passes over the window or the text again.
class frmContact : public QDialog {
    Q_OBJECT
  public:
    explicit frmContact(QWidget *parent = nullptr);
    ~frmContact() override;

    // Loads the window and shows it modal through the forms collection.
    static void showContacts(QWidget *owner = nullptr);

    // Opens a web address with the desktop; failures are reported.
    void OpenWebsite(const QString &url);

    // Mouse handlers, public so that the links can be worked without a pointer.
    void lblLink_MouseMove();
    void lblMail_MouseMove();
    void Form_MouseMove();
    void lblMail_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void lblLink_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void mnuCopyAddress_Click();
    void mnuCopyLink_Click();

    QPlainTextEdit *Text1 = nullptr;
    VbLabel *lblMail = nullptr;
    VbLabel *lblLink = nullptr;
    QMenu *mnuLink = nullptr;
    QAction *mnuCopyAddress = nullptr;
    QAction *mnuCopyLink = nullptr;

  public slots:
    void done(int result) override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    void createControls();
    VbLabel *createLink(const QString &text, int top);
    void Form_Unload();
    void showLinkMenu(const QPoint &globalPos);

    bool unloaded_ = false;
};

} // namespace orv
