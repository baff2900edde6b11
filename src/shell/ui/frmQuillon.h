#pragma once

#include "common/ui/HintBar.h"
#include "designer/ui/DesignControls.h"
#include "shell/CommandLine.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/PicturePopup.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace orv {

class DesignerTools;
class ProjectCommands;
class MainWindowNeighbours;

// The main window: it holds the whole design in its controls, starts the
// designer from the settings, answers the command line and writes the
// settings back when the program ends.
class frmQuillon : public QMainWindow, public DesignControls, public MainMenus {
    Q_OBJECT

  public:
    static constexpr int kExitDelayMs = 400;

    frmQuillon(CommandLine commandLine, MainWindowNeighbours &neighbours, QWidget *parent = nullptr);
    ~frmQuillon() override;

    // The start: design controls from the settings, the font list, the
    // popup settings, the tip of the day, then the command line.
    void Load();

    // The last word of the command line text, as the picture viewer reads it.
    QString GetCommandLine(int MaxArgs = 10) const;
    const CommandLine &commandLine() const { return commandLine_; }

    // Ends the program 400 ms from now.
    QTimer tmrExiting;
    void tmrExiting_Timer();
    void ExitProgram();
    // The shut-down; false when the user chose to stay.
    bool Unload();
    // For a request from outside to end that no one is there to answer: from
    // now on nothing asks (ExitWithoutQuestionsFromNowOn: every prompt
    // answers itself unseen), and the design changed at this moment is
    // left as its file has it, which the error log says at the exit. A save
    // prompt already shown may then be closed as its close box does.
    void noQuestionsFromNowOn();
    // Closes the window as File > Exit does, but without questions.
    void closeWithoutQuestions();
    bool isUnloaded() const { return unloaded_; }
    // The program's exit status: not 0 when the "/p" print did not go out.
    int exitCode() const { return exitCode_; }

    // Every menu command runs through this table.
    MenuCommands commands;
    // The right-click menu over the pictures.
    PicturePopup *popup = nullptr;
    // The tools that paint and undo on the pictures.
    std::unique_ptr<DesignerTools> designer;
    // Saving, opening and starting designs, and the save-changes prompt.
    std::unique_ptr<ProjectCommands> projects;

    // The entries of the end-label font list, in list order.
    QStringList fontFamilies() const;

    // Hides or shows the hint line; the window grows or shrinks by its height.
    void Check3_Click();
    // Home takes the pointer tool, as its tool button does.
    void homeKey();
    // A colour bar swatch changed: the pictures paint in the drawing colour.
    void lblDrwcolor_Change(int index);

  signals:
    // The shut-down ran to its end: the program is over.
    void unloaded();

  protected:
    void closeEvent(QCloseEvent *event) override;
    // Ctrl+V, Ctrl+X, Ctrl+Z and Ctrl+A are menu commands of this window, also
    // while the title box has the focus and would take them for editing.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window has one size: a maximised window is put back at once.
    void changeEvent(QEvent *event) override;
    // The drawing colour becomes the fill colour again after a plain key.
    void keyReleaseEvent(QKeyEvent *event) override;

  private:
    enum class LoadOutcome { ResumeAtFontList, Retry, Quit };

    void runLoadSteps(int firstStep);
    void runLoadStep(int step);
    LoadOutcome handleLoadError(int step, int number, const QString &description, bool &resumedAtFontList);

    void placeOnScreen();
    void fillFontList();
    void showFontBanner();
    void showFontProgress();
    void loadWorkingSettings();
    void loadEndLabelFormat();
    void setMenuChecksFromFormat();
    void putBannerAway();
    void loadPopupSettings();
    void loadPopupItems();
    void takeDrawingColor();
    bool dispatchCommandLine();
    void finishStart(bool switchHandled);

    void writeExitSettings();
    void writeFontListFile();
    void writePopupAndColorBarSettings();

    CommandLine commandLine_;
    MainWindowNeighbours &neighbours_;
    void connectControls();

    QString previousFontCount_;
    HintBar *hints_ = nullptr;
    bool unloaded_ = false;
    // Set by the end without questions, the first time it comes; nobody
    // answers already from the signal on, before that end is carried out.
    bool noQuestions_ = false;
    // The file of the design left unsaved by an end without questions ("" for
    // one never saved).
    std::optional<QString> leftUnsaved_;
    int exitCode_ = 0;
};

} // namespace orv
