#pragma once

#include "common/HelpPages.h"

#include <QDialog>

namespace orv {

// A modal window without Cancel: it fills its controls once when first
// shown (or when the caller loads it earlier), keeps the user's choices once
// however it is closed, ignores Escape, and opens its help topic on F1.
class StoreOnCloseDialog : public QDialog {
    Q_OBJECT

  public:
    void Form_Load();

  protected:
    StoreOnCloseDialog(HelpTopic helpTopic, QWidget *parent, Qt::WindowFlags flags);

    virtual void load() = 0;
    virtual void store() = 0;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

  private:
    void Form_Unload();

    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace orv
