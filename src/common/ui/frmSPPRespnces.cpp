/*
 * Builds the invalid-picture prompt as a fixed dialog laid out in twips: a wrapped message label,
 * a warning icon, and four grey buttons, each with a coloured frame shape behind it. ask makes the
 * dialog on the stack, fills the message through Form_Load, shows it modal through Forms, removes
 * it from Forms and returns the stored answer. A button click stores its index as the answer and
 * ends the dialog with that same index. Escape is swallowed, so the default kSppCancel is returned
 * only if the dialog ends without any click.
 */
#include "common/ui/frmSPPRespnces.h"

#include "common/EventSounds.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/ui/FixedFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace orv {

// Read only by Form_Load; it starts at 0, which fills no message.
qint16 SPPListSource = 0;

namespace {

const QString kSppCaption = QString(34, QLatin1Char(' ')) + QStringLiteral("Invalid Picture Format");
const char *const kSppButtonCaptions[4] = {"ReTry", "    Move it to my      Recycling bin",
                                           "        DeLete It             from the List", "Cancel"};
// Left edges in twips of the four buttons, in answer order; each frame starts 15 twips left of and
// above its button and is 45 twips wider and 30 taller, so it shows around the button.
constexpr int kSppButtonLefts[4] = {75, 1755, 3435, 5100};
constexpr BgrColor kSppFrameColours[4] = {BgrColor(0x00FFFF), BgrColor(0x0000FF), BgrColor(0x00FF00),
                                          BgrColor(0xFF0000)};

} // namespace

frmSPPRespnces::frmSPPRespnces(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSPPRespnces"));
    keepFixedFrame(this);
    setWindowTitle(kSppCaption);
    // Size and place are twips turned into pixels by px; the fixed size also keeps the dialog from
    // being resized.
    setFixedSize(px(6690), px(1950));
    move(px(1350), px(3030));

    Label1 = new PlainLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Label1, 570, 180, 6075, 1200);

    Image1 = new PlainLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(Image1, 45, 360, 480, 480);
    // The icon is rendered at the label's pixel size, so placeTwips has to come before this line.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(Image1->size()));

    for (int i = 0; i < 4; ++i) {
        Shape1[size_t(i)] = new VbShape(this);
        Shape1[size_t(i)]->setBorderColor(kSppFrameColours[i]);
        placeTwips(Shape1[size_t(i)], kSppButtonLefts[i] - 15, 1395, 1530, 510);
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdSpecRsponces_%1").arg(i));
        placeTwips(button, kSppButtonLefts[i], 1410, 1485, 480);
        // The captions are spaced to break over two lines, as a button's own text cannot.
        auto *caption = new PlainLabel(QString::fromLatin1(kSppButtonCaptions[i]), button);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        // Clicks pass through the caption label to the button beneath it.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont small = caption->font();
        small.setPointSizeF(8);
        caption->setFont(small);
        // Uses the button's rect after placeTwips, so the caption covers the sized button less one
        // pixel on each side.
        caption->setGeometry(button->rect().adjusted(1, 1, -1, -1));
        // The button has no text of its own, so its accessible name takes the caption, spaces
        // included.
        button->setAccessibleName(caption->text());
        QPalette grey = button->palette();
        grey.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        button->setPalette(grey);
        cmdSpecRsponces[size_t(i)] = button;
        // i is captured by value, so each button reports its own index.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdSpecRsponces_Click(i); });
    }
    // Enter presses the delete-from-list button unless another button takes focus.
    cmdSpecRsponces[kSppRemove]->setDefault(true);
}

int frmSPPRespnces::ask(const QString &chosenPath, QWidget *parent)
{
    // The dialog lives only inside ask and is taken out of Forms before it is destroyed on return.
    frmSPPRespnces prompt(parent);
    prompt.Form_Load(chosenPath);
    Forms::instance().showModal(&prompt);
    Forms::instance().remove(&prompt);
    // Read after the modal loop ends, while the dialog still exists.
    return prompt.answer();
}

void frmSPPRespnces::Form_Load(const QString &chosenPath)
{
    // The source is read at load time, so the caller must set it before calling ask.
    if (SPPListSource == 1 || SPPListSource == 2) {
        // The parts are joined with CRLF, so the path stands on a line of its own after the lead
        // text.
        Label1->setText(
            QStringList{QStringLiteral("The following File---}}  "), chosenPath,
                        QStringLiteral("The File you tried to open is Corrupted or not of the right Format."),
                        QStringLiteral("You may ReMove it to your recycling bin and delete it from the list."),
                        QStringLiteral("Or you can delete it from the list.")}
                .join(QStringLiteral("\r\n")));
    }
    platform::sound().beep();
}

void frmSPPRespnces::cmdSpecRsponces_Click(int index)
{
    // Stored before done, so answer still holds the index once the modal loop returns.
    answer_ = index;
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    done(index);
}

void frmSPPRespnces::keyPressEvent(QKeyEvent *event)
{
    // Without a close box Escape closes nothing either; Enter takes the default button.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace orv
