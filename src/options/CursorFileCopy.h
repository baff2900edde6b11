#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Copies cursor files into the program's cursor folder. A copy lands in that
// folder under the source's own file name and nowhere else, and replaces a
// file of that name only when the question says so.
namespace orv {

// The name a copy of source takes in the target folder: the last part of the
// path ("/" and "\" both separate); empty when that part is no file name.
QString copyTargetName(const QString &source);

// The regular files of folder (no sub-folders, links followed) that match one
// of the patterns separated by ";" ("*.ani;*.cur"), in name order, as full paths.
QStringList matchingFiles(const QString &folder, const QString &patterns);

enum class CopyOutcome { Copied, Kept, Failed, Stopped };
// Asked before a file of the same name is replaced, with its path: Yes
// replaces it, No keeps it, Cancel stops the copy.
enum class ReplaceAnswer { Yes, No, Cancel };
using ReplaceQuestion = std::function<ReplaceAnswer(const QString &target)>;

// Copies one file into folder. A source that is the target itself is kept as it is.
[[nodiscard]] CopyOutcome copyIntoFolder(const QString &source, const QString &folder, const ReplaceQuestion &ask);

QString replaceQuestionTitle();
QString replaceQuestionText(const QString &target);

} // namespace orv
