#include "platform/ui/PlainText.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace orv {
namespace {

class PlainMessageBoxes final : public QObject {
  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A box is polished as it is readied for showing, before its text is
        // laid out, which is when markup would be read.
        if (event->type() == QEvent::Polish)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                box->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

PlainLabel::PlainLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

PlainLabel::PlainLabel(const QString &text, QWidget *parent) : PlainLabel(parent)
{
    setText(text);
}

PlainQuestions::PlainQuestions() : watch_(std::make_unique<PlainMessageBoxes>())
{
    qApp->installEventFilter(watch_.get());
}

PlainQuestions::~PlainQuestions() = default;

QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace orv
