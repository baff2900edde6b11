/*
 * Runs the picture-text tool: a label over the top or bottom picture shows typed text in the
 * chosen font, size, style and colour, can be dragged or nudged, and is then printed onto that
 * picture's canvas. The two labels, their four outlines and four grab stores are made at
 * construction. The panel with the text box, font list, scroll bars and move buttons is built only
 * on first opening, by ensurePanel. The panel's x decides the side: the left layout serves the top
 * picture, the right layout the bottom one, and a closed panel serves neither. Each Side keeps a
 * label, its picture, a place in twips and the indices of its outlines and grab stores, and every
 * change of font or position goes through showPlace or outline so the outlines follow.
 */
#include "designer/ui/PictureTextTool.h"

#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/ControlFactory.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelView.h"
#include "designer/ui/FontListLoading.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/SidePanelView.h"
#include "designer/ui/TextBoxDrops.h"
#include "designer/ui/ToolButtonLook.h"

#include "common/ui/HintBar.h"
#include "common/ui/WindowHelpers.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWhatsThis>

namespace orv {
namespace {

constexpr int kPictureTextPanelTop = 570;
constexpr int kPictureTextExtractorTop = 3000;
constexpr int kPictureTextExtractorSide = 345;
// Used as pixels for the outlines' parked geometry and, times 15, as twips for a parked label's
// place.
constexpr int kParkedLabel = -5000;

// The left edge of a control in the panel's right and left layouts, in twips.
struct PanelPlace {
    QWidget *control;
    int right;
    int left;
};

QPushButton *glyphButton(QWidget *parent, const QString &glyph, QRect twips)
{
    auto *button = new QPushButton(glyph, parent);
    // The rectangle is given in twips and placed through placeTwips.
    placeTwips(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

VbLabel *panelLabel(QWidget *parent, const char *name, const QString &caption, QPoint twips)
{
    VbLabel *text = label(parent, name, caption);
    // AutoSize is set before the move, so the label takes its caption's size at its twips
    // position.
    text->setAutoSize(true);
    moveTwips(text, twips.x(), twips.y());
    return text;
}

// A label that shows the text over a picture before it is set. It sizes
// itself to its text once the panel is built: measuring loads its type.
VbLabel *textLabel(PictureBox *picture, const char *name)
{
    VbLabel *text = label(picture, name);
    text->setTransparent(true);
    text->setFrameShape(QFrame::Box);
    text->setAlignment(Qt::AlignCenter);
    // Starts in 15.75-point Arial, transparent, boxed and hidden until cmdAddt shows it.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(15.75);
    text->setLabelFont(font);
    text->setCursor(Qt::SizeAllCursor);
    text->hide();
    return text;
}

VbShape *textOutline(PictureBox *picture, int index, bool dotted)
{
    auto *outline = new VbShape(picture);
    outline->setObjectName(QStringLiteral("shpScale_%1").arg(index));
    // Odd indices get the dotted border, so each side has one solid and one dotted outline; both
    // start parked.
    outline->setBorderColor(BgrColor(dotted ? 0x0000FF : 0x00FF00));
    if (dotted)
        outline->setBorderStyle(VbShape::Border::Dot);
    outline->setGeometry(kParkedLabel, kParkedLabel, 1, 1);
    return outline;
}

} // namespace

PictureTextTool::PictureTextTool(DesignControls &controls, const PaintingState &painting, EndLabelView &endLabels,
                                 Hooks hooks, QObject *parent)
    : QObject(parent), c_(controls), painting_(painting), endLabels_(endLabels), hooks_(std::move(hooks))
{
    // The labels and outlines must exist before top_ and bottom_ take their pointers.
    createTextLabels();
    // Each move button's timer repeats at kMoveRepeatMs while the button is held.
    for (QTimer &timer : tmrArrowwbtn)
        timer.setInterval(kMoveRepeatMs);
    // The top side uses outlines 0 and 1 on the top picture, the bottom side 2 and 3; the second
    // pair holds the lblXcordL indices for the grab point.
    top_ = {c_.lblRPic, c_.picTpictureB, {}, {0, 1}, {2, 3}};
    bottom_ = {c_.lblLPic, c_.picDPictureB, {}, {2, 3}, {0, 1}};
    // Both labels start parked with their outlines moved along.
    for (Side *side : {&top_, &bottom_})
        hideLabel(*side);
    // Connected last, since it installs the filter on both labels made above.
    connectControls();
}

// The labels over the pictures, their outlines and the stores of where a
// label was taken stand outside the panel, ready for the settings.
void PictureTextTool::createTextLabels()
{
    QWidget *client = c_.picTpictureB->parentWidget();
    // Four hidden stores in the pictures' container, 500 twips apart; labelMouse writes a grabbed
    // label's point into them as text.
    for (int i = 0; i < 4; ++i) {
        c_.lblXcordL[size_t(i)] = label(client, "lblXcordL", QStringLiteral("0"));
        placeTwips(c_.lblXcordL[size_t(i)], 60 + 500 * i, kHiddenTop, 450, 255);
        c_.lblXcordL[size_t(i)]->hide();
    }
    c_.lblRPic = textLabel(c_.picTpictureB, "lblRPic");
    c_.lblLPic = textLabel(c_.picDPictureB, "lblLPic");
    // Outlines 0 and 1 sit on the top picture, 2 and 3 on the bottom.
    for (int i = 0; i < 4; ++i)
        c_.shpScale[size_t(i)] = textOutline(i < 2 ? c_.picTpictureB : c_.picDPictureB, i, i % 2 == 1);
}

// The panel stands outside the window until it first opens, so the start
// does not build its forty controls nor load its sample's large type. Until
// then the scroll bars keep its settings, which it shows when it is built.
void PictureTextTool::ensurePanel()
{
    // A null Picture7 means the panel is not built yet; side() and addHints test the same.
    if (c_.Picture7)
        return;
    createPanel();
    // AutoSize is turned on only now, when measuring is wanted.
    for (VbLabel *text : {c_.lblRPic, c_.lblLPic})
        text->setAutoSize(true);
    connectPanel();
    // addHints may have run before the panel existed; the panel's own hints are added here in that
    // case.
    if (hints_)
        addPanelHints(*hints_);
}

void PictureTextTool::createPanel()
{
    QWidget *client = c_.picTpictureB->parentWidget();
    c_.Picture7 = new QWidget(client);
    c_.Picture7->setObjectName(QStringLiteral("Picture7"));
    c_.Picture7->setAutoFillBackground(true);
    // Built at the closed left, so side() reports Closed until a layout moves it.
    placeTwips(c_.Picture7, kPictureTextClosedLeft, kPictureTextPanelTop, 3945, 4095);
    QWidget *panel = c_.Picture7;
    // The panel's 8-point font is inherited by the controls created below unless they set their
    // own.
    QFont small = panel->font();
    small.setPointSizeF(8);
    panel->setFont(small);

    c_.lblNeeds[3] = panelLabel(panel, "lblNeeds_3", QStringLiteral("Insert Your Picture Text Here"), {30, 30});
    cmdArrow[0] = glyphButton(panel, QString(5, QChar(u'\u2190')), {2310, 15, 690, 240});
    cmdArrow[1] = glyphButton(panel, QString(5, QChar(u'\u2192')), {3015, 15, 690, 240});
    // The arrow captions shrink to 6 points; fitPanelCaptions may change them again on first
    // layout.
    for (QPushButton *arrow : cmdArrow) {
        QFont tiny = small;
        tiny.setPointSizeF(6);
        arrow->setFont(tiny);
    }
    Command1 = glyphButton(panel, QStringLiteral("?"), {3705, 15, 225, 240});
    Text2 = new QLineEdit(panel);
    Text2->setObjectName(QStringLiteral("Text2"));
    placeTwips(Text2, 30, 270, 3885, 315);
    takeNoFileDrops(Text2);
    c_.lblNeeds[4] = panelLabel(panel, "lblNeeds_4", QStringLiteral("Fontname"), {30, 630});
    c_.List2 = new QListWidget(panel);
    c_.List2->setObjectName(QStringLiteral("List2"));
    // Sorted, so the font list reads in order however FillPrinterFontList adds the names.
    c_.List2->setSortingEnabled(true);
    placeTwips(c_.List2, 30, 855, 3885, 1215);

    // The caption stands under the extractor button, which would otherwise
    // cover its first letters in our taller font.
    c_.lblNeeds[0] = panelLabel(panel, "lblNeeds_0", QStringLiteral("Movement"),
                                {0, kPictureTextExtractorTop + kPictureTextExtractorSide});
    c_.lblNeeds[1] = panelLabel(panel, "lblNeeds_1", QStringLiteral("Font Size"), {0, 2160});
    c_.lblNeeds[2] = panelLabel(panel, "lblNeeds_2", QStringLiteral("LabelColor"), {0, 3000});
    // Both captions start from the scroll bars, which kept the settings while the panel was
    // unbuilt.
    Label14 = panelLabel(panel, "Label14", QString::number(c_.VScroll1->value()), {0, 3450});
    Label12 = panelLabel(panel, "Label12", QString::number(c_.HScroll1->value()), {0, 2700});
    lblSampleF = label(panel, "lblSampleF", QStringLiteral(" S "));
    // The sample takes the size and colour chosen so far; its type and style
    // change only while the panel is open.
    QFont sample(QStringLiteral("Arial"));
    // The sample's size and colour come from HScroll1 and lblRPic, so it matches the labels as
    // they stand.
    sample.setPointSize(c_.HScroll1->value());
    lblSampleF->setLabelFont(sample);
    lblSampleF->setForeColor(c_.lblRPic->foreColor());
    lblSampleF->setAutoSize(true);
    moveTwips(lblSampleF, 0, 2760);
    // The scroll bars move into the panel; layouts and hiding then treat them as panel children.
    for (QScrollBar *bar : {c_.HScroll1, c_.VScroll1, c_.VScroll2[0], c_.VScroll2[1], c_.VScroll2[2]})
        bar->setParent(panel);
    c_.HScroll1->setPageStep(10);
    c_.VScroll1->setSingleStep(5);
    c_.VScroll1->setPageStep(10);
    placeTwips(c_.HScroll1, 0, 2400, 840, 255);
    placeTwips(c_.VScroll1, 0, 2160, 255, 1035);
    for (QScrollBar *bar : c_.VScroll2) {
        bar->setPageStep(100);
        placeTwips(bar, 0, 3240, 225, 800);
    }
    const QString boldOff = QStringLiteral("Bold  off");
    chk6[0] = new QCheckBox(boldOff, panel);
    chk6[1] = new QCheckBox(QStringLiteral("Italic  off"), panel);
    placeTwips(chk6[0], 0, 2160, 1005, 255);
    placeTwips(chk6[1], 0, 2430, 1005, 255);
    Command4 = glyphButton(panel, QStringLiteral("OK"), {0, 3480, 780, 285});
    Command2 = glyphButton(panel, QStringLiteral("Cancel"), {0, 3780, 780, 285});
    cmdAddt = glyphButton(panel, QStringLiteral("\u270D"), {0, 2160, 240, 375});
    // Glyph order follows TextMove: index 0 sets the text, then left, right, up and down; the hint
    // texts and keyOnMoveButton use the same order.
    const QString moveGlyphs[5] = {QStringLiteral("\u25CE"), QStringLiteral("\u25C0"), QStringLiteral("\u25B6"),
                                   QStringLiteral("\u25B2"), QStringLiteral("\u25BC")};
    const int moveTops[5] = {2550, 2550, 2550, 2160, 2940};
    for (int i = 0; i < 5; ++i)
        cmdPostxt[size_t(i)] = glyphButton(panel, moveGlyphs[i], {0, moveTops[i], 420, 375});
    auto *extractor = new QToolButton(panel);
    extractor->setObjectName(QStringLiteral("ImageBttun_28"));
    extractor->setAutoRaise(true);
    placeTwips(extractor, 0, kPictureTextExtractorTop, kPictureTextExtractorSide, kPictureTextExtractorSide);
    // Kept in ImageBttun[28] beside the other tools' buttons.
    c_.ImageBttun[28] = extractor;
    // Built after the palette gave the tools' buttons their icons: it shows
    // its tool's state as they do.
    setResourceIcon(extractor, toolButtonIcon(PaintTool::Extractor));
    // Hidden until a layout shows it.
    panel->hide();
}

void PictureTextTool::connectControls()
{
    // A size change reaches the sample and both labels; Label12 and the sample are null until the
    // panel is built, hence the tests.
    connect(c_.HScroll1, &QScrollBar::valueChanged, this, [this](int size) {
        setAllFonts([size](QFont &f) { f.setPointSize(size); });
        if (Label12)
            Label12->setCaption(QString::number(size));
        if (Side *side = currentSide())
            outline(*side);
    });
    // The colour is packed with red in the low byte, green shifted by 8 and blue by 16. Red 255,
    // green 0 and blue 128 give 0x8000FF.
    for (QScrollBar *bar : c_.VScroll2)
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            const BgrColor color(
                quint32(c_.VScroll2[0]->value() | c_.VScroll2[1]->value() << 8 | c_.VScroll2[2]->value() << 16));
            for (VbLabel *text : {lblSampleF, c_.lblRPic, c_.lblLPic})
                if (text)
                    text->setForeColor(color);
        });
    connect(c_.VScroll1, &QScrollBar::valueChanged, this, [this](int amount) {
        if (Label14)
            Label14->setCaption(QString::number(amount));
    });
    // Timer i repeats the move of button i; index 0 stamps once.
    for (int i = 0; i < 5; ++i)
        connect(&tmrArrowwbtn[size_t(i)], &QTimer::timeout, this, [this, i] { tmrArrowwbtn_Timer(i); });
    for (VbLabel *text : {c_.lblRPic, c_.lblLPic})
        text->installEventFilter(this);
}

void PictureTextTool::connectPanel()
{
    // The family goes to the sample first, then the family the font system actually chose
    // (fontInfo) goes to all, so both labels get the same fallback. Both sides are outlined again.
    connect(c_.List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        QFont font = lblSampleF->font();
        font.setFamily(item->text());
        lblSampleF->setLabelFont(font);
        const QString taken = lblSampleF->fontInfo().family();
        setAllFonts([&taken](QFont &f) { f.setFamily(taken); });
        OutlineTopText();
        OutlineBottomText();
    });
    // Box 0 sets bold and box 1 italic, on the sample and both labels, with the caption showing on
    // or off.
    for (int i = 0; i < 2; ++i)
        connect(chk6[size_t(i)], &QCheckBox::clicked, this, [this, i] {
            const bool on = chk6[size_t(i)]->isChecked();
            chk6[size_t(i)]->setText((i == 0 ? QStringLiteral("Bold  ") : QStringLiteral("Italic  ")) +
                                     (on ? QStringLiteral("on") : QStringLiteral("off")));
            setAllFonts([i, on](QFont &f) { i == 0 ? f.setBold(on) : f.setItalic(on); });
            if (Side *side = currentSide())
                outline(*side);
        });
    // Typing goes to the bottom label if it is visible, otherwise to the top one, and to one label
    // at most.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString &text) {
        for (Side *side : {&bottom_, &top_}) {
            if (side->label->isVisible()) {
                side->label->setCaption(text);
                outline(*side);
                return;
            }
        }
    });
    lblSampleF->installEventFilter(this);
    // Adding happens on release rather than click.
    connect(cmdAddt, &QPushButton::released, this, &PictureTextTool::cmdAddt_MouseUp);
    // Press starts the repeat timer and release stops it; click moves once, and the filter catches
    // keys on the button.
    for (int i = 0; i < 5; ++i) {
        QPushButton *button = cmdPostxt[size_t(i)];
        connect(button, &QPushButton::pressed, this, [this, i] { cmdPostxt_MouseDown(i); });
        connect(button, &QPushButton::released, this, [this, i] { cmdPostxt_MouseUp(i); });
        connect(button, &QPushButton::clicked, this, [this, i] { cmdPostxt_Click(i); });
        button->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i)
        connect(cmdArrow[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdArrow_Click(i); });
    connect(Command4, &QPushButton::clicked, this, &PictureTextTool::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &PictureTextTool::Command2_Click);
    // The text box takes the focus, then What's This mode waits for the next click.
    connect(Command1, &QPushButton::clicked, this, [this] {
        Text2->setFocus();
        QWhatsThis::enterWhatsThisMode();
    });
    // The extractor acts only through the optional hook.
    connect(c_.ImageBttun[28], &QToolButton::clicked, this, [this] {
        if (hooks_.extractorClicked)
            hooks_.extractorClicked();
    });
}

PictureTextSide PictureTextTool::side() const
{
    if (!c_.Picture7)
        return PictureTextSide::Closed;
    // The panel's x in pixels times 15 gives twips for pictureTextSideOf: x 100 becomes 1500.
    return pictureTextSideOf(int(std::lround(c_.Picture7->x() * 15.0)));
}

PictureTextTool::Side *PictureTextTool::currentSide()
{
    switch (side()) {
    case PictureTextSide::Left:
        return &top_;
    case PictureTextSide::Right:
        return &bottom_;
    case PictureTextSide::Closed:
        break;
    }
    return nullptr;
}

PictureTextTool::Side &PictureTextTool::sideOf(VbLabel *label)
{
    // Any label other than lblRPic counts as the bottom side.
    return label == c_.lblRPic ? top_ : bottom_;
}

void PictureTextTool::setAllFonts(const std::function<void(QFont &)> &change, bool labels)
{
    QList<VbLabel *> targets;
    if (lblSampleF)
        targets << lblSampleF;
    if (labels)
        targets << c_.lblRPic << c_.lblLPic;
    for (VbLabel *text : targets) {
        QFont font = text->font();
        change(font);
        text->setLabelFont(font);
    }
    // Auto-sized labels change size with the font, so each side's pixel size is read again after
    // the change.
    for (Side *side : {&top_, &bottom_})
        side->place.pixels = side->label->size();
}

void PictureTextTool::showPlace(Side &side)
{
    side.place.pixels = side.label->size();
    // The label moves to its place plus the picture's client origin, since the label lies in the
    // picture's coordinates and the outlines do not.
    side.label->move(side.place.pixel() + side.picture->clientOrigin());
    outline(side);
}

void PictureTextTool::outline(Side &side)
{
    side.place.pixels = side.label->size();
    // Both outlines of the side take the place's outline in container coordinates and are raised
    // above the picture.
    const QRect around = side.place.outline().translated(side.picture->clientOrigin());
    for (int index : side.outlines) {
        c_.shpScale[size_t(index)]->setGeometry(around);
        c_.shpScale[size_t(index)]->raise();
    }
}

void PictureTextTool::OutlineTopText()
{
    outline(top_);
}
void PictureTextTool::OutlineBottomText()
{
    outline(bottom_);
}

void PictureTextTool::hideLabel(Side &side)
{
    side.label->hide();
    // A parked place of kParkedLabel * 15 twips puts label and outlines beside the picture;
    // showPlace moves the outlines too.
    side.place.twips = QPoint(kParkedLabel * 15, kParkedLabel * 15);
    showPlace(side);
}

void PictureTextTool::stamp(Side &side)
{
    // A hidden label prints nothing and changes nothing.
    if (!side.label->isVisible())
        return;
    Canvas &canvas = side.picture->canvas();
    canvas.setForeColor(side.label->foreColor());
    const QPoint at = side.place.stampAt();
    canvas.setCurrentX(at.x());
    canvas.setCurrentY(at.y());
    canvas.setFont(side.label->font());
    // Transparent print leaves the picture's pixels between the letters untouched.
    canvas.setFontTransparent(true);
    canvas.print(side.label->caption());
    // The label parks right after printing and the design is marked changed.
    hideLabel(side);
    c_.DirtyFlag = true;
}

void PictureTextTool::pushUndoAndStamp(Side &side)
{
    // The undo stack follows the side's identity: top_ uses the top stack.
    undoStore().push(&side == &top_ ? UndoStack::Top : UndoStack::Bottom, side.picture->image());
    stamp(side);
}

void PictureTextTool::OpenPictureTextTool()
{
    ensurePanel();
    // The font list is filled only when empty; Command4 and Command2 clear it, so each opening
    // refills it.
    if (c_.List2->count() == 0)
        FillPrinterFontList(c_.List2, -1);
    endLabels_.CloseLabelStylePanel();
    // HoverPanel -1 (the top picture) opens the left layout and 0 the right; any other value
    // leaves the panel where it is.
    if (painting_.HoverPanel == -1)
        PlaceTextToolLeft();
    else if (painting_.HoverPanel == 0)
        PlaceTextToolRight();
}

void PictureTextTool::HideTextToolControls()
{
    // The text box, font list and their two captions stay visible while the rest is hidden and
    // moved.
    for (QWidget *control : c_.Picture7->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != c_.List2 && control != Text2 && control != c_.lblNeeds[3] && control != c_.lblNeeds[4])
            control->hide();
}

void PictureTextTool::ShowTextToolControls()
{
    for (QWidget *control : c_.Picture7->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->show();
}

void PictureTextTool::PlaceTextToolRight()
{
    applyLayout(true);
}
void PictureTextTool::PlaceTextToolLeft()
{
    applyLayout(false);
}

// Each size tried loads the glyphs' fonts at that size, fallback fonts for
// the arrows too: milliseconds the start does not spend on a panel that
// stands outside the window until it is opened.
void PictureTextTool::fitPanelCaptions()
{
    // Runs once, on the first layout, as the comment above explains.
    if (panelCaptionsFitted_)
        return;
    panelCaptionsFitted_ = true;
    for (QPushButton *button : {cmdArrow[0], cmdArrow[1], cmdAddt})
        FitCaptionFont(button);
}

void PictureTextTool::applyLayout(bool right)
{
    fitPanelCaptions();
    HideTextToolControls();
    // Each entry gives a control's left edge, in twips, for the right and the left layout; the
    // control's y is kept.
    const PanelPlace places[] = {
        {c_.lblNeeds[0], 135, 3035}, {c_.lblNeeds[1], 3180, 105}, {c_.lblNeeds[2], 3150, 15},
        {Label14, 915, 2630},        {Label12, 3570, 495},        {c_.VScroll1, 1305, 2355},
        {c_.HScroll1, 3090, 15},     {c_.VScroll2[0], 3165, 30},  {c_.VScroll2[1], 3405, 270},
        {c_.VScroll2[2], 3645, 510}, {chk6[0], 2160, 870},        {chk6[1], 2160, 870},
        {Command4, 1290, 1815},      {Command2, 1290, 1815},      {cmdAddt, 30, 3240},
        {cmdPostxt[0], 705, 2790},   {cmdPostxt[1], 270, 2355},   {cmdPostxt[2], 1140, 3225},
        {cmdPostxt[3], 705, 2790},   {cmdPostxt[4], 705, 2790},   {c_.ImageBttun[28], 30, 3405},
    };
    for (const PanelPlace &place : places)
        place.control->move(px(right ? place.right : place.left), place.control->y());
    // The sample stands against the movement side: left-aligned on the right, right-aligned on the left.
    const int sampleLeft = right ? 1575 : 2340 - lblSampleF->width() * 15;
    lblSampleF->move(px(sampleLeft), lblSampleF->y());
    cmdAddt->setToolTip(right ? QStringLiteral("Add the text to the bottom picture")
                              : QStringLiteral("Add the text to the top picture"));
    moveTwips(c_.Picture7, right ? kPictureTextRightLeft : kPictureTextLeftLeft, kPictureTextPanelTop);
    ShowTextToolControls();
    c_.Picture7->show();
    c_.Picture7->raise();
    // Only the arrow that leads to the other side is enabled: in the right layout the left arrow,
    // in the left layout the right arrow.
    cmdArrow[0]->setEnabled(right);
    cmdArrow[1]->setEnabled(!right);
    // The frame around the extractor button is drawn through the optional hook after the button
    // moved.
    if (hooks_.drawExtractorFrame)
        hooks_.drawExtractorFrame();
}

void PictureTextTool::cmdAddt_MouseUp()
{
    Side *side = currentSide();
    if (!side)
        return;
    // A label already shown keeps its place and text; a hidden one is centred on the picture. A
    // 400x300 picture and a 100x40 label give (150,130) pixels, stored as (2250,1950) twips.
    if (side->label->isHidden()) {
        const QSize picture = side->picture->canvas().picture().size();
        const QSize before = side->label->size();
        side->place.twips =
            QPoint((picture.width() / 2 - before.width() / 2) * 15, (picture.height() / 2 - before.height() / 2) * 15);
        side->label->setCaption(Text2->text());
        showPlace(*side);
        side->label->show();
        side->label->raise();
    }
    // The focus returns to the picture even when no label was added.
    side->picture->setFocus();
}

void PictureTextTool::cmdPostxt_Click(int index)
{
    Side *side = currentSide();
    if (!side || side->label->isHidden())
        return;
    // TextMove::Set stamps the label instead of moving it.
    if (index == int(TextMove::Set)) {
        pushUndoAndStamp(*side);
        return;
    }
    outline(*side);
    // The move takes VScroll1's amount, is bounded by the picture's size, and runs with its last
    // argument false.
    side->place.move(TextMove(index), c_.VScroll1->value(), side->picture->canvas().picture().size(), false);
    showPlace(*side);
}

void PictureTextTool::cmdPostxt_MouseDown(int index)
{
    tmrArrowwbtn[size_t(index)].start();
}

void PictureTextTool::cmdPostxt_MouseUp(int index)
{
    tmrArrowwbtn[size_t(index)].stop();
    // On release the current side's outlines are placed again.
    if (Side *side = currentSide())
        outline(*side);
}

void PictureTextTool::tmrArrowwbtn_Timer(int index)
{
    Side *side = currentSide();
    if (!side)
        return;
    outline(*side);
    // The held Set button stops its timer on the first tick, so a held Set stamps once.
    if (index == int(TextMove::Set)) {
        tmrArrowwbtn[0].stop();
        if (side->label->isVisible())
            pushUndoAndStamp(*side);
        return;
    }
    if (side->label->isVisible()) {
        // Timed moves pass true as the last argument, where a click or a key passes false.
        side->place.move(TextMove(index), c_.VScroll1->value(), side->picture->canvas().picture().size(), true);
        showPlace(*side);
    }
}

bool PictureTextTool::keyOnMoveButton(int index, int key, Qt::KeyboardModifiers modifiers)
{
    Side *side = currentSide();
    if (!side)
        return false;
    // Enter on the Set button stamps a visible label, and the key is consumed.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && index == 0 && side->label->isVisible()) {
        pushUndoAndStamp(*side);
        return true;
    }
    // Only Ctrl alone with an arrow moves the text; any other mix is left to the button.
    if (modifiers != Qt::ControlModifier || side->label->isHidden())
        return false;
    int direction = 0;
    switch (key) {
    case Qt::Key_Left:
        direction = 1;
        break;
    case Qt::Key_Right:
        direction = 2;
        break;
    case Qt::Key_Up:
        direction = 3;
        break;
    case Qt::Key_Down:
        direction = 4;
        break;
    default:
        return false;
    }
    // The first press takes the focus to the button of that direction; from there the label moves.
    if (index != direction) {
        cmdPostxt[size_t(direction)]->setFocus();
        return true;
    }
    outline(*side);
    side->place.move(TextMove(direction), c_.VScroll1->value(), side->picture->canvas().picture().size(), false);
    showPlace(*side);
    return true;
}

void PictureTextTool::close()
{
    c_.Picture7->hide();
    // Moved to the closed left so side() reports Closed; Frame1's y in pixels is turned into twips
    // for moveTwips.
    moveTwips(c_.Picture7, kPictureTextClosedLeft, kPictureTextPanelTop);
    if (iconDropperShown(c_))
        moveTwips(c_.Frame1, -6000, c_.Frame1->y() * 15);
}

void PictureTextTool::Command4_Click()
{
    c_.List2->clear();
    // Only the current side's label is stamped; a label on the other side stays where it is.
    if (Side *side = currentSide())
        pushUndoAndStamp(*side);
    close();
}

void PictureTextTool::Command2_Click()
{
    c_.List2->clear();
    // Cancel parks both labels without printing them.
    for (Side *side : {&top_, &bottom_})
        hideLabel(*side);
    close();
}

void PictureTextTool::cmdArrow_Click(int index)
{
    // The text shown on the side left behind is set first, undoable as every setting is.
    if (Side *side = currentSide(); side && side->label->isVisible())
        pushUndoAndStamp(*side);
    applyLayout(index == 1);
}

void PictureTextTool::takePickedColor(BgrColor color)
{
    // Each scroll bar's valueChanged recomputes the colour, so the labels change in three steps
    // here.
    const QColor rgb = color.toQColor();
    c_.VScroll2[0]->setValue(rgb.red());
    c_.VScroll2[1]->setValue(rgb.green());
    c_.VScroll2[2]->setValue(rgb.blue());
}

bool PictureTextTool::labelMouse(Side &side, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    // A press or a buttonless move stores the pointer's point in label pixels in the side's grab
    // stores; the press is consumed, the hover is not.
    if (event->type() == QEvent::MouseButtonPress || (event->type() == QEvent::MouseMove && !mouse->buttons())) {
        c_.lblXcordL[size_t(side.grabStores[0])]->setCaption(QString::number(at.x()));
        c_.lblXcordL[size_t(side.grabStores[1])]->setCaption(QString::number(at.y()));
        return event->type() == QEvent::MouseButtonPress;
    }
    if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
        // The label follows the pointer, held at the point where it was taken.
        const QPoint grab(c_.lblXcordL[size_t(side.grabStores[0])]->caption().toInt(),
                          c_.lblXcordL[size_t(side.grabStores[1])]->caption().toInt());
        // The point is mapped to the picture, the stored grab is subtracted and the result turned
        // into twips. Grab (10,5) with the pointer at (120,80) gives (110,75) pixels, or
        // (1650,1125) twips.
        const QPoint inPicture = side.label->mapToParent(at) - side.picture->clientOrigin();
        side.place.twips = (inPicture - grab) * 15;
        showPlace(side);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // Releasing gives the focus back to the picture.
        side.picture->setFocus();
        return true;
    }
    return false;
}

bool PictureTextTool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == c_.lblRPic || watched == c_.lblLPic) {
        const QEvent::Type type = event->type();
        // Other label events pass on unconsumed.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
            return labelMouse(sideOf(static_cast<VbLabel *>(watched)), event);
        return false;
    }
    if (watched == lblSampleF && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        const BgrColor back = lblSampleF->backColor();
        // A right press swaps black and white only; any other back colour stays, but the press is
        // still consumed.
        if (back == BgrColor(0xFFFFFF) || back == BgrColor(0))
            lblSampleF->setBackColor(BgrColor(back == BgrColor(0) ? 0xFFFFFF : 0));
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Key presses on the five move buttons go to keyOnMoveButton, whose result decides whether
        // Qt sees them.
        for (int i = 0; i < 5; ++i)
            if (watched == cmdPostxt[size_t(i)]) {
                const auto *key = static_cast<QKeyEvent *>(event);
                return keyOnMoveButton(i, key->key(), key->modifiers());
            }
    }
    return QObject::eventFilter(watched, event);
}

void PictureTextTool::addHints(HintBar &hints)
{
    // Kept so ensurePanel can add the panel's hints once it builds the panel.
    hints_ = &hints;
    hints.setHint(c_.VScroll1, QStringLiteral("  Ajust the Picture Text Movement amount from 5 ticks to 100 ticks. "));
    hints.setHint(c_.HScroll1, QStringLiteral("  Ajust the Picture Text Font size from 6 points to 80 points. "));
    const char *colours[3] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i)
        hints.setHint(c_.VScroll2[size_t(i)],
                      QStringLiteral("  Ajust the Picture Text %1 RGB Color. ").arg(QLatin1String(colours[i])));
    // Only the scroll bars exist before the panel; its other controls get hints here or later in
    // ensurePanel.
    if (c_.Picture7)
        addPanelHints(hints);
}

void PictureTextTool::addPanelHints(HintBar &hints)
{
    // Hint texts for the panel and each of its controls.
    hints.setHint(c_.Picture7, QStringLiteral("   "));
    hints.setHint(Text2, QStringLiteral("  Type Your Picture text here. "));
    hints.setHint(c_.List2,
                  QStringLiteral("  Shows your available True Type Fonts only True Type Fonts are Scalable.   "
                                 "Select your Picture Text Font here."));
    hints.setHint(lblSampleF,
                  QStringLiteral("  Shows a sample Text on white background to toggle between the background "
                                 "Color black and white;  Right Click.. "));
    hints.setHint(Label14, QStringLiteral("  The current Picture Text Movement amount. "));
    hints.setHint(Label12, QStringLiteral("  The current Picture Text Font Size. "));
    hints.setHint(chk6[0], QStringLiteral("  Turns the Picture Text Font Bold on or off. "));
    hints.setHint(chk6[1], QStringLiteral("  Turns the Picture Text Font Italic on or off. "));
    hints.setHint(cmdAddt, QStringLiteral("  Click here to add text to a Picture"));
    for (QPushButton *arrow : cmdArrow)
        hints.setHint(arrow,
                      QStringLiteral("   Caution !!!!!!!!!  If you have a Picture Text Box Present when switching "
                                     "sides Your text will be Set to the picture. "));
    hints.setHint(Command2,
                  QStringLiteral("Click here to Remove this Picture Text Box Tool;    And If you have a Picture "
                                 "Text Box Present it will Not be Set."));
    hints.setHint(Command4, QStringLiteral("Click here to Remove this Picture Text Box Tool; Caution !!!!!!!!!  If you "
                                           "have a Picture text box present it will be Set."));
    const char *moves[5] = {
        "  Click here to Set the text to your Picture. ", "  Click here to Move your Picture Text Left. ",
        "  Click here to Move your Picture Text Right. ", "  Click here to Move your Picture Text Up. ",
        "  Click here to Move your Picture Text Down. "};
    for (int i = 0; i < 5; ++i)
        hints.setHint(cmdPostxt[size_t(i)], QLatin1String(moves[i]));
}

} // namespace orv
