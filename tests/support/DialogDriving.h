#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orv::test {

// Acts on the dialog that is up once its event loop runs; fails when another is.
template <typename Dialog> void whenUp(const std::function<void(Dialog &)> &act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " is up";
            if (modal)
                modal->close();
            return;
        }
        act(*dialog);
    });
}

// Types a name into the file dialog's name field and enters it, as the user
// does; an empty name keeps the one proposed. The field has the keyboard, as
// where a person types: the dialog writes the names of the files it selects
// into a field without it, over what was typed.
inline void enterName(QFileDialog &dialog, const QString &name)
{
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    QApplication::setActiveWindow(&dialog);
    field->setFocus(Qt::OtherFocusReason);
    if (!name.isEmpty())
        field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

// What a save dialog asked before replacing a file (empty: nothing), every
// box shown meanwhile, and whether the dialog was still open after the answer.
struct ReplaceAsked {
    QString question;
    QStringList boxes;
    bool stillOpen = false;
};

// Gives answer to every message box shown while it lives, and keeps their
// texts: a box that has no such button (an error's) is closed, so that a
// box nobody expected never waits for ever.
class BoxAnswers : public QObject {
  public:
    explicit BoxAnswers(QMessageBox::StandardButton answer);
    ~BoxAnswers() override;
    const QStringList &texts() const { return texts_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QMessageBox::StandardButton answer_;
    QStringList texts_;
};

// Enters name (empty: the proposed one) in the real save dialog that run
// brings up and gives the question before replacing a file that answer; a
// dialog still open then is cancelled.
ReplaceAsked answerReplace(const QString &name, QMessageBox::StandardButton answer, const std::function<void()> &run);

} // namespace orv::test
