#include "platform/Dialogs.h"

#include "platform/NoFileNamed.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orv {
namespace {

QStringList splitPatterns(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// Qt reads a filter's patterns from the parentheses at the end of its text,
// separated by blanks. A description that already ends with its own patterns
// has them rewritten in that form rather than shown twice; anything else in
// parentheses ("(*.ani)(*.cur)") is only text, so the patterns follow it.
QString filterEntry(QString description, const QString &patternText)
{
    QStringList patterns = splitPatterns(patternText);
    if (patterns.isEmpty())
        patterns = {QStringLiteral("*")};
    const QString qtPatterns = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');

    description = description.trimmed();
    static const QRegularExpression trailing(QStringLiteral("\\(([^()]*)\\)$"));
    const QRegularExpressionMatch m = trailing.match(description);
    if (m.hasMatch()) {
        QStringList shown = splitPatterns(m.captured(1));
        QStringList wanted = patterns;
        shown.sort(Qt::CaseInsensitive);
        wanted.sort(Qt::CaseInsensitive);
        if (shown.join(u'|').compare(wanted.join(u'|'), Qt::CaseInsensitive) == 0)
            return description.left(m.capturedStart()) + qtPatterns;
    }
    return description.isEmpty() ? qtPatterns : description + QLatin1Char(' ') + qtPatterns;
}

// A name (too long for its disk, say) no wider than a box takes: one of more
// than 48 characters is cut in the middle, its start and its end with the
// extension kept, a letter never split in two.
QString shownLongName(const QString &name)
{
    constexpr qsizetype kLongest = 48;
    if (name.size() <= kLongest)
        return name;
    qsizetype start = kLongest / 2;
    qsizetype end = name.size() - (kLongest - start - 1);
    if (name.at(start - 1).isHighSurrogate())
        ++start;
    if (name.at(end).isLowSurrogate())
        --end;
    return name.left(start) + QChar(0x2026) + name.mid(end);
}

} // namespace

MsgBoxButtons msgBoxButtons(int style)
{
    MsgBoxButtons buttons;
    switch (style & 0x7) {
    case vbOKCancel:
        buttons = {.answers = {vbOK, vbCancel}, .escape = vbCancel};
        break;
    case vbAbortRetryIgnore:
        buttons = {.answers = {vbAbort, vbRetry, vbIgnore}, .escape = std::nullopt};
        break;
    case vbYesNoCancel:
        buttons = {.answers = {vbYes, vbNo, vbCancel}, .escape = vbCancel};
        break;
    case vbYesNo:
        buttons = {.answers = {vbYes, vbNo}, .escape = std::nullopt};
        break;
    case vbRetryCancel:
        buttons = {.answers = {vbRetry, vbCancel}, .escape = vbCancel};
        break;
    default:
        buttons = {.answers = {vbOK}, .escape = vbOK};
        break;
    }
    // A default past the last button is the first, as the older boxes had it.
    buttons.enter = buttons.answers.value((style & 0x300) >> 8, buttons.answers.front());
    return buttons;
}

QString fileDialogFilter(const QString &programFilter)
{
    QStringList parts = programFilter.split(QLatin1Char('|'));
    if (!parts.isEmpty() && parts.back().isEmpty())
        parts.removeLast();
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        entries.append(filterEntry(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString()));
    return entries.join(QStringLiteral(";;"));
}

QString withSaveExtension(const QString &chosen, const QString &extension)
{
    // A path that names no file stays one: the extension alone would name a
    // hidden file in the working folder.
    if (extension.isEmpty() || namesNoFile(chosen))
        return chosen;
    const QString suffix = QLatin1Char('.') + extension;
    return chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen : chosen + suffix;
}

QString savedFilePath(const FileDialogRequest &request, const QString &chosen, int filterIndex)
{
    QString extension = request.defaultExt;
    if (filterIndex != request.filterIndex) {
        // A filter stands for one kind of file when its patterns are one "*.ext".
        static const QRegularExpression onePattern(QStringLiteral("^\\s*\\*\\.(\\w+)\\s*$"));
        const QStringList parts = request.filter.split(QLatin1Char('|'));
        const QRegularExpressionMatch picked = onePattern.match(parts.value(2 * (filterIndex - 1) + 1));
        if (picked.hasMatch())
            extension = picked.captured(1);
    }
    return withSaveExtension(chosen, extension);
}

QString typedFilePath(const QString &folder, const QString &typed)
{
    static const QRegularExpression quotedNames(QStringLiteral(R"re(^\s*"([^"]*)"(\s*"[^"]*")*\s*$)re"));
    const QRegularExpressionMatch list = quotedNames.match(typed);
    QString name = list.hasMatch() ? list.captured(1) : typed;
    const QDir in(folder);
    // A file or folder named "~" that the dialog lists is the one meant, also
    // for a new name typed into that folder.
    if ((name == QLatin1String("~") || name.startsWith(QLatin1String("~/"))) &&
        !QFileInfo::exists(in.filePath(QStringLiteral("~"))))
        name = QDir::homePath() + name.mid(1);
    return in.filePath(name);
}

QString replaceQuestion(const QString &path)
{
    return QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
}

QString refusedNameText(const QString &path, const FileWriteFailure &failure)
{
    if (namesNoFile(path))
        return noFileNamedText(path);
    return QStringLiteral("%1 cannot be written: %2.")
        .arg(shownLongName(QFileInfo(path).fileName()), whyNotWritten(failure));
}

} // namespace orv
