/*
 * Keeps the main window's end-label controls and the shared EndLabelFormat in step, in both
 * directions. The format's change signals drive the show methods, which fill the title box,
 * caption holders, checkboxes and radio buttons and then place the three title labels. The
 * controls' own signals call the format's setters. The showing_ flag stops showTitle's own change
 * to the title box from being written back as a new title. The design is marked changed only from
 * presses, edits and character keys, because toggled and textChanged also fire when the show
 * methods set the controls. The style panel's open state is read from cmdFake's height, and Timer2
 * blinks the limit arrow.
 */
#include "designer/ui/EndLabelView.h"

#include "designer/EndLabelFormat.h"
#include "designer/EndLabelLayout.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelControls.h"

#include "common/ui/HintBar.h"
#include "platform/KeyCharacters.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace orv {
namespace {

// Label sizes come in pixels, but endLabelLefts and the top helpers take twips, so a
// 100-pixel-wide label counts as 1500 twips.
constexpr double kEndLabelTwipsPerPixel = 15.0;

int twipsOf(int pixels)
{
    return int(pixels * kEndLabelTwipsPerPixel);
}

// These captions are read back through vb::CBool when the title labels are restyled, so they must
// stay in the "True"/"False" form.
QString boolCaption(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A title label inside its strip, placed in the strip's twips (inside the border).
void placeInStrip(VbLabel *label, int leftTwips, int topTwips)
{
    // A label whose parent is not a PictureBox gets no border offset, so its twips are taken from
    // the parent's top-left corner.
    const auto *strip = qobject_cast<const PictureBox *>(label->parentWidget());
    label->move(QPoint(px(leftTwips), px(topTwips)) + (strip ? strip->clientOrigin() : QPoint()));
}

// The measuring label sits on its frame; its places are given in the window's twips.
void placeOnScale(VbLabel *label, int leftTwips, int topTwips)
{
    // Subtracting the scale frame's left and top turns window twips into the frame's own
    // coordinates, which is where the measuring label lives.
    label->move(px(leftTwips - kEndLabelScaleLeft), px(topTwips - kEndLabelScaleTop));
}

bool titleKeyGivesCharacter(const QEvent *event)
{
    // The static_cast is only sound because eventFilter tests for KeyPress before calling this.
    const auto *key = static_cast<const QKeyEvent *>(event);
    return keyGivesCharacter(key->key(), key->modifiers());
}

} // namespace

// The connections are made before the first show calls, so the checkbox and radio changes those
// calls make also reach the format's setters. Only the title box is held back, by showing_.
EndLabelView::EndLabelView(DesignControls &controls, std::function<bool()> pictureTextOpen, QObject *parent)
    : QObject(parent), c_(controls), pictureTextOpen_(std::move(pictureTextOpen))
{
    Timer2.setInterval(kLimitArrowIntervalMs);
    connect(&Timer2, &QTimer::timeout, this, &EndLabelView::Timer2_Timer);
    connectFormat();
    connectControls();
    showFont();
    showBackground();
    // Passing false leaves the cursor where setText puts it, instead of moving it to the end of a
    // cut title.
    showTitle(c_.endLabels->title(), false);
}

void EndLabelView::connectFormat()
{
    EndLabelFormat *format = c_.endLabels;
    connect(format, &EndLabelFormat::titleChanged, this, &EndLabelView::showTitle);
    connect(format, &EndLabelFormat::fontChanged, this, &EndLabelView::showFont);
    connect(format, &EndLabelFormat::alignmentChanged, this, &EndLabelView::showAlignment);
    connect(format, &EndLabelFormat::backgroundChanged, this, &EndLabelView::showBackground);
    connect(format, &EndLabelFormat::limitArrowChanged, this, &EndLabelView::showLimitArrow);
}

void EndLabelView::connectControls()
{
    EndLabelFormat *format = c_.endLabels;
    // textChanged fires for showTitle's setText as well as for typing. Without the showing_ test,
    // a title shown from the format would be set on the format again.
    connect(c_.txt[0], &QLineEdit::textChanged, this, [this, format](const QString &text) {
        if (!showing_)
            format->setTitle(text);
    });
    // The filter marks the design changed on a mouse press or a character key in the title box.
    c_.txt[0]->installEventFilter(this);
    // Delete and the box's own paste give no character, yet they change the title.
    connect(c_.txt[0], &QLineEdit::textEdited, this, [this] { c_.DirtyFlag = true; });
    connect(c_.Check1, &QCheckBox::toggled, format, &EndLabelFormat::setBold);
    connect(c_.Check2, &QCheckBox::toggled, format, &EndLabelFormat::setItalic);
    // OptFS is indexed by the point size itself, so it must have a slot for the largest standard
    // size.
    for (int size : EndLabelFormat::kStandardSizes)
        connect(c_.OptFS[size_t(size)], &QRadioButton::toggled, format, [format, size](bool on) {
            if (on)
                format->setSize(size);
        });
    // Only slots 1 to 3 of OptLT1 are bound, and each slot number is taken as the alignment value
    // itself.
    for (int i = 1; i <= 3; ++i)
        connect(c_.OptLT1[size_t(i)], &QRadioButton::toggled, format, [format, i](bool on) {
            if (on)
                format->setAlignment(EndLabelAlignment(i));
        });
    connect(c_.opt1, &QRadioButton::toggled, format, [format](bool on) {
        if (on)
            format->setOpaque(false);
    });
    connect(c_.Opt2, &QRadioButton::toggled, format, [format](bool on) {
        if (on)
            format->setOpaque(true);
    });
    // showFont writes Label3's caption, so each font shown also calls setFamily with the family
    // the format already holds.
    connect(c_.Label3, &VbLabel::captionChanged, format, &EndLabelFormat::setFamily);

    // The user's own presses on the panel change the design.
    QList<QAbstractButton *> pressed{c_.Check1, c_.Check2, c_.opt1, c_.Opt2};
    for (int size : EndLabelFormat::kStandardSizes)
        pressed << c_.OptFS[size_t(size)];
    for (int i = 1; i <= 3; ++i)
        pressed << c_.OptLT1[size_t(i)];
    for (QAbstractButton *button : pressed)
        connect(button, &QAbstractButton::pressed, this, [this] { c_.DirtyFlag = true; });

    // A press both chooses the font and marks the design changed. The click that follows on
    // release chooses the same entry again without marking anything.
    connect(c_.List1, &QListWidget::itemPressed, this, [this] {
        chooseListedFont();
        c_.DirtyFlag = true;
    });
    connect(c_.List1, &QListWidget::itemClicked, this, &EndLabelView::chooseListedFont);
    // Up and Down move the current row without a press or click, so their key releases are caught
    // in eventFilter to choose the font.
    c_.List1->installEventFilter(this);
    for (QPushButton *button : c_.cmdOpdl)
        connect(button, &QPushButton::clicked, this, &EndLabelView::OpenLabelStylePanel);
}

bool EndLabelView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == c_.txt[0] && (event->type() == QEvent::MouseButtonPress ||
                                 (event->type() == QEvent::KeyPress && titleKeyGivesCharacter(event))))
        c_.DirtyFlag = true;
    if (watched == c_.List1 && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            chooseListedFont();
    }
    // The event is always passed on, so the title box and the list still handle every key and
    // press they receive.
    return QObject::eventFilter(watched, event);
}

void EndLabelView::chooseListedFont()
{
    // A press beside the entries chooses nothing: an empty family is no font.
    const QListWidgetItem *item = c_.List1->currentItem();
    // With no current item, or an item with empty text, the method returns and neither the format
    // nor the label tops change.
    if (!item || item->text().isEmpty())
        return;
    c_.endLabels->setFamily(item->text());
    CentreEndLabelTexts();
}

void EndLabelView::showTitle(const QString &title, bool cut)
{
    showing_ = true;
    // Setting equal text is skipped, which keeps the cursor in place and fires no textChanged.
    if (c_.txt[0]->text() != title)
        c_.txt[0]->setText(title);
    // When the format has cut the title, the cursor goes to its end. For example, a title cut to
    // 20 characters leaves the cursor at 20.
    if (cut)
        c_.txt[0]->setCursorPosition(int(title.size()));
    showing_ = false;
    for (int i : {1, 0, 2})
        c_.lbl1[size_t(i)]->setCaption(title);
    // The labels grow from their left edge; a centred or right-aligned title
    // would drift while it is typed.
    placeTitles();
}

void EndLabelView::showFont()
{
    const EndLabelFont &font = c_.endLabels->font();
    c_.lbl1[0]->setLabelFont(font.stripFont());
    c_.lbl1[1]->setLabelFont(font.stripFont());
    // Only the measuring label gets the print font. The two strips get the strip font.
    c_.lbl1[2]->setLabelFont(font.printFont());
    c_.Label3->setCaption(font.family);
    c_.Label7->setCaption(boolCaption(font.bold));
    c_.Label8->setCaption(boolCaption(font.italic));
    c_.Label9->setCaption(QString::number(font.size));
    c_.Check1->setChecked(font.bold);
    c_.Check2->setChecked(font.italic);
    // A size outside the standard set leaves whichever size button was already checked.
    if (EndLabelFormat::isStandardSize(font.size))
        c_.OptFS[size_t(font.size)]->setChecked(true);
    placeTitles();
}

void EndLabelView::showAlignment()
{
    c_.OptLT1[size_t(c_.endLabels->alignment())]->setChecked(true);
    placeTitles();
}

void EndLabelView::placeTitles()
{
    const EndLabelAlignment alignment = c_.endLabels->alignment();
    // The tops are redone first for the labels' current heights. The lefts are then computed from
    // their widths in twips, and the sample labels move only sideways, keeping their y.
    CentreEndLabelTexts();
    const EndLabelLefts lefts = endLabelLefts(alignment, twipsOf(c_.lbl1[0]->width()), twipsOf(c_.lbl1[1]->width()),
                                              twipsOf(c_.lbl1[2]->width()));
    placeInStrip(c_.lbl1[0], lefts.upper, endLabelStripTop(twipsOf(c_.lbl1[0]->height())));
    placeInStrip(c_.lbl1[1], lefts.lower, endLabelStripTop(twipsOf(c_.lbl1[1]->height())));
    placeOnScale(c_.lbl1[2], lefts.measuring, endLabelMeasuringTop(twipsOf(c_.lbl1[2]->height())));
    for (VbLabel *sample : {c_.Label1, c_.Label2})
        sample->move(px(lefts.samples), sample->y());
}

void EndLabelView::showBackground()
{
    const bool opaque = c_.endLabels->opaque();
    (opaque ? c_.Opt2 : c_.opt1)->setChecked(true);
    CentreEndLabelTexts();
    for (int i : {0, 1, 2}) {
        VbLabel *title = c_.lbl1[size_t(i)];
        title->setTransparent(!opaque);
        title->setFrameShape(opaque ? QFrame::Box : QFrame::NoFrame);
        title->setBackColor(BgrColor(0xFFFFFF));
        // adjustSize runs after the frame change, so the Box frame's border is counted in the
        // label's size.
        title->adjustSize();
    }
}

void EndLabelView::CentreVisibleEndLabelTexts()
{
    for (int i : {0, 1}) {
        VbLabel *title = c_.lbl1[size_t(i)];
        // The label's left inside its strip is read back from its current place, so only its top
        // is recomputed. pic[5] holds lbl1[0] and pic[4] holds lbl1[1].
        const int inside = title->x() - c_.pic[i == 0 ? 5 : 4]->clientOrigin().x();
        placeInStrip(title, twipsOf(inside), endLabelStripTop(twipsOf(title->height())));
    }
}

void EndLabelView::CentreEndLabelTexts()
{
    CentreVisibleEndLabelTexts();
    VbLabel *measuring = c_.lbl1[2];
    // The measuring label keeps its x. Only its top is recomputed, in the scale frame's
    // coordinates, as in placeOnScale.
    measuring->move(measuring->x(), px(endLabelMeasuringTop(twipsOf(measuring->height())) - kEndLabelScaleTop));
}

void EndLabelView::showLimitArrow(bool shown)
{
    if (shown) {
        c_.Label6->show();
        Timer2.start();
        return;
    }
    // Hiding resets the colours and clears the caption, so a later show starts blank and the first
    // tick draws the glyph.
    c_.Label6->setBackColor(BgrColor(0));
    c_.Label6->setForeColor(BgrColor(0x0000FF));
    c_.Label6->setCaption(QString());
    c_.Label6->hide();
    Timer2.stop();
}

void EndLabelView::Timer2_Timer()
{
    // Each 300 ms tick swaps between the glyph in colour 0x0000FF and a blank with colour 0, so
    // one full blink takes 600 ms.
    const bool blank = c_.Label6->caption().isEmpty();
    c_.Label6->setForeColor(BgrColor(blank ? 0x0000FF : 0));
    c_.Label6->setCaption(blank ? QString(QChar(kLimitArrowGlyph)) : QString());
}

bool EndLabelView::isPanelOpen() const
{
    // No separate flag is kept: any height other than the open one counts as closed.
    return c_.cmdFake->height() == px(kPanelOpenHeight);
}

void EndLabelView::OpenLabelStylePanel()
{
    // While the picture-text panel holds the panel's place, the buttons do nothing, not even close
    // the style panel.
    if (isPictureTextOpen())
        return;
    if (isPanelOpen()) {
        CloseLabelStylePanel();
        return;
    }
    c_.cmdFake->resize(c_.cmdFake->width(), px(kPanelOpenHeight));
    for (VbLabel *sample : {c_.Label1, c_.Label2})
        sample->setAutoSize(true);
    c_.Picture2->resize(c_.Picture2->width(), px(4425));
    c_.Picture2->show();
    c_.Picture2->raise();
    // cmdOpdl[0] is raised after Picture2 so the open panel does not cover it.
    c_.cmdOpdl[0]->raise();
    for (QPushButton *button : c_.cmdOpdl)
        button->setText(QString(QChar(kPanelOpenGlyph)));
    // The selection is cleared first, so an empty family, or a family that matches no entry,
    // leaves no row chosen.
    c_.List1->setCurrentRow(-1);
    const QString family = c_.Label3->caption();
    if (family.isEmpty())
        return;
    for (int row = 0; row < c_.List1->count(); ++row) {
        // The first entry, in list order, whose start matches the family case-insensitively wins.
        // For example, "Arial" matches both "Arial" and "Arial Black", whichever comes first.
        if (c_.List1->item(row)->text().left(family.size()).compare(family, Qt::CaseInsensitive) == 0) {
            c_.List1->setCurrentRow(row);
            return;
        }
    }
}

void EndLabelView::CloseLabelStylePanel()
{
    orv::CloseLabelStylePanel(c_);
}

void CloseLabelStylePanel(DesignControls &c)
{
    // It returns unless the panel is open, so callers may run it at any time.
    if (c.cmdFake->height() != px(EndLabelView::kPanelOpenHeight))
        return;
    c.cmdFake->resize(c.cmdFake->width(), px(EndLabelView::kPanelClosedHeight));
    c.Picture2->hide();
    c.Picture2->resize(c.Picture2->width(), px(195));
    for (QPushButton *button : c.cmdOpdl)
        button->setText(QString(QChar(kPanelClosedGlyph)));
}

void EndLabelView::addHints(HintBar &hints)
{
    hints.setHint(c_.txt[0], QStringLiteral("  Type your CD Title here or what ever you want to name your Label.  "));
    hints.setHint(c_.List1,
                  QStringLiteral(" Display of all your Printer Fonts, Click or hold down the mouse to scroll, "
                                 "or use the arrow keys to scroll."));
    hints.setHint(c_.Check1, QStringLiteral(" Toggles the Current FontBold on or off"));
    hints.setHint(c_.Check2, QStringLiteral(" Toggles the Current FontItalic on or off"));
    for (int size : EndLabelFormat::kStandardSizes)
        hints.setHint(c_.OptFS[size_t(size)], QStringLiteral("%1Set the Current FontSize  -  %2 ")
                                                  .arg(size == 8 ? QStringLiteral(" ") : QStringLiteral("  "))
                                                  .arg(size));
    hints.setHint(c_.OptLT1[1], QStringLiteral(" Left Aligns the Current Label "));
    hints.setHint(c_.OptLT1[2], QStringLiteral(" Center Aligns the Current Label "));
    hints.setHint(c_.OptLT1[3], QStringLiteral(" Right Aligns the Current Label "));
    hints.setHint(c_.opt1, QStringLiteral(" Sets The Current Font Label To Transparent, This Setting Prints Results As "
                                          "Shown "));
    hints.setHint(c_.Opt2,
                  QStringLiteral(" Sets The Current Font Label To Opaque, This Setting Prints Results As Shown "));
    hints.setHint(c_.Label1, QStringLiteral(" Transparent Label, This Setting Prints Results As Shown "));
    hints.setHint(c_.Label2, QStringLiteral(" Opaque Label, This Setting Prints Results As Shown "));
    hints.setHint(c_.Label4, QStringLiteral("  Shows the current Font that will be used for the Label front.  "));
    hints.setHint(
        c_.Label6,
        QStringLiteral("  A Flashing arrow tells you that your text is at its limit For The Selected Font.  "));
    hints.setHint(c_.cmdOpdl[0], QStringLiteral(" Select this shortcut to your Font and Label attributtes"));
    hints.setHint(c_.cmdOpdl[1], QStringLiteral(" closes this shortcut"));
    // The panels get empty hints.
    for (QWidget *panel : {c_.Picture2, c_.Picture3, c_.Picture4})
        hints.setHint(panel, QString());
}

} // namespace orv
