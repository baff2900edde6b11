#pragma once

#include <QString>
#include <array>

namespace orv {

// The open case project: its file and its three picture files as full paths;
// all four empty while no saved project is open.
struct OpenProject {
    QString PathPrj_sav;
    QString Toppic_sav;
    QString Botpic_sav;
    QString Labpic_sav;

    void clear() { *this = OpenProject{}; }
    std::array<QString *, 4> paths() { return {&PathPrj_sav, &Toppic_sav, &Botpic_sav, &Labpic_sav}; }
};

// The state the project commands share with the windows around them.
struct ProjectState {
    OpenProject open;
    // The last answer of a small modal prompt; for the save prompt 0 Save,
    // 1 Save As, 2 No or the close box, 3 Cancel.
    int DialogAnswer = 0;
    // True while the case-projects browser lists templates.
    bool bTemplateView = false;
    // -1 while the picture search waits for the Save As it asked for.
    int ReturnToPictureSearch = 0;
};

ProjectState &projectState();

enum SavePromptAnswer : int { kAnswerSave = 0, kAnswerSaveAs = 1, kAnswerNo = 2, kAnswerCancel = 3 };

// What every command that would discard a changed design does with the save
// prompt's answer: No goes on and forgets the changes; Save and Save As go
// on only when they cleared the flag (a failed save or a cancelled Save As
// stops); Cancel marks the design changed and stops.
bool goOnAfterSavePrompt(int answer, bool &DirtyFlag);

// Whether Save can rewrite the open project: the four paths are trimmed in
// place; any shorter than 5 characters turns Save off, all longer than 5
// turn it on (so the shortest at exactly 5 keeps current), and any of the
// four files missing turns it off. fileExists tells whether a name exists.
bool saveOffered(OpenProject &project, bool current, bool (*fileExists)(const QString &));

} // namespace orv
