/*
 * Tests the export of the program's file types to a Linux desktop. It covers quoting program paths
 * for desktop-entry Exec lines, reading switches back from a registered command, and merging into
 * mimeapps.list. Full runs of RegisterAtStartup and RegisterFileTypes write a shared MIME XML
 * package, icons, two desktop entries and the user's default-application list under the fixture's
 * temporary data and config folders. Later tests cover a size-limited child process, an
 * applications path that is a file, the database refresh started through the shell layer, and a
 * type claimed in the registry by another program. When the desktop tools are installed, a real
 * xdg-mime query is also checked.
 */
#include "shell/DesktopExport.h"

#include "platform/Registry.h"
#include "shell/regFiletypes.h"
#include "shell/ui/regFiletypesPrompt.h"
#include "support/EnvGuard.h"
#include "support/LimitedChild.h"
#include "support/PlatformFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace orv {
namespace {

// Gives an empty string when the file cannot be opened, so a missing file compares as empty.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(DesktopExecArgument, QuotesAndEscapesWhatTheLauncherWouldSplitOrExpand)
{
    const struct {
        const char *argument;
        const char *expected;
    } cases[] = {
        {"/usr/bin/orvanta", "/usr/bin/orvanta"},
        {"/p", "/p"},
        {"/opt/My Apps/orvanta", R"("/opt/My Apps/orvanta")"},
        {R"(/opt/a"b$c`d\e/orvanta)", R"("/opt/a\"b\$c\`d\\e/orvanta")"},
        {"/opt/100%/orvanta", "/opt/100%%/orvanta"},
        {"/opt/it's/orvanta", R"("/opt/it's/orvanta")"},
        {"", R"("")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(desktopExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.expected)) << c.argument;
}

TEST(CommandArguments, SplitsARegisteredCommandAroundTheProgramAndTheFile)
{
    // The program part, quoted or bare, is dropped together with the %1 placeholder, leaving only
    // the switches between them. A command without %1, one with unbalanced quotes, or an empty one
    // gives nullopt.
    const struct {
        const char *command;
        std::optional<QStringList> arguments;
    } cases[] = {
        {R"("/opt/My Apps/orvanta" /p "%1")", QStringList{QStringLiteral("/p")}},
        {R"("/opt/My Apps/orvanta" "%1")", QStringList{}},
        {"/usr/bin/orvanta /a %1", QStringList{QStringLiteral("/a")}},
        {R"("/opt/orvanta" /p)", std::nullopt},
        {R"("/opt/orvanta /p "%1")", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(commandArguments(QString::fromUtf8(c.command)), c.arguments) << c.command;
}

TEST(CommandArguments, ReadsBackEveryRegisteredVerb)
{
    // The command stored for each verb must read back as its switch, or as no arguments for open.
    EXPECT_EQ(commandArguments(verbCommand({"print", "/p"})), QStringList{QStringLiteral("/p")});
    EXPECT_EQ(commandArguments(verbCommand({"open", ""})), QStringList{});
}

TEST(MimeApps, MakesTheProgramDefaultAndKeepsEverythingElse)
{
    const QByteArray existing = QByteArrayLiteral("[Default Applications]\n"
                                                  "text/plain=gedit.desktop;\n"
                                                  "application/x-orvanta-qln=old.desktop;\n"
                                                  "\n"
                                                  "[Added Associations]\n"
                                                  "application/x-orvanta-qln=old.desktop;other.desktop;\n"
                                                  "image/png=viewer.desktop;\n"
                                                  "[Removed Associations]\n"
                                                  "image/gif=viewer.desktop;\n");
    // The program's entry replaces the old default in place, and a new type is added at the end of
    // its section. In Added Associations the program goes first and the earlier handlers stay
    // after it. Other types, the blank line and the Removed section are kept unchanged.
    const QByteArray expected =
        QByteArrayLiteral("[Default Applications]\n"
                          "text/plain=gedit.desktop;\n"
                          "application/x-orvanta-qln=orvanta.desktop;\n"
                          "application/x-orvanta-ovp=orvanta-a.desktop;\n"
                          "\n"
                          "[Added Associations]\n"
                          "application/x-orvanta-qln=orvanta.desktop;old.desktop;other.desktop;\n"
                          "image/png=viewer.desktop;\n"
                          "application/x-orvanta-ovp=orvanta-a.desktop;\n"
                          "[Removed Associations]\n"
                          "image/gif=viewer.desktop;\n");
    const QList<QPair<QString, QString>> types{
        {QStringLiteral("application/x-orvanta-qln"), QStringLiteral("orvanta.desktop")},
        {QStringLiteral("application/x-orvanta-ovp"), QStringLiteral("orvanta-a.desktop")}};

    EXPECT_EQ(updatedMimeApps(existing, types).toStdString(), expected.toStdString());
    // Running it again changes nothing.
    EXPECT_EQ(updatedMimeApps(expected, types).toStdString(), expected.toStdString());
    // An empty file gets a Default Applications section created at its top.
    EXPECT_TRUE(updatedMimeApps({}, types).startsWith("[Default Applications]\n"));
}

class DesktopExportTest : public test::PlatformFixture {
  protected:
    // data() maps into the fixture's temporary data folder. exe() is the program path quoted as it
    // must appear after Exec=.
    QString data(const QString &relative) const { return tempPath(QStringLiteral("data/") + relative); }
    static QString exe() { return desktopExecArgument(QCoreApplication::applicationFilePath()); }
};

TEST_F(DesktopExportTest, RegisteredTypesReachTheUsersMimeAndApplicationFolders)
{
    // Other programs' lines that are not UTF-8 must stay byte for byte.
    const QByteArray latin1 = "[Default Applications]\n# caf\xe9\ntext/x-\xff=v\xe9.desktop;\n";
    writeFile(tempPath(QStringLiteral("config/mimeapps.list")), latin1);
    // Exports into the fixture's folders, starting from a mimeapps.list that is not valid UTF-8.
    RegisterAtStartup();

    const QString xml = readAll(data(QStringLiteral("mime/packages/orvanta.xml")));
    // Every type in FileTypeTable gets a mime-type element and a case-insensitive glob on its
    // lowercase extension.
    for (const FileType &type : FileTypeTable) {
        const QString extension = QString::fromLatin1(type.extension);
        EXPECT_TRUE(xml.contains(QStringLiteral("<mime-type type=\"%1\">").arg(desktopMimeType(extension))))
            << type.extension;
        EXPECT_TRUE(
            xml.contains(QStringLiteral("<glob pattern=\"*%1\" case-sensitive=\"false\"/>").arg(extension.toLower())));
    }
    EXPECT_TRUE(xml.contains(QStringLiteral("<comment>Orvanta Case Project</comment>\n"
                                            "        <icon name=\"application-x-orvanta-qln\"/>")));
    // The sibling's icon is not the program's to hand on.
    EXPECT_TRUE(xml.contains(QStringLiteral("<comment>OrvantaQuirelist</comment>\n        <glob")));
    // An icon image is written for a type, and it must load as a PNG.
    EXPECT_FALSE(
        QImage(data(QStringLiteral("icons/hicolor/32x32/mimetypes/application-x-orvanta-ovrfl.png"))).isNull());

    // The main entry opens a file with %f and offers print and preview actions with /p and /v. The
    // second entry below uses /a and is kept out of menus by NoDisplay.
    EXPECT_EQ(readAll(data(QStringLiteral("applications/orvanta.desktop"))),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Orvanta\nExec=%1 %f\n"
                             "MimeType=application/x-orvanta-qln;application/x-orvanta-ovt;\n"
                             "Actions=print;prtpreview;\n"
                             "\n[Desktop Action print]\nName=Print\nExec=%1 /p %f\n"
                             "\n[Desktop Action prtpreview]\nName=Print Preview\nExec=%1 /v %f\n")
                  .arg(exe()));
    EXPECT_EQ(readAll(data(QStringLiteral("applications/orvanta-a.desktop"))),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Orvanta\nExec=%1 /a %f\n"
                             "MimeType=application/x-orvanta-ovp;application/x-orvanta-ovptmp;\nNoDisplay=true\n")
                  .arg(exe()));

    const QString mimeApps = readAll(tempPath(QStringLiteral("config/mimeapps.list")));
    QFile mimeAppsFile(tempPath(QStringLiteral("config/mimeapps.list")));
    ASSERT_TRUE(mimeAppsFile.open(QIODevice::ReadOnly));
    // The raw bytes are compared, so the Latin-1 lines must stay first and unchanged; the new
    // lines come after them.
    EXPECT_TRUE(mimeAppsFile.readAll().startsWith(latin1));
    EXPECT_TRUE(mimeApps.contains(QStringLiteral("application/x-orvanta-ovt=orvanta.desktop;")));
    EXPECT_TRUE(mimeApps.contains(QStringLiteral("application/x-orvanta-ovptmp=orvanta-a.desktop;")));
    EXPECT_FALSE(mimeApps.contains(QStringLiteral("x-orvanta-ctz")));
}

// The user's mimeapps.list holds other programs' choices: a full disk must
// not cut it, and the export says it failed.
TEST_F(DesktopExportTest, FullDiskLeavesTheUsersMimeAppsWhole)
{
    // A thousand other entries make the file large enough that half its size cuts any full write.
    QByteArray others = "[Default Applications]\n";
    for (int i = 0; i < 1000; ++i)
        others += "application/x-other-" + QByteArray::number(i) + "=other.desktop;\n";
    const QString mimeApps = writeFile(tempPath(QStringLiteral("config/mimeapps.list")), others);
    // A first export with no limit captures in before what the file becomes when writing is
    // possible; the original is then put back.
    RegisterAtStartup();
    const QByteArray before = readAll(mimeApps).toUtf8();
    writeFile(mimeApps, others);

    // The export runs in a child limited to half the file's size. The lambda is true only when
    // ExportDesktopAssociations returns an empty optional, so ok being false means the export
    // reported the failure.
    const auto ok = test::runWithFileSizeLimit(others.size() / 2, [] { return !ExportDesktopAssociations().has_value(); });

    EXPECT_EQ(ok, false);
    // The file must still hold exactly the other programs' entries, with no cut or partial write.
    EXPECT_EQ(readAll(mimeApps).toUtf8(), others);
    EXPECT_NE(before, others) << "the export did change the file when it could";
}

// A desktop file that could not be written (a file where its folder belongs)
// is told once, in a box and in the error log; the others are still written.
TEST_F(DesktopExportTest, AFileThatCouldNotBeWrittenIsToldOnce)
{
    // A plain file sits where the applications folder belongs, so no desktop entry can be created.
    writeFile(data(QStringLiteral("applications")), "not a folder");
    // Every box is answered with Enter, so the run never waits.
    dialogs().setDefault(test::Answer::enter());

    RegisterFileTypes(false);

    ASSERT_EQ(dialogs().prompts().size(), 1);
    const QString told = dialogs().last().text;
    // The one message names a path under the applications folder. The error log gets the failure
    // line exactly once, and the XML package and mimeapps.list are still written.
    EXPECT_TRUE(told.contains(QStringLiteral("the file ") + data(QStringLiteral("applications/")))) << told.toStdString();
    EXPECT_EQ(readAll(programPath(QStringLiteral("Errorlog.dat"))).count(QStringLiteral("could not be written")), 1);
    EXPECT_TRUE(QFile::exists(data(QStringLiteral("mime/packages/orvanta.xml"))));
    EXPECT_TRUE(readAll(tempPath(QStringLiteral("config/mimeapps.list"))).contains(QStringLiteral("orvanta.desktop")));
}

TEST_F(DesktopExportTest, MimeDatabaseRefreshIsStartedThroughTheShellWithoutWaiting)
{
    // A script named like the refresh tool is put first on PATH so the export finds it. EnvGuard
    // puts PATH back afterwards.
    const QString tool = writeFile(tempPath(QStringLiteral("bin/update-mime-database")), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::EnvGuard path("PATH");
    qputenv("PATH", QFileInfo(tool).path().toLocal8Bit());

    RegisterFileTypes(false);

    // The tool is started once through the shell layer as a Start call, with the data mime folder
    // as its only argument.
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].kind, test::ShellCall::Start);
    EXPECT_EQ(shell().calls()[0].target, tool);
    EXPECT_EQ(shell().calls()[0].arguments, QStringList{data(QStringLiteral("mime"))});
}

TEST_F(DesktopExportTest, TypeTakenOverByAnotherProgramIsNotExported)
{
    // The registry's default for .QLN names another class. So the qln type is left out while ovt
    // is still exported, and the main entry loses its Actions line.
    registry().setValue(QStringLiteral("HKEY_CLASSES_ROOT\\.QLN"), {}, QStringLiteral("Other.QLN"));
    RegisterFileTypes(false);

    const QString xml = readAll(data(QStringLiteral("mime/packages/orvanta.xml")));
    EXPECT_FALSE(xml.contains(QStringLiteral("x-orvanta-qln")));
    EXPECT_TRUE(xml.contains(QStringLiteral("x-orvanta-ovt")));
    EXPECT_FALSE(readAll(data(QStringLiteral("applications/orvanta.desktop"))).contains(QStringLiteral("Actions")));
}

TEST_F(DesktopExportTest, DesktopToolsFindTheProgramForItsFiles)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Skipped unless all three desktop tools are found.
    if (xdgMime.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "xdg-mime, gio or update-mime-database missing";
    RegisterAtStartup();
    // Does what the desktop's shell does with the database refresh the export started.
    for (const test::ShellCall &call : shell().calls())
        QProcess::execute(call.target, call.arguments);
    // The project lies in a folder whose name has a blank, and its extension is in capitals.
    const QString project = writeFile(tempPath(QStringLiteral("My Case/some.QLN")), "[Orvanta]\nTitle=x\n");

    // Runs xdg-mime with the given arguments and gives its standard output, trimmed.
    const auto query = [&](const QStringList &arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Names a desktop whose file-type lookup reads the shared mime database.
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        process.setProcessEnvironment(env);
        process.start(xdgMime, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    // The capital .QLN file must resolve to the project type, and that type's default must be the
    // program's main desktop entry.
    EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("filetype"), project}),
              QStringLiteral("application/x-orvanta-qln"));
    EXPECT_EQ(query({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-orvanta-qln")}),
              QStringLiteral("orvanta.desktop"));
}

} // namespace
} // namespace orv
