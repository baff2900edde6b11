#pragma once

#include "backup/BackupChoices.h"
#include "backup/PreviousBackup.h"
#include "backup/RestoreAnswers.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace orv {

class BackupStatusDisplay;

// "  BackUp/Restore": saves the settings, the list files and the data
// folders into an OrvantaBackUp folder on a disk the user picks, and puts
// such a backup back. While it is open the main window and the icon bar are
// minimised.
class frmBackup : public QDialog {
    Q_OBJECT

  public:
    // reloadColourBar runs after a restore put the colour bar's settings back.
    explicit frmBackup(std::function<void()> reloadColourBar = {}, QWidget *owner = nullptr);
    ~frmBackup() override;

    // Shows the window modal over owner, minimising owner and the icon bar
    // while it is open.
    static void showBackupWindow(QWidget *owner, std::function<void()> reloadColourBar);

    void Form_Load();
    // The backup ("Make Back Up Now") and the restore ("Restore From Back Up").
    void cmd_Click();
    void cmddum2_Click();
    void optDisktype_Click(int index);
    void mnuDiskOperations_Click(int index);
    // -1 busy: background-work pointer, buttons and media disabled; 0 back to idle.
    void Trnumonof(int tftumof);
    // Clears one folder of a previous backup, naming each file on the status line.
    void RmPreviousTree(const QString &strFile_path);
    // Removes the backup in target, showing each file; busyPointer shows the
    // busy pointer meanwhile (the previous-backup prompt's answer leaves the
    // background-work pointer standing instead).
    void DeletePreviousBackup(const QString &target, bool busyPointer = true);

    // The medium and the ticks as the check boxes show them now.
    BackupChoices choices() const;
    void applyTicks(const BackupCategories &ticked);
    // The pop-up menu's "never replace with an older file" mark.
    bool neverReplaceOlder() const;
    void reloadColourBar() const;

    // -1 while a backup or restore runs; the close question's Abort sets it to 0.
    qint16 inProg = 0;
    // Whether the running backup or restore goes on: false once the close
    // question was answered Abort, and from the moment the program is asked
    // from outside to end, which stops the work as Abort does, unasked.
    bool workGoesOn();
    // True from a command's first prompt to its end: the window stays open
    // under the prompts that come before the work.
    bool commandActive = false;
    RestoreAnswerState answers;
    // The pause after a folder's files are removed, so that the status line can be read.
    int removalPauseMs = 1200;

    std::array<QRadioButton *, 4> optDisktype{};
    std::array<QCheckBox *, 11> chkReg{};
    QPushButton *cmd = nullptr;
    QPushButton *cmddum2 = nullptr;
    QPushButton *cmdpp = nullptr;
    std::array<QLabel *, 4> lbldum{};
    std::array<QLabel *, 5> img1{};
    QLineEdit *txtDest = nullptr;
    QMenu *mnuFile = nullptr;
    std::array<QAction *, 9> mnuDiskOperations{};
    BackupStatusDisplay *status = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

  private:
    void buildControls();
    void buildPopupMenu();
    void placeStatusDisplay();
    void askAbortWhileBusy();
    void stopWork();
    void runCommand(void (*command)(frmBackup &));
    RemovalProgress removalProgress();
    void Form_Unload();

    std::function<void()> reloadColourBar_;
    bool unloaded_ = false;
};

} // namespace orv
