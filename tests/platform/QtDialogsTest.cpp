#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

} // namespace
} // namespace orv
