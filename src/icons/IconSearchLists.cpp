#include "icons/IconSearchLists.h"

#include "common/FileHelpers.h"
#include "icons/IconListFile.h"
#include "icons/IconSearchKeys.h"
#include "icons/IconSearchTexts.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QDir>

namespace orv {
namespace {

// The runtime's error for a file that could not be written.
constexpr int kIconListWriteError = 75;

} // namespace

QString iconListFilter()
{
    return QStringLiteral("Icon List (*.ovilst)|*.ovilst|");
}

QString iconListFolder()
{
    return platform::programFolder().path(QStringLiteral("Iconlsts"));
}

bool saveIconListThroughDialog(const QStringList &entries)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save Icon List");
    request.filter = iconListFilter();
    request.initialDir = iconListFolder();
    request.fileName = iconsearchkeys::readText(iconsearchkeys::iName);
    // The viewer's file list and the open dialogs show .ovilst files only.
    request.defaultExt = QLatin1String(kIconListSuffix);
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    if (!chosen)
        return false;
    // A bare name belongs in the list folder, never wherever the program was started.
    return SaveIconList(QDir(iconListFolder()).filePath(chosen->path), entries);
}

QString NumberedIconLists::nextPath() const
{
    return iconListFolder() + u'/' + base + QString::number(number) + u'.' + QLatin1String(kIconListSuffix);
}

bool writeNumberedIconList(NumberedIconLists &lists, const QStringList &entries,
                           const std::function<QString(const QString &typed)> &acceptBase)
{
    QDir().mkpath(iconListFolder());
    // A base that names another folder is never written to.
    while (holdsForbiddenFileNameCharacter(lists.base) || !SaveIconList(lists.nextPath(), entries)) {
        // An empty answer could never mend the name, so it ends the asking.
        const std::optional<QString> typed = platform::dialogs().inputBox(
            incorrectNameText(kIconListWriteError, vb::errorText(kIconListWriteError), lists.base),
            incorrectNameTitle(), lists.base);
        if (!typed || typed->isEmpty())
            return false;
        lists.base = acceptBase(*typed);
    }
    ++lists.number;
    return true;
}

} // namespace orv
