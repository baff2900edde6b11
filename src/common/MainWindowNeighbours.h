#pragma once

#include <QString>

namespace orv {

// What the main window's start and exit ask of the windows and services that
// sit around it: projects and templates, printing and the preview, the
// picture viewer, the save prompt, registration with the desktop and the tip
// of the day. The main window only calls this interface, so it runs before
// those pieces exist and tests replace them.
class MainWindowNeighbours {
  public:
    // The save prompt's answers.
    enum SaveAnswer : int { Save = 0, SaveAs = 1, DontSave = 2, Cancel = 3 };

    virtual ~MainWindowNeighbours() = default;

    // Opens a design file; true when it was read.
    virtual bool OpenProjectOrTemplate(const QString &path, bool asTemplate) = 0;
    // Shows the save prompt and returns its answer (the prompt saves itself).
    virtual int showSaveOpt() = 0;
    // The project picture viewer for one picture file.
    virtual void showPictureViewer(const QString &path) = 0;
    // Prints the top and bottom panels; true when the printer took the job.
    virtual bool asPrtunld() = 0;
    // The print preview, modal, of the given layout, with its own Print item.
    virtual void showPrintPreview(int whPreview) = 0;
    virtual void RegisterAtStartup() = 0;
    virtual void showTipOfTheDay() = 0;
};

} // namespace orv
