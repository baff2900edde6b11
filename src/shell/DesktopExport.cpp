/*
 * Reads the program's file types and their verbs from the registry's class keys and writes them
 * out in the desktop's terms: icons, a shared-mime-info package, desktop entries and a merged
 * mimeapps.list. ExportDesktopAssociations drives it all: registeredDesktopTypes gathers each type
 * through registeredVerbs and commandArguments, mimePackageXml and desktopEntries render the
 * types, and updatedMimeApps edits the defaults file line by line. Every write goes through
 * exportFile, which keeps only the first failure, so later files are still tried. The mime
 * database tool is started after the package is written, and mimeapps.list is rewritten only when
 * it could be read or is missing.
 */
#include "shell/DesktopExport.h"

#include "platform/AtomicFile.h"
#include "platform/InputFile.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "platform/ResourcePicture.h"
#include "platform/Shell.h"
#include "shell/regFiletypes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace orv {

namespace {

// The prefix of every registry path read here; an extension or class key is appended to it.
const QString kClasses = QStringLiteral("HKEY_CLASSES_ROOT\\");
const QString kMainEntry = QStringLiteral("orvanta.desktop");

// The key's default value as a string; when the registry holds no value, the result is empty and
// any comparison against a class key fails.
QString defaultValue(const QString &keyPath)
{
    const auto value = platform::registry().value(keyPath);
    return value ? value->data.toString() : QString();
}

// The icon group that a DefaultIcon value of the program's own executable names.
int iconGroupOf(const QString &iconValue)
{
    // The index is taken after the last comma, so a path that holds commas still splits correctly:
    // "/opt/o,rv/app,3" gives the path "/opt/o,rv/app" and index 3. Any executable other than this
    // program gives group 0.
    const qsizetype comma = iconValue.lastIndexOf(QLatin1Char(','));
    if (comma < 0 || iconValue.left(comma) != QCoreApplication::applicationFilePath())
        return 0;
    const int index = iconValue.mid(comma + 1).toInt();
    // The first table row whose iconProgram is not set and whose index matches supplies the group;
    // group 0 leaves the type's iconName empty in registeredDesktopTypes.
    for (const FileType &type : FileTypeTable)
        if (!type.iconProgram && type.iconIndex == index)
            return type.iconGroup;
    return 0;
}

QList<DesktopVerb> registeredVerbs(const QString &classKey)
{
    QList<DesktopVerb> verbs;
    const QString shell = kClasses + classKey + QStringLiteral("\\shell");
    // A verb whose command is not the program followed by arguments and %1 is left out, because
    // commandArguments gives nothing for it.
    for (const QString &verb : platform::registry().subKeys(shell)) {
        const auto arguments =
            commandArguments(defaultValue(shell + QLatin1Char('\\') + verb + QStringLiteral("\\command")));
        if (arguments)
            verbs.append({verb, *arguments});
    }
    return verbs;
}

QString actionTitle(const QString &verb)
{
    // The comparison ignores case, so PRINT and print both get the title Print; any other verb
    // keeps its own name as its title.
    if (verb.compare(QLatin1String("print"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Print");
    if (verb.compare(QLatin1String("prtpreview"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Print Preview");
    return verb;
}

// Key-file strings keep a backslash only as "\\".
QString keyFileString(const QString &text)
{
    QString escaped = text;
    // replace works in place, so it runs on a copy and the caller's text stays unchanged.
    return escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

QString execLine(const QString &program, const QStringList &arguments)
{
    QString line = desktopExecArgument(program);
    for (const QString &argument : arguments)
        line += QLatin1Char(' ') + desktopExecArgument(argument);
    // %f is added after the arguments are escaped, so it remains a field code. The whole line then
    // has its backslashes doubled: an argument a\b becomes "a\\b" and then "a\\\\b" in the file.
    return keyFileString(line + QStringLiteral(" %f"));
}

QString entryFileName(const QStringList &openArguments)
{
    // The bare open gets orvanta.desktop; any other set is named from the letters and digits of
    // its arguments in lower case, so ["/X", "-v2"] gives orvanta-xv2.desktop.
    if (openArguments.isEmpty())
        return kMainEntry;
    QString suffix;
    for (const QString &argument : openArguments)
        for (const QChar c : argument)
            if (c.isLetterOrNumber())
                suffix += c.toLower();
    return QStringLiteral("orvanta-") + suffix + QStringLiteral(".desktop");
}

// Writes a file of the export; the first that failed is kept in failed.
void exportFile(const QString &path, QByteArrayView bytes, std::optional<vb::FileWriteError> &failed)
{
    FileWriteFailure why;
    // Each failure leaves its file unwritten; only the first failure's number and path are kept,
    // and later ones are dropped.
    if (!writeFileAtomically(path, bytes, MissingFolder::Make, &why) && !failed)
        failed = vb::FileWriteError(why.number, path);
}

// The types' icons go into the user's icon theme folder under their theme names.
void exportIcons(const QList<DesktopFileType> &types, const QString &dataHome,
                 std::optional<vb::FileWriteError> &failed)
{
    for (const DesktopFileType &type : types) {
        // Icons are looked up in the resources by group; a type with no icon name, or with no
        // picture, is skipped.
        const QImage icon = resourcePicture(QStringLiteral(":/ICON/%1").arg(type.iconGroup));
        if (type.iconName.isEmpty() || icon.isNull())
            continue;
        // The size folder comes from the picture's width: a 48-pixel icon for
        // application/x-orvanta-qln lands in
        // hicolor/48x48/mimetypes/application-x-orvanta-qln.png.
        const QString path = QStringLiteral("%1/icons/hicolor/%2x%2/mimetypes/%3.png")
                                 .arg(dataHome)
                                 .arg(icon.width())
                                 .arg(type.iconName);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A picture that cannot be encoded as PNG is skipped without recording a failure.
        if (icon.save(&buffer, "PNG"))
            exportFile(path, png, failed);
    }
}

void updateMimeDatabase(const QString &mimeFolder)
{
    // When the tool is not on PATH, nothing is refreshed and no failure is reported.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty())
        return;
    // Started on its own: the window goes on while the desktop rebuilds its database.
    platform::shell().startProgram(tool, {mimeFolder});
}

// The desktop's list of default programs is a few kilobytes of text.
constexpr qint64 kMaxMimeAppsBytes = 1 << 20;

// The file's bytes, empty when it is missing; nothing when it is there but
// cannot be read, so that it is not written over.
std::optional<QByteArray> readMimeApps(const QString &path)
{
    // Only a missing file is turned into empty bytes; every other outcome is whatever readAll
    // gives.
    InputFile file(path, kMaxMimeAppsBytes);
    if (file.failure() == InputFile::Failure::Missing)
        return QByteArray();
    return file.readAll();
}

} // namespace

QString desktopMimeType(const QString &extension)
{
    // ".QLN" becomes application/x-orvanta-qln; an extension without a dot is used as it is.
    QString name = extension.toLower();
    if (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return QStringLiteral("application/x-orvanta-") + name;
}

QList<DesktopFileType> registeredDesktopTypes()
{
    QList<DesktopFileType> types;
    for (const FileType &row : FileTypeTable) {
        const QString extension = QString::fromLatin1(row.extension);
        const QString classKey = QString::fromLatin1(row.classKey);
        // A type is kept only when its extension key names our class, in any case; an extension
        // that points at another class is skipped.
        if (defaultValue(kClasses + extension).compare(classKey, Qt::CaseInsensitive) != 0)
            continue;
        DesktopFileType type;
        type.extension = extension;
        type.mimeType = desktopMimeType(extension);
        type.description = defaultValue(kClasses + classKey);
        type.iconGroup = iconGroupOf(defaultValue(kClasses + classKey + QStringLiteral("\\DefaultIcon")));
        // The theme name is the MIME type with its slashes turned into dashes, and it is set only
        // when the icon is the program's own.
        if (type.iconGroup != 0)
            type.iconName = QString(type.mimeType).replace(QLatin1Char('/'), QLatin1Char('-'));
        type.verbs = registeredVerbs(classKey);
        types.append(type);
    }
    return types;
}

std::optional<QStringList> commandArguments(const QString &command)
{
    QStringList parts;
    QString current;
    bool quoted = false;
    bool inPart = false;
    // Quotes toggle the grouping and are dropped; a quote still opens a part, so "" yields an
    // empty argument.
    for (const QChar c : command) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inPart = true;
        } else if (c.isSpace() && !quoted) {
            if (inPart)
                parts.append(current);
            current.clear();
            inPart = false;
        } else {
            current += c;
            inPart = true;
        }
    }
    if (inPart)
        parts.append(current);
    // The command is rejected when a quote is left open, when it has fewer than two parts, or when
    // the last part is not %1. Otherwise the program and %1 are cut off: "/usr/bin/orv" /p "%1"
    // gives ["/p"], and the program with only "%1" gives an empty list, the bare open.
    if (quoted || parts.size() < 2 || parts.last() != QLatin1String("%1"))
        return std::nullopt;
    return parts.mid(1, parts.size() - 2);
}

QString desktopExecArgument(const QString &argument)
{
    // Any of these characters, or an empty argument, makes the argument quoted.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped;
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (reserved.contains(c))
            needsQuotes = true;
        // These four keep their meaning inside quotes, so each gets a backslash: a$b becomes
        // "a\$b".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        // A lone "%" would start a field code.
        escaped += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    return needsQuotes ? QLatin1Char('"') + escaped + QLatin1Char('"') : escaped;
}

QString mimePackageXml(const QList<DesktopFileType> &types)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    // Each type becomes a mime-type element with a comment, an icon when one is named, and a
    // case-insensitive glob: .QLN gives the pattern *.qln.
    writer.writeStartDocument();
    writer.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-info"));
    for (const DesktopFileType &type : types) {
        writer.writeStartElement(QStringLiteral("mime-type"));
        writer.writeAttribute(QStringLiteral("type"), type.mimeType);
        writer.writeTextElement(QStringLiteral("comment"), type.description);
        if (!type.iconName.isEmpty()) {
            writer.writeEmptyElement(QStringLiteral("icon"));
            writer.writeAttribute(QStringLiteral("name"), type.iconName);
        }
        writer.writeEmptyElement(QStringLiteral("glob"));
        writer.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + type.extension.toLower());
        writer.writeAttribute(QStringLiteral("case-sensitive"), QStringLiteral("false"));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QList<DesktopEntryFile> desktopEntries(const QList<DesktopFileType> &types, const QString &program)
{
    // Entries by their open arguments, in the order the types first name them.
    QList<QStringList> openSets;
    // open is matched in any case, and identical argument lists share one entry.
    for (const DesktopFileType &type : types)
        for (const DesktopVerb &verb : type.verbs)
            if (verb.name.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0 &&
                !openSets.contains(verb.arguments))
                openSets.append(verb.arguments);

    QList<DesktopEntryFile> entries;
    for (const QStringList &openArguments : openSets) {
        QStringList mimeTypes;
        QList<DesktopVerb> actions;
        for (const DesktopFileType &type : types) {
            // A type joins this entry only when its own open has exactly these arguments.
            const auto opens = std::find_if(type.verbs.begin(), type.verbs.end(), [&](const DesktopVerb &v) {
                return v.name.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0 && v.arguments == openArguments;
            });
            if (opens == type.verbs.end())
                continue;
            mimeTypes.append(type.mimeType);
            // Every verb other than open becomes an action. Names are compared with case, and the
            // first type that names a verb decides its arguments; later verbs of the same name are
            // ignored.
            for (const DesktopVerb &verb : type.verbs)
                if (verb.name.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0 &&
                    std::none_of(actions.begin(), actions.end(),
                                 [&](const DesktopVerb &a) { return a.name == verb.name; }))
                    actions.append(verb);
        }
        QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Orvanta\n");
        text += QStringLiteral("Exec=") + execLine(program, openArguments) + QLatin1Char('\n');
        // The list ends with a semicolon, as list values in desktop entries are written.
        text += QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) + QStringLiteral(";\n");
        // Only the bare open is a program the user starts from a menu.
        if (!openArguments.isEmpty())
            text += QStringLiteral("NoDisplay=true\n");
        if (!actions.isEmpty()) {
            QStringList names;
            for (const DesktopVerb &action : actions)
                names.append(action.name);
            text += QStringLiteral("Actions=") + names.join(QLatin1Char(';')) + QStringLiteral(";\n");
        }
        for (const DesktopVerb &action : actions) {
            text += QStringLiteral("\n[Desktop Action ") + action.name + QStringLiteral("]\nName=") +
                    actionTitle(action.name) + QStringLiteral("\nExec=") + execLine(program, action.arguments) +
                    QLatin1Char('\n');
        }
        entries.append({entryFileName(openArguments), text, mimeTypes});
    }
    return entries;
}

QByteArray updatedMimeApps(const QByteArray &existing, const QList<QPair<QString, QString>> &typeToEntry)
{
    const QByteArray defaults = "[Default Applications]";
    const QByteArray added = "[Added Associations]";
    // Lines stay bytes: other programs' lines are not ours to re-encode.
    QList<QByteArray> lines = existing.split('\n');
    // A trailing newline would leave an empty last element; it is dropped here, and one newline is
    // added back when the lines are joined.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // Sets each type's line in a section (made at the end when missing); an
    // added association keeps the entries already listed after ours.
    const auto update = [&](const QByteArray &header, bool keepOthers) {
        // A missing section header is appended at the end of the file.
        qsizetype start = lines.indexOf(header);
        if (start < 0) {
            lines.append(header);
            start = lines.size() - 1;
        }
        qsizetype end = start + 1;
        // The section runs up to the next line that starts with "[" after trimming, or to the end
        // of the file.
        while (end < lines.size() && !lines[end].trimmed().startsWith('['))
            ++end;
        for (const auto &[mimeType, entry] : typeToEntry) {
            const QByteArray prefix = mimeType.toUtf8() + '=';
            const QByteArray ours = entry.toUtf8();
            qsizetype at = start + 1;
            // The type's line is found by its "type=" prefix; only the first such line in the
            // section is changed.
            while (at < end && !lines[at].startsWith(prefix))
                ++at;
            QList<QByteArray> list{ours};
            // In Added Associations, the other entries on the old line keep their order after ours
            // and copies of ours are dropped: an old "a.desktop;orvanta.desktop;" gives
            // "orvanta.desktop;a.desktop;".
            if (keepOthers && at < end)
                for (const QByteArray &other : lines[at].mid(prefix.size()).split(';'))
                    if (!other.isEmpty() && other != ours)
                        list.append(other);
            const QByteArray line = prefix + list.join(';') + ';';
            if (at < end) {
                lines[at] = line;
                continue;
            }
            // New lines go after the section's last entry, before its blank lines.
            qsizetype insertAt = end;
            // Stepping back over blank lines keeps the blank that separates this section from the
            // next header.
            while (insertAt > start + 1 && lines[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            lines.insert(insertAt, line);
            // end grows so that the search for the next type also covers the line just inserted.
            ++end;
        }
    };
    // Default Applications lines are replaced outright, while Added Associations lines are merged
    // with what they already list.
    update(defaults, false);
    update(added, true);
    return lines.join('\n') + '\n';
}

QString xdgDataHome()
{
    const QString path = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty variable counts as unset, so the default ~/.local/share is used.
    return path.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : path;
}

QString xdgConfigHome()
{
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME");
    return path.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : path;
}

std::optional<vb::FileWriteError> ExportDesktopAssociations()
{
    const QList<DesktopFileType> types = registeredDesktopTypes();
    const QString dataHome = xdgDataHome();
    const QString mimeFolder = dataHome + QStringLiteral("/mime");
    std::optional<vb::FileWriteError> failed;
    exportIcons(types, dataHome, failed);
    exportFile(mimeFolder + QStringLiteral("/packages/orvanta.xml"), mimePackageXml(types).toUtf8(), failed);
    // The tool is started only after the package has been written, so it finds the new file.
    updateMimeDatabase(mimeFolder);

    QList<QPair<QString, QString>> defaults;
    // Each of an entry's types is mapped to the entry's file name for mimeapps.list.
    for (const DesktopEntryFile &entry : desktopEntries(types, QCoreApplication::applicationFilePath())) {
        exportFile(dataHome + QStringLiteral("/applications/") + entry.fileName, entry.text.toUtf8(), failed);
        for (const QString &mimeType : entry.mimeTypes)
            defaults.append({mimeType, entry.fileName});
    }
    const QString mimeApps = xdgConfigHome() + QStringLiteral("/mimeapps.list");
    // A mimeapps.list that cannot be read is neither written nor reported as a failure.
    if (const std::optional<QByteArray> oldMimeApps = readMimeApps(mimeApps))
        exportFile(mimeApps, updatedMimeApps(*oldMimeApps, defaults), failed);
    return failed;
}

} // namespace orv
