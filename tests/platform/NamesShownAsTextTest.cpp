#include "platform/Printer.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/VbLabel.h"
#include "support/DialogDriving.h"
#include "support/MarkupNames.h"
#include "support/OutsideFiles.h"
#include "support/RecordingPrinter.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// A name from the disk that begins with a picture tag is shown as the name it
// is, by every kind of control that shows text, and the picture it names (a
// pipe here, which would hold the window until something wrote to it) is
// never opened.
TEST(NamesShownAsTextTest, ANameThatSpellsMarkupIsShownAsItIsAndNothingItNamesIsOpened)
{
    const TemporaryFolder root;
    const MarkupFolder named = makeMarkupFolder(root.path());
    const QString path = named.folder + QStringLiteral("/Front.ovp");
    const QString prompt = path + QStringLiteral("\r\n  \r\n Is not a valid Icon");
    QtDialogs dialogs;
    const struct {
        const char *control;
        QString text;
        std::function<QString()> show;
    } cases[] = {
        {"message box", prompt,
         [&] { return shownInNextBox([&] { dialogs.msgBox(prompt, vbCritical, QStringLiteral("Invalid")); }); }},
        {"input box", path,
         [&] { return shownInNextBox([&] { dialogs.inputBox(path, QStringLiteral("Name"), QString()); }); }},
        {"label", path,
         [&] {
             QWidget window;
             auto *label = new VbLabel(&window);
             label->setAutoSize(true);
             window.show();
             label->setCaption(path);
             window.grab();
             return shownText(label);
         }},
    };
    for (const auto &c : cases) {
        const PipeWatchdog watchdog(named.pipe, 0);
        EXPECT_EQ(c.show().toStdString(), c.text.toStdString()) << c.control;
        EXPECT_FALSE(watchdog.fired()) << c.control << " opened the pipe its text names";
    }
}

// The working folder, for a test's while: a picture tag in a file's name can
// only name a file there, as a name holds no '/'.
class WorkingFolder {
  public:
    explicit WorkingFolder(const QString &path) { EXPECT_TRUE(QDir::setCurrent(path)); }
    ~WorkingFolder() { QDir::setCurrent(before_); }

  private:
    QString before_ = QDir::currentPath();
};

// What the question shows that ask brings up in the dialog run opens; the
// question and then the dialog are closed.
template <typename Dialog>
QString questionShown(const std::function<void(Dialog &)> &ask, const std::function<void()> &run)
{
    QString shown = QStringLiteral("(no dialog came up)");
    whenUp<Dialog>([&](Dialog &dialog) {
        shown = shownInNextBox([&] { ask(dialog); });
        dialog.reject();
    });
    run();
    return shown;
}

// The questions that Qt's own dialogs ask about a file or folder the user
// chose (one to replace, one that is not there) name it, and show the name
// as it is: the picture its tag names (a pipe in the working folder, which
// would hold the window for good) is never opened.
TEST(NamesShownAsTextTest, TheQuestionsOfTheDesktopsDialogsShowTheNameAsItIs)
{
    const TemporaryFolder root;
    const WorkingFolder here(root.path());
    const QString pipe = root.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(placeOutsideFile(OutsideFile::Pipe, pipe));
    const PipeWatchdog watchdog(pipe, 0);
    const QString name = QStringLiteral("<b>Bold<img src=pipe>");
    ASSERT_TRUE(placeFile(root.filePath(name + QStringLiteral(".CTZ")), "PK"));
    ASSERT_TRUE(placeFile(root.filePath(name + QStringLiteral(".pdf")), "%PDF-"));
    QtDialogs dialogs;
    FileDialogRequest request;
    request.filter = QStringLiteral("All Cases zipped (*.CTZ)|*.CTZ|");
    request.initialDir = root.path();
    Printer printer(std::make_unique<RecordingPrintBackEnd>());
    const struct {
        const char *question;
        QString expected;
        std::function<QString()> shown;
    } cases[] = {
        {"the save dialog's: replace?", name + QStringLiteral(".CTZ already exists.\nDo you want to replace it?"),
         [&] {
             return questionShown<QFileDialog>([&](QFileDialog &dialog) { enterName(dialog, name + ".CTZ"); },
                                               [&] { EXPECT_FALSE(dialogs.saveFile(request)); });
         }},
        {"the folder browser's: not found?",
         name + QStringLiteral("\nDirectory not found.\nPlease verify the correct directory name was given."),
         [&] {
             return questionShown<QFileDialog>([&](QFileDialog &dialog) { enterName(dialog, name); },
                                               [&] { EXPECT_FALSE(dialogs.browseFolder(QString(), root.path())); });
         }},
        {"the print dialog's: overwrite?",
         root.filePath(name) + QStringLiteral(".pdf already exists.\nDo you want to overwrite it?"),
         [&] {
             return questionShown<QPrintDialog>(
                 [&](QPrintDialog &dialog) {
                     auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
                     auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
                     ASSERT_TRUE(printers && file);
                     printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
                     file->setText(root.filePath(name + QStringLiteral(".pdf")));
                     dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                 },
                 [&] { EXPECT_FALSE(dialogs.printerDialog(printer, PrinterDialogKind::Print)); });
         }},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.shown().toStdString(), c.expected.toStdString()) << c.question;
    EXPECT_FALSE(watchdog.fired()) << "a question opened the pipe that a name names";
}

// The question before replacing a file chooses it on Yes alone: No, Escape
// and the close box leave the save dialog open for another name.
TEST(NamesShownAsTextTest, OnlyYesToTheQuestionBeforeReplacingAFileChoosesIt)
{
    const TemporaryFolder root;
    const QString name = QStringLiteral("<b>Bold.CTZ");
    ASSERT_TRUE(placeFile(root.filePath(name), "PK"));
    FileDialogRequest request;
    request.filter = QStringLiteral("All Cases zipped (*.CTZ)|*.CTZ|");
    request.initialDir = root.path();
    const std::pair<const char *, std::function<void(QMessageBox &)>> answers[] = {
        {"No", [](QMessageBox &box) { box.button(QMessageBox::No)->click(); }},
        {"Escape", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"the close box", [](QMessageBox &box) { box.close(); }},
        {"Yes", [](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); }},
    };
    whenUp<QFileDialog>([&](QFileDialog &dialog) {
        for (const auto &[answer, give] : answers) {
            ASSERT_TRUE(dialog.isVisible()) << "closed before " << answer;
            whenUp<QMessageBox>(give);
            enterName(dialog, name);
        }
    });
    const std::optional<SaveFileChoice> chosen = QtDialogs().saveFile(request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path.toStdString(), root.filePath(name).toStdString());
}

} // namespace
} // namespace orv::test
