/*
 * Holds the one ProjectState shared by the project commands, made on first use, along with two
 * decisions: whether to go on after the save prompt, and whether Save may rewrite the open
 * project.
 */
#include "projects/ProjectState.h"

#include <algorithm>

namespace orv {

ProjectState &projectState()
{
    static ProjectState state;
    return state;
}

bool goOnAfterSavePrompt(int answer, bool &DirtyFlag)
{
    switch (answer) {
    case kAnswerNo:
        DirtyFlag = false;
        return true;
    case kAnswerSave:
    case kAnswerSaveAs:
        return !DirtyFlag;
    default:
        // Cancel and any unknown answer mark the design changed.
        DirtyFlag = true;
        return false;
    }
}

bool saveOffered(OpenProject &project, bool current, bool (*fileExists)(const QString &))
{
    const auto paths = project.paths();
    for (QString *path : paths)
        *path = path->trimmed();
    const auto shortest = (*std::min_element(paths.begin(), paths.end(), [](const QString *a, const QString *b) {
                              return a->size() < b->size();
                          }))->size();
    // The shortest trimmed length decides: lengths 4, 30, 30, 30 give false, 6, 30, 30, 30 give
    // true, and 5 keeps current.
    bool offered = shortest < 5 ? false : shortest > 5 ? true : current;
    for (const QString *path : paths)
        if (!fileExists(*path))
            offered = false;
    return offered;
}

} // namespace orv
