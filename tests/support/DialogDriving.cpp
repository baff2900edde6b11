/*
 * Answers message boxes while a test drives a real save dialog. BoxAnswers filters every event of
 * the application, records the text of each message box as it is shown, and answers it one turn of
 * the event loop later. answerReplace pairs it with whenUp around run.
 */
#include "support/DialogDriving.h"

#include <QAbstractButton>

namespace orv::test {

BoxAnswers::BoxAnswers(QMessageBox::StandardButton answer) : answer_(answer)
{
    qApp->installEventFilter(this);
}

BoxAnswers::~BoxAnswers()
{
    qApp->removeEventFilter(this);
}

bool BoxAnswers::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box && event->type() == QEvent::Show) {
        texts_.append(box->text());
        // This waits until the box's own event loop runs. With box as the context object, the call
        // is dropped if the box is destroyed first.
        QTimer::singleShot(0, box, [box, answer = answer_] {
            if (QAbstractButton *button = box->button(answer))
                button->click();
            else
                box->close();
        });
    }
    return false;
}

ReplaceAsked answerReplace(const QString &name, QMessageBox::StandardButton answer, const std::function<void()> &run)
{
    ReplaceAsked asked;
    BoxAnswers boxes(answer);
    whenUp<QFileDialog>([&](QFileDialog &dialog) {
        enterName(dialog, name);
        asked.question = boxes.texts().value(0);
        asked.stillOpen = dialog.isVisible();
        if (asked.stillOpen)
            dialog.reject();
    });
    run();
    asked.boxes = boxes.texts();
    return asked;
}

} // namespace orv::test
