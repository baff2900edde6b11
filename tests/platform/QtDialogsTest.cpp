#include "platform/ui/QtDialogs.h"
#include "platform/Canvas.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Printer.h"
#include "platform/ui/SystemPrintBackEnd.h"
#include "support/DialogDriving.h"
#include "support/EnvGuard.h"
#include "support/PrivateCupsQueue.h"
#include "support/PrivateFatDisk.h"
#include "support/RecordingPrinter.h"
#include "support/TemporaryFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace orv {
namespace {

struct BoxCase {
    int style;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton press; // NoButton: Escape
    MsgBoxResult expected;
};

// Presses a button of the message box once it is up, or Escape.
void answerBox(const BoxCase &c)
{
    QTimer::singleShot(0, [c] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
        if (c.press == QMessageBox::NoButton) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &escape);
        } else {
            box->button(c.press)->click();
        }
    });
}

TEST(QtDialogsTest, MessageBoxShowsTheStylesButtonsAndMapsTheAnswer)
{
    using B = QMessageBox;
    const BoxCase cases[] = {
        {vbOKOnly, B::Ok, B::NoIcon, B::Ok, B::Ok, vbOK},
        {vbOKCancel + vbCritical, B::Ok | B::Cancel, B::Critical, B::Ok, B::NoButton, vbCancel},
        {vbYesNoCancel + vbQuestion + vbDefaultButton3, B::Yes | B::No | B::Cancel, B::Question, B::Cancel, B::No,
         vbNo},
        {vbYesNo + vbExclamation + vbDefaultButton2, B::Yes | B::No, B::Warning, B::No, B::Yes, vbYes},
        {vbAbortRetryIgnore + vbInformation + vbDefaultButton2, B::Abort | B::Retry | B::Ignore, B::Information,
         B::Retry, B::Ignore, vbIgnore},
        {vbRetryCancel, B::Retry | B::Cancel, B::NoIcon, B::Retry, B::NoButton, vbCancel},
        // No escape answer of their own: the box's own pick, its one No or Abort.
        {vbYesNo, B::Yes | B::No, B::NoIcon, B::Yes, B::NoButton, vbNo},
        {vbAbortRetryIgnore + vbDefaultButton3, B::Abort | B::Retry | B::Ignore, B::NoIcon, B::Ignore, B::NoButton,
         vbAbort},
    };
    QtDialogs dialogs;
    for (const BoxCase &c : cases) {
        answerBox(c);
        EXPECT_EQ(dialogs.msgBox(QStringLiteral("Text"), c.style, QStringLiteral("Title")), c.expected)
            << "style " << c.style;
    }
}

TEST(QtDialogsTest, InputBoxGivesTextOrNothing)
{
    QtDialogs dialogs;
    for (const bool accept : {true, false}) {
        QTimer::singleShot(0, [accept] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            accept ? dialog->accept() : dialog->reject();
        });
        const auto text = dialogs.inputBox(QStringLiteral("Name"), QStringLiteral("New"), QStringLiteral("Case 1"));
        EXPECT_EQ(text, accept ? std::optional(QStringLiteral("Case 1")) : std::nullopt);
    }
}

// The title in the frame's bold font, beside at least three title buttons.
int widthTheTitleNeeds(const QWidget &box, const QString &title)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(titleFont).horizontalAdvance(title) + 3 * button;
}

TEST(QtDialogsTest, InputAndMessageBoxesAreWideEnoughForTheirTitles)
{
    QtDialogs dialogs;
    const struct {
        const char *box;
        QString title; // one a prompt of two words would fit
        std::function<void(const QString &title)> show;
        std::function<void(QDialog &)> close;
    } boxes[] = {
        {"input box", QStringLiteral("Save Binder Rings settings as"),
         [&](const QString &title) { dialogs.inputBox(QStringLiteral("Name"), title, QString()); },
         [](QDialog &dialog) { dialog.reject(); }},
        {"message box", QStringLiteral("You selected to print all?"),
         [&](const QString &title) {
             EXPECT_EQ(dialogs.msgBox(QStringLiteral("Yes print them all?"), vbYesNo + vbQuestion, title), vbYes);
         },
         [](QDialog &dialog) { static_cast<QMessageBox &>(dialog).button(QMessageBox::Yes)->click(); }},
    };
    for (const auto &b : boxes)
        for (const QString &title :
             {b.title, QStringLiteral("A title much longer than any prompt of two words would make a box")}) {
            int width = 0;
            int needed = 0;
            QTimer::singleShot(0, [&] {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr) << b.box;
                needed = widthTheTitleNeeds(*dialog, title);
                width = dialog->width();
                b.close(*dialog);
            });
            b.show(title);
            EXPECT_GE(width, needed) << b.box << ": " << title.toStdString();
        }
}

TEST(QtDialogsTest, FolderBrowserShowsItsPromptOnOneLineAndGivesTheFolder)
{
    QTemporaryDir folder;
    const QString prompt = QStringLiteral("Save Orvanta Registry Settings to Folder;\r\n"
                                          "The Folder OrvantaBackUp will be created.");
    const QString title = QStringLiteral("Save Orvanta Registry Settings to Folder; "
                                         "The Folder OrvantaBackUp will be created.");
    QString shownTitle;
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownTitle = dialog->windowTitle();
        needed = widthTheTitleNeeds(*dialog, title);
        width = dialog->width();
        static_cast<QDialog *>(dialog)->accept();
    });
    const auto chosen = QtDialogs().browseFolder(prompt, folder.path());
    EXPECT_EQ(shownTitle.toStdString(), title.toStdString());
    EXPECT_GE(width, needed);
    EXPECT_EQ(chosen, std::optional(folder.path()));
}

TEST(QtDialogsTest, SaveDialogGivesTheFilterPickedAndItsExtension)
{
    QTemporaryDir folder;
    FileDialogRequest request;
    request.filter = QStringLiteral("QLN Label (*.QLN)|*.QLN|Orvanta Template file (*.OVT)|*.OVT|"
                                    "Case Zipped (*.CTZ)|*.CTZ|");
    request.initialDir = folder.path();
    request.fileName = QStringLiteral("Ex_Proj");
    request.defaultExt = QStringLiteral("QLN");
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // As the user picks the third filter from the list with the keyboard.
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(QStringLiteral("Pack"));
        QTest::keyClick(name, Qt::Key_Return);
    });

    const std::optional<SaveFileChoice> chosen = QtDialogs().saveFile(request);

    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->filterIndex, 3);
    EXPECT_EQ(chosen->path, folder.filePath(QStringLiteral("Pack.CTZ")));
}

// What a save dialog's question before replacing a file showed (empty text:
// none was asked), and whether the dialog was still open after it.
struct ReplaceAsked {
    QString text;
    int width = 0;
    int needed = 0;        // what its title needs
    bool textFits = false; // its text shows whole in its label
    bool stillOpen = false;
};

// Whether a message box's text shows whole, wrapped as its label wraps it.
bool textFits(const QMessageBox &box)
{
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return false;
    const QRect room = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, room.width(), 100000),
                          int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Types name into the save dialog and presses Return, as a person does; a
// question the dialog then asks is answered by answer.
ReplaceAsked enterAndAnswer(QFileDialog &dialog, const QString &name, const std::function<void(QMessageBox &)> &answer)
{
    ReplaceAsked asked;
    const QObject whileEntering; // no answer is left waiting for a later dialog
    QTimer::singleShot(0, &whileEntering, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked.text = box->text();
        asked.width = box->width();
        asked.needed = widthTheTitleNeeds(*box, box->windowTitle());
        asked.textFits = textFits(*box);
        answer(*box);
    });
    test::enterName(dialog, name);
    asked.stillOpen = dialog.isVisible();
    return asked;
}

// A key pressed where the keyboard is in window.
void press(QWidget &window, Qt::Key key)
{
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key);
}

FileDialogRequest exportRequest(const QString &folder)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save As Export Project File");
    request.filter = QStringLiteral("QLN Label (*.QLN)|*.QLN|Case Zipped (*.CTZ)|*.CTZ|");
    request.initialDir = folder;
    request.fileName = QStringLiteral("Ex_Proj");
    request.defaultExt = QStringLiteral("QLN");
    return request;
}

// Of two names typed the first is taken, with the program's extension: the
// dialog asks about that file when it stands, and gives it back, never an
// empty path, also where the second stands as typed (Qt's own reading would
// take that one).
TEST(QtDialogsTest, SaveDialogTakesTheFirstOfSeveralNamesTypedAndAsksAboutThatFile)
{
    const struct {
        const char *what;
        const char *standing; // a file already there, or none
        bool asked;
        const char *second = "New2";
    } cases[] = {
        {"neither is there", nullptr, false},
        {"the first is there", "New1.QLN", true},
        {"the second is there", "New2.QLN", false},
        {"the second is there as typed", "Pack.CTZ", false, "Pack.CTZ"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        if (c.standing) {
            ASSERT_TRUE(QFile(folder.filePath(QLatin1String(c.standing))).open(QIODevice::WriteOnly));
        }
        const QString first = folder.filePath(QStringLiteral("New1.QLN"));
        ReplaceAsked asked;
        test::whenUp<QFileDialog>([&](QFileDialog &dialog) {
            asked = enterAndAnswer(dialog, QStringLiteral("\"New1\" \"%1\"").arg(QLatin1String(c.second)),
                                   [](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); });
            if (asked.stillOpen)
                dialog.reject();
        });
        const std::optional<SaveFileChoice> chosen = QtDialogs().saveFile(exportRequest(folder.path()));
        EXPECT_EQ(asked.text.toStdString(), c.asked ? replaceQuestion(first).toStdString() : std::string());
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->path.toStdString(), first.toStdString());
    }
}

// A name typed through a link to a folder ("LD/../y") names the file the
// system finds, up from where the link leads: the question is asked about
// that file when it stands, and that file is given back to be written, never
// the one the typed text seems to name in the dialog's own folder.
TEST(QtDialogsTest, SaveDialogAsksAboutAndGivesTheFileATypedPathLeadsTo)
{
    const struct {
        const char *typed;
        const char *leadsTo; // beside the link's target
        bool asked;
    } cases[] = {
        {"LD/../y", "y.QLN", false}, // y.QLN stands in the dialog's folder alone
        {"LD/../x", "x.QLN", true},  // x.QLN stands beside the link's target
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QTemporaryDir root;
        const QString typedIn = root.filePath(QStringLiteral("typed"));
        const QString elsewhere = QFileInfo(root.path()).canonicalFilePath() + QStringLiteral("/elsewhere");
        ASSERT_TRUE(QDir().mkpath(typedIn) && QDir().mkpath(elsewhere + QStringLiteral("/target")));
        ASSERT_EQ(::symlink("../elsewhere/target", QFile::encodeName(typedIn + QStringLiteral("/LD")).constData()), 0);
        for (const QString &standing : {typedIn + QStringLiteral("/y.QLN"), elsewhere + QStringLiteral("/x.QLN")})
            ASSERT_TRUE(QFile(standing).open(QIODevice::WriteOnly));
        const QString file = elsewhere + QLatin1Char('/') + QLatin1String(c.leadsTo);
        ReplaceAsked asked;
        test::whenUp<QFileDialog>([&](QFileDialog &dialog) {
            asked = enterAndAnswer(dialog, QLatin1String(c.typed),
                                   [](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); });
            if (asked.stillOpen)
                dialog.reject();
        });
        const std::optional<SaveFileChoice> chosen = QtDialogs().saveFile(exportRequest(typedIn));
        EXPECT_EQ(asked.text.toStdString(), c.asked ? replaceQuestion(file).toStdString() : std::string());
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->path.toStdString(), file.toStdString());
    }
}

// Only Yes replaces the file: Return (No is the default), Escape, No and
// the close box keep the dialog open for another name, which is then saved;
// Escape and the close box of the dialog itself give nothing. The question
// is as wide as its title.
TEST(QtDialogsTest, OnlyYesToTheReplaceQuestionTakesTheFileAndTheQuestionShowsItsTitle)
{
    QTemporaryDir folder;
    const QString standing = folder.filePath(QStringLiteral("Keep.QLN"));
    ASSERT_TRUE(QFile(standing).open(QIODevice::WriteOnly));
    const FileDialogRequest request = exportRequest(folder.path());
    const struct {
        const char *answer;
        std::function<void(QMessageBox &)> give;
    } answers[] = {
        {"Return", [](QMessageBox &box) { press(box, Qt::Key_Return); }},
        {"Escape", [](QMessageBox &box) { press(box, Qt::Key_Escape); }},
        {"close box", [](QMessageBox &box) { box.close(); }},
        {"No", [](QMessageBox &box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); }},
    };
    const struct {
        const char *step;
        std::function<void(QFileDialog &)> take;
        std::optional<std::string> chosen;
    } nextSteps[] = {
        {"another name",
         [](QFileDialog &dialog) {
             enterAndAnswer(dialog, QStringLiteral("Other"), [](QMessageBox &box) { box.reject(); });
         },
         folder.filePath(QStringLiteral("Other.QLN")).toStdString()},
        {"Escape", [](QFileDialog &dialog) { press(dialog, Qt::Key_Escape); }, std::nullopt},
        {"close box", [](QFileDialog &dialog) { dialog.close(); }, std::nullopt},
    };
    for (const auto &next : nextSteps) {
        SCOPED_TRACE(next.step);
        test::whenUp<QFileDialog>([&](QFileDialog &dialog) {
            for (const auto &a : answers) {
                SCOPED_TRACE(a.answer);
                const ReplaceAsked asked = enterAndAnswer(dialog, QStringLiteral("Keep"), a.give);
                EXPECT_EQ(asked.text.toStdString(), replaceQuestion(standing).toStdString());
                EXPECT_GE(asked.width, asked.needed);
                ASSERT_TRUE(asked.stillOpen);
            }
            next.take(dialog);
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog.reject();
            }
        });
        const std::optional<SaveFileChoice> chosen = QtDialogs().saveFile(request);
        EXPECT_EQ(chosen ? std::optional(chosen->path.toStdString()) : std::nullopt, next.chosen);
    }
}

// A typed name that names no file (a link to a missing folder, a name
// longer than its folder takes, on a plain disk and on a fusefat stick, which
// takes in more than it keeps) is refused over the dialog, why told in a box
// that shows its text whole, a long name cut in its middle; however the box
// is closed (Return, Escape, its close box, OK), the dialog stays open with
// the keyboard, and the next name typed is taken. Nothing was asked about
// the link, and it stays.
TEST(QtDialogsTest, ANameThatNamesNoFileIsRefusedOverTheDialogWhichStaysOpenForTheNextName)
{
    const test::PrivateFatDisk stick;
    const QString longName = QString(256, QLatin1Char('n'));
    const std::string tooLong = (QString(24, QLatin1Char('n')) + QChar(0x2026) + QString(19, QLatin1Char('n')) +
                                 QStringLiteral(".QLN cannot be written: the name is too long for the disk."))
                                    .toStdString();
    const struct {
        const char *where;
        QString folder; // empty: a folder of the test's own
        QString typed;
        std::string told;
    } cases[] = {
        {"a link to a missing folder",
         {},
         QStringLiteral("nd"),
         "nd.QLN cannot be written: it is a link to newdir/, which names a folder, not a file."},
        {"a long name on a plain disk", {}, longName, tooLong},
        {"a long name on a fusefat stick", stick.folder(), longName, tooLong},
    };
    const struct {
        const char *close;
        std::function<void(QMessageBox &)> give;
    } closes[] = {
        {"Return", [](QMessageBox &box) { press(box, Qt::Key_Return); }},
        {"Escape", [](QMessageBox &box) { press(box, Qt::Key_Escape); }},
        {"close box", [](QMessageBox &box) { box.close(); }},
        {"OK", [](QMessageBox &box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        if (c.folder == stick.folder() && !stick.failure().isEmpty()) {
            std::cout << "Left out, no fusefat disk here: " << stick.failure().toStdString() << '\n';
            continue;
        }
        const test::TemporaryFolder own;
        const QString folder = c.folder.isEmpty() ? own.path() : c.folder;
        const QByteArray link = QFile::encodeName(folder + QStringLiteral("/nd.QLN"));
        if (c.folder.isEmpty()) {
            ASSERT_EQ(::symlink("newdir/", link.constData()), 0);
        }
        test::whenUp<QFileDialog>([&](QFileDialog &dialog) {
            for (const auto &close : closes) {
                SCOPED_TRACE(close.close);
                const ReplaceAsked told = enterAndAnswer(dialog, c.typed, close.give);
                EXPECT_EQ(told.text.toStdString(), c.told);
                // As wide as its title needs, and no more than twice that.
                EXPECT_GE(told.width, told.needed);
                EXPECT_LE(told.width, 2 * told.needed);
                EXPECT_TRUE(told.textFits);
                ASSERT_TRUE(told.stillOpen);
            }
            enterAndAnswer(dialog, QStringLiteral("Other"), [](QMessageBox &box) { box.reject(); });
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog.reject();
            }
        });
        const std::optional<SaveFileChoice> chosen = QtDialogs().saveFile(exportRequest(folder));
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->path.toStdString(), (folder + QStringLiteral("/Other.QLN")).toStdString());
        if (c.folder.isEmpty()) {
            char target[16] = {};
            EXPECT_EQ(::readlink(link.constData(), target, sizeof target - 1), 7);
            EXPECT_STREQ(target, "newdir/");
        }
    }
}

// Acts on the print dialog once it is up.
void answerPrintDialog(const std::function<void(QPrintDialog &)> &act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no print dialog is up";
            if (modal)
                modal->close();
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

QStringList printerChoices(QPrintDialog &dialog)
{
    QStringList choices;
    if (auto *list = dialog.findChild<QComboBox *>(QStringLiteral("printers")))
        for (int i = 0; i < list->count(); ++i)
            choices << list->itemText(i);
    return choices;
}

TEST(QtDialogsTest, PrintOffersAPdfFileAndSetUpChoosesThePrinter)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("insert.pdf"));
    Printer printer(std::make_unique<test::RecordingPrintBackEnd>());
    QtDialogs dialogs;

    answerPrintDialog([&](QPrintDialog &dialog) {
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(list, nullptr);
        const int file = list->findText(QStringLiteral("Print to File (PDF)"));
        ASSERT_GE(file, 0);
        list->setCurrentIndex(file);
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        name->setText(pdf);
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(dialogs.printerDialog(printer, PrinterDialogKind::Print));
    printer.canvas().line(QPointF(100, 100), QPointF(1000, 1000), BgrColor(0));
    printer.endDoc();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");

    QString title;
    QStringList choices;
    answerPrintDialog([&](QPrintDialog &dialog) {
        title = dialog.windowTitle();
        choices = printerChoices(dialog);
        EXPECT_NE(dialog.findChild<QComboBox *>(QStringLiteral("printers")), nullptr);
    });
    EXPECT_FALSE(dialogs.printerDialog(printer, PrinterDialogKind::Setup));
    EXPECT_EQ(title, QStringLiteral("Printer Setup"));
    EXPECT_FALSE(choices.contains(QStringLiteral("Print to File (PDF)")));
}

// Where every job becomes a PDF file in a folder, the print dialog's job
// lands there too, as the dialog proposes it, printer or none.
TEST(QtDialogsTest, PrintIntoTheFolderOfPdfFilesWhenJobsGoThere)
{
    QTemporaryDir dir;
    const test::EnvGuard home("HOME");
    QDir().mkpath(dir.filePath(QStringLiteral("home")));
    qputenv("HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
    const QString folder = dir.filePath(QStringLiteral("prints"));
    Printer printer(std::make_unique<PdfPrintBackEnd>(folder));
    answerPrintDialog(
        [](QPrintDialog &dialog) { dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); });
    ASSERT_TRUE(QtDialogs().printerDialog(printer, PrinterDialogKind::Print));
    printer.canvas().line(QPointF(100, 100), QPointF(1000, 1000), BgrColor(0));
    printer.endDoc();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Orvanta print 001.pdf")});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("home/Orvanta.pdf"))));
}

// Shown: visible as the dialog lays it out, not merely not hidden.
bool shown(const QWidget &root, const char *name)
{
    const QWidget *widget = root.findChild<QWidget *>(QLatin1String(name));
    return widget && widget->isVisibleTo(root.window());
}

// Neither dialog offers what would never reach the job or would shrink the
// insert (pages per sheet), whatever the user clicks: Options >> and the
// printer's Properties are opened as a user opens them.
TEST(QtDialogsTest, PrintAndSetUpOfferNothingThatChangesTheInsertsSize)
{
    test::PrivateCupsQueue queue;
    ASSERT_TRUE(queue.failure().isEmpty()) << queue.failure().toStdString();
    Printer printer(std::make_unique<SystemPrintBackEnd>());
    QtDialogs dialogs;
    for (const PrinterDialogKind kind : {PrinterDialogKind::Setup, PrinterDialogKind::Print}) {
        const bool setUp = kind == PrinterDialogKind::Setup;
        const char *what = setUp ? "Printer Setup" : "Print";
        bool propertiesSeen = false;
        answerPrintDialog([&](QPrintDialog &dialog) {
            QAbstractButton *options = nullptr;
            for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
                if (button->text().contains(QLatin1String("Options")))
                    options = button;
            ASSERT_NE(options, nullptr) << what;
            EXPECT_EQ(options->isVisibleTo(&dialog), !setUp) << what;
            if (!setUp)
                options->click();
            EXPECT_EQ(shown(dialog, "copies"), !setUp) << what;
            for (const char *runControl : {"gbPrintRange", "printRange", "pageSetCombo", "reverse", "collate"})
                EXPECT_FALSE(shown(dialog, runControl)) << what << ": " << runControl;

            QTimer::singleShot(0, [&] {
                auto *properties = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(properties, nullptr);
                ASSERT_NE(properties, &dialog);
                propertiesSeen = true;
                EXPECT_TRUE(shown(*properties, "pageSizeCombo")) << what;
                EXPECT_TRUE(shown(*properties, "landscape")) << what;
                for (const char *shrinking :
                     {"pagesPerSheetCombo", "pagesPerSheetLayoutCombo", "topMargin", "leftMargin"})
                    EXPECT_FALSE(shown(*properties, shrinking)) << what << ": " << shrinking;
                const auto *job = properties->findChild<QWidget *>(QStringLiteral("QCupsJobWidget"));
                for (auto *tabs : properties->findChildren<QTabWidget *>())
                    if (job && tabs->indexOf(job) >= 0) {
                        EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(job)), !setUp) << what;
                    }
                properties->reject();
            });
            auto *open = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
            ASSERT_NE(open, nullptr);
            ASSERT_TRUE(open->isEnabled());
            QTest::mouseClick(open, Qt::LeftButton);
        });
        EXPECT_FALSE(dialogs.printerDialog(printer, kind));
        EXPECT_TRUE(propertiesSeen) << what;
    }
}

// The margins typed into the print dialog's page set-up only place text;
// the unprintable edge is what the printer cannot reach (none for a file).
TEST(QtDialogsTest, TheUnprintableEdgeIsThePrintersNotTheDialogsMargins)
{
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setPageSize(QPageSize(QPageSize::A4));
    for (const QMarginsF typed : {QMarginsF(10, 10, 10, 10), QMarginsF(3.53, 3.53, 3.53, 3.53)}) {
        file.setPageMargins(typed, QPageLayout::Millimeter);
        const PrinterDevice device = printerDeviceOf(file);
        EXPECT_EQ(device.margins, QMarginsF()) << typed.left() << " mm";
        EXPECT_EQ(device.paper, QSizeF(11900, 16840)); // 595 x 842 points
        EXPECT_EQ(device.paperSize, 9);
    }
}

} // namespace
} // namespace orv
