#include "platform/ui/QtDialogs.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "support/RecordingPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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

TEST(QtDialogsTest, InputBoxIsWideEnoughForItsTitle)
{
    QtDialogs dialogs;
    for (const QString title : {QStringLiteral("Save Binder Rings settings as"),
                                QStringLiteral("A title much longer than any prompt of two words would make a box")}) {
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The title in the frame's bold font, beside at least three title buttons.
            QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            titleFont.setBold(true);
            const int button = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
            needed = QFontMetrics(titleFont).horizontalAdvance(title) + 3 * button;
            width = dialog->width();
            dialog->reject();
        });
        dialogs.inputBox(QStringLiteral("Name"), title, QString());
        EXPECT_GE(width, needed) << title.toStdString();
    }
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

} // namespace
} // namespace orv
