/*
 * Runs the gradient dialog for the designer's title strip. A GradientWindowState built from the
 * gradient settings, the window memory and the strip size holds the mode, pattern, colour bars,
 * directions and sample style. Each control's handler changes that state, then showState copies
 * all of it back onto the controls and both preview strips. showing_ is set during that copy so
 * the scroll bars and style controls don't write the values back into the state. The favourites
 * list is read in Form_Load, edited through the combo box, spin box and Add button, and written
 * back in closeEvent. "Set it" copies the strip, text colour and style to the designer's controls.
 */
#include "paint/ui/frmGradfrm.h"

#include "common/CommonSettingsKeys.h"
#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/ui/HelpKey.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "paint/GradientBands.h"
#include "paint/GradientFavourites.h"
#include "paint/GradientSettings.h"
#include "paint/GradientWindowState.h"
#include "paint/PaintSettingsKeys.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/ImageSurface.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>

#include <algorithm>

namespace orv {
namespace {

// Passed to the state as the strip size, and used by PlaceSampleText as the area the sample text
// is aligned in.
const QSize kGradientStripSize(263, 22);
const QString kGradientTitle = QStringLiteral("Orvanta");
// Caption colours of lblGrd: the first when no favourite is selected, the second while one is.
constexpr BgrColor kEndOfListColour{192};
constexpr BgrColor kScrollListColour{0};

// Joined with CRLF into the single prompt of the "Add to List" input box.
const QStringList kFavouritePromptLines = {
    QStringLiteral("Type a name to save these settings under "),
    QStringLiteral(" so you can come back to your favorates later. "),
    QStringLiteral("  "),
    QStringLiteral(" ? Remember you can Delete a setting by "),
    QStringLiteral("    selecting the one you want deleted "),
    QStringLiteral("    and hitting either the  D  or  Delete key."),
    QString(),
    QStringLiteral("  "),
    QStringLiteral("  Please restrict your name to 30 Chrs. "),
};

// Builds one option of a group; the id is what the group's idClicked passes to the handler, so it
// must match the index the state expects.
QRadioButton *gradientOption(QWidget *parent, QButtonGroup *group, int id, const QString &caption, QRect twips)
{
    auto *option = new QRadioButton(caption, parent);
    placeTwips(option, twips.x(), twips.y(), twips.width(), twips.height());
    group->addButton(option, id);
    return option;
}

// The shortcut pictures show the ramp they choose.
QPixmap gradientShortcutPicture(int index)
{
    // The raw pointer is taken before the move, because surface is empty once the canvas has been
    // given it.
    auto surface = std::make_unique<ImageSurface>(QSize(18, 18));
    const ImageSurface *image = surface.get();
    Canvas canvas(std::move(surface));
    // Picks a painter by index, so only 0 to 3 are valid; createSampleControls asks for exactly
    // those four.
    void (*painters[])(Canvas &, int, int, int, int) = {PaintHorizontalGradient, GradpaintPrtHB, PaintVerticalGradient,
                                                        GradpaintPrtVB};
    painters[index](canvas, 0, 0, 0, 0);
    return QPixmap::fromImage(image->image());
}

QString favouritesPath()
{
    return platform::programFolder().path(QLatin1String(kGradientFavouritesFile));
}

} // namespace

// The undo end label is pushed from the designer's pic[4] before the dialog opens, ahead of any
// change "Set it" may make to that picture.
void frmGradfrm::showGradientWindow(DesignControls &design, QWidget *owner)
{
    undoStore().PushUndoEndLabel(design.pic[4]->image());
    Forms::instance().showModal(new frmGradfrm(design, owner));
}

frmGradfrm::frmGradfrm(DesignControls &design, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      design_(design),
      state_(std::make_unique<GradientWindowState>(gradientSettings(), gradientWindowMemory(), kGradientStripSize))
{
    setObjectName(QStringLiteral("frmGradfrm"));
    HelpKey::install(this, HelpTopic::Gradients);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gradient"));
    // The size is given in twips and converted by px, like every placeTwips call below.
    setFixedSize(px(6555), px(3195));
    // The window's layout is tight: its controls take the small dialog font.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // Form_Load fills the controls, so they must exist first.
    createControls();
    Form_Load();
}

frmGradfrm::~frmGradfrm() = default;

void frmGradfrm::createControls()
{
    // pic[5] is the upper strip and pic[4] the lower. lbltxxt[0] sits on pic[4] and lbltxxt[1] on
    // pic[5].
    for (int i : {5, 4}) {
        pic[size_t(i)] = new PictureBox(this);
        pic[size_t(i)]->setBorder(true);
        placeTwips(pic[size_t(i)], 60, i == 5 ? 60 : 480, 3975, 360);
        auto *sample = new VbLabel(pic[size_t(i)]);
        sample->setAutoSize(true);
        lbltxxt[size_t(i == 4 ? 0 : 1)] = sample;
    }

    auto *modes = new QButtonGroup(this);
    const char *modeCaptions[] = {"Paint Horizontal", "Paint Vertical", "Chg. Text Color", ""};
    for (int i = 0; i < 4; ++i)
        opt1[size_t(i)] =
            gradientOption(this, modes, i, QString::fromLatin1(modeCaptions[i]), {15 + 1515 * i, 900, 1515, 255});
    // The hidden fourth option has an empty caption. showState checks it when the mode is
    // negative, so no visible mode looks chosen.
    opt1[3]->hide();
    opt1[3]->setChecked(true);
    connect(modes, &QButtonGroup::idClicked, this, [this](int mode) {
        state_->selectMode(mode);
        showState();
    });

    createPatternOptions();
    createSampleControls();
    createFavouriteControls();

    Command3 = new QPushButton(QStringLiteral("  Set it  "), this);
    Command5 = new QPushButton(QStringLiteral("Restore"), this);
    Command1 = new QPushButton(QStringLiteral("Exit"), this);
    placeTwips(Command3, 4620, 2250, 1875, 285);
    placeTwips(Command5, 4620, 2550, 1875, 285);
    placeTwips(Command1, 4620, 2850, 1875, 285);
    connect(Command3, &QPushButton::clicked, this, &frmGradfrm::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &frmGradfrm::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void frmGradfrm::createPatternOptions()
{
    fraPatterns = new QGroupBox(this);
    placeTwips(fraPatterns, 60, 1170, 4500, 855);
    // The legend heads the colour columns at the frame's right. Blanks in
    // front of it would run it past the frame's edge, so the frame aligns it.
    fraPatterns->setAlignment(Qt::AlignRight);
    auto *patterns = new QButtonGroup(this);
    for (int i = 0; i < kGradientPatternCount; ++i)
        optCG[size_t(i)] =
            gradientOption(fraPatterns, patterns, i, QString(), {45 + 1485 * (i % 3), 195 + 210 * (i / 3), 1470, 210});
    // Id -1 is the hidden "no pattern" option, checked whenever the state's pattern is negative.
    optCGd = gradientOption(fraPatterns, patterns, -1, QString(), {0, 0, 15, 15});
    optCGd->hide();
    optCGd->setChecked(true);
    // A click both selects and releases the pattern before the controls are refreshed.
    connect(patterns, &QButtonGroup::idClicked, this, [this](int pattern) {
        state_->selectPattern(pattern);
        state_->releasePattern(pattern);
        showState();
    });

    for (int i = 0; i < 3; ++i) {
        auto *bar = new QScrollBar(Qt::Horizontal, this);
        placeTwips(bar, 60, 2040 + 210 * i, 2700, 195);
        bar->setRange(0, 255);
        bar->setPageStep(40);
        bar->setValue(255);
        bar->setEnabled(false);
        connect(bar, &QScrollBar::valueChanged, this, [this, i](int value) {
            // showState calls setValue on these bars, and that emits valueChanged; this guard
            // keeps those echoes out of the state.
            if (showing_)
                return;
            state_->setBar(i, value);
            showState();
        });
        (i == 0 ? HScroll1 : i == 1 ? HScroll2 : HScroll3) = bar;
    }
    const BgrColor backs[] = {BgrColor(0x0000FF), BgrColor(0x00FF00), BgrColor(0xFF0000)};
    for (int i = 1; i <= 3; ++i) {
        lblNut[size_t(i)] = new VbLabel(this);
        lblNut[size_t(i)]->setBackColor(backs[i - 1]);
        lblNut[size_t(i)]->setAlignment(Qt::AlignCenter);
        placeTwips(lblNut[size_t(i)], 2820, 2040 + 210 * (i - 1), 450, 195);
    }
    // A legend row under the three value labels, whose caption Form_Load sets.
    lblNut[0] = new VbLabel(this);
    lblNut[0]->setTransparent(true);
    placeTwips(lblNut[0], 60, 2670, 3200, 210);
}

void frmGradfrm::createSampleControls()
{
    HScroll4 = new QScrollBar(Qt::Horizontal, this);
    placeTwips(HScroll4, 60, 2910, 1200, 210);
    // The alignment slider runs 1 to 3: left, centre, or right in PlaceSampleText.
    HScroll4->setRange(1, 3);
    connect(HScroll4, &QScrollBar::valueChanged, this, [this](int) { styleChanged(); });

    auto *backgrounds = new QButtonGroup(this);
    opt1FI[0] = gradientOption(this, backgrounds, 0, QStringLiteral("Opaque"), {4620, 1170, 1200, 240});
    opt1FI[1] = gradientOption(this, backgrounds, 1, QStringLiteral("Transparent"), {4620, 1410, 1400, 240});
    connect(backgrounds, &QButtonGroup::idClicked, this, [this](int) { styleChanged(); });
    for (int i = 0; i < 2; ++i) {
        chk1BI[size_t(i)] = new QCheckBox(i == 0 ? QStringLiteral("Bold") : QStringLiteral("Italic"), this);
        placeTwips(chk1BI[size_t(i)], 4620, 1680 + 240 * i, 1200, 240);
        connect(chk1BI[size_t(i)], &QCheckBox::clicked, this, [this] { styleChanged(); });
    }

    auto *horizontal = new QButtonGroup(this);
    auto *vertical = new QButtonGroup(this);
    optStylesH[0] = gradientOption(this, horizontal, 0, QStringLiteral("Horiz L to R"), {3330, 2040, 1260, 210});
    optStylesH[1] = gradientOption(this, horizontal, 1, QStringLiteral("Horiz R to L"), {3330, 2250, 1260, 210});
    optStylesV[0] = gradientOption(this, vertical, 0, QStringLiteral("Vert  T to B"), {3330, 2460, 1260, 210});
    optStylesV[1] = gradientOption(this, vertical, 1, QStringLiteral("Vert  B to T"), {3330, 2670, 1260, 210});
    optStylesH[0]->setChecked(true);
    optStylesV[0]->setChecked(true);
    connect(horizontal, &QButtonGroup::idClicked, this, [this](int direction) {
        state_->selectHDirection(direction);
        showState();
    });
    connect(vertical, &QButtonGroup::idClicked, this, [this](int direction) {
        state_->selectVDirection(direction);
        showState();
    });
    for (int i = 0; i < 4; ++i) {
        imgStyles[size_t(i)] = new PlainLabel(this);
        imgStyles[size_t(i)]->setPixmap(gradientShortcutPicture(i));
        placeTwips(imgStyles[size_t(i)], 1560 + 360 * i, 2880, 270, 270);
        // Clicks on these pictures are caught in eventFilter, which passes the picture's index to
        // chooseShortcut.
        imgStyles[size_t(i)]->installEventFilter(this);
    }
}

void frmGradfrm::createFavouriteControls()
{
    Combo1 = new QComboBox(this);
    placeTwips(Combo1, 4620, 60, 1875, 315);
    // Filtered so D or Delete can remove the selected favourite.
    Combo1->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    updScrollList = new QSpinBox(this);
    placeTwips(updScrollList, 4620, 420, 600, 285);
    // Spin value 0 means no favourite and value k selects combo item k-1; the maximum follows the
    // item count.
    updScrollList->setRange(0, 0);
    connect(updScrollList, &QSpinBox::valueChanged, this, [this](int) { updScrollList_Change(); });
    lblGrd = new VbLabel(this);
    lblGrd->setTransparent(true);
    lblGrd->setCaption(QStringLiteral("End of List"));
    placeTwips(lblGrd, 5280, 450, 1200, 240);
    Command2 = new QPushButton(QStringLiteral("  Add to       List"), this);
    placeTwips(Command2, 4620, 750, 1875, 360);
    connect(Command2, &QPushButton::clicked, this, &frmGradfrm::Command2_Click);
}

void frmGradfrm::Form_Load()
{
    SetAppStartCursor();
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());

    const VbLabel *title = design_.lbl1[0];
    for (VbLabel *sample : lbltxxt) {
        // Both samples copy the designer's title and font, or read "Sample Text" when the title is
        // empty.
        sample->setCaption(title->caption().isEmpty() ? QStringLiteral("Sample Text") : title->caption());
        sample->setLabelFont(title->font());
    }
    GradientSampleStyle style;
    // Background 0 means opaque and is taken from Opt2; Command3_Click maps it back the same way.
    style.background = design_.Opt2->isChecked() ? 0 : 1;
    style.bold = design_.Check1->isChecked();
    style.italic = design_.Check2->isChecked();
    // Alignment comes from the last of OptLT1[1..3] that is checked; if none is, the default style
    // keeps its own.
    for (int i = 1; i <= 3; ++i)
        if (design_.OptLT1[size_t(i)]->isChecked())
            style.alignment = i;
    state_->load(title->foreColor(), style);

    for (int i = 0; i < kGradientPatternCount; ++i)
        optCG[size_t(i)]->setText(QString::fromUtf8(gradientPatterns()[size_t(i)].caption));
    lblNut[0]->setCaption(QString::fromUtf8("    \u00a7 = R,G,B %  \u00a4 = Fixed"));
    fraPatterns->setTitle(QStringLiteral("# - R  -  G  -  B"));

    FavouritesFileError error{};
    // On success, the read state is kept so closeEvent can write the list back, and no item starts
    // selected.
    if (const auto read = LoadGradientFavourites(favouritesPath(), &error)) {
        Combo1->addItems(read->items);
        favouritesRead_ = *read;
        Combo1->setCurrentIndex(-1);
    } else {
        // A file that is there and could not be read is kept from the rewrite.
        if (FileExists(favouritesPath()))
            favouritesRead_.state = ListFileRead::State::Unreadable;
        platform::dialogs().msgBox(QStringLiteral("There was an error Loading please report this error") +
                                       QStringLiteral("ERROR#  ") + QString::number(error.number),
                                   vbOKOnly, kGradientTitle);
    }
    // The spin maximum is set after the list is filled, so it covers every loaded item.
    showState();
    updScrollList->setMaximum(Combo1->count());
    RestoreCursor();
}

void frmGradfrm::showState()
{
    // Raised for the whole copy below; opt1FI, chk1BI and HScroll4 handlers also return while it
    // is set.
    showing_ = true;
    const GradientWindowState &s = *state_;
    opt1[size_t(s.mode() < 0 ? 3 : s.mode())]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        opt1[size_t(i)]->setText(s.modeCaption(i));
    (s.pattern() < 0 ? optCGd : optCG[size_t(s.pattern())])->setChecked(true);
    const auto bars = colourBars();
    for (int i = 0; i < 3; ++i) {
        bars[size_t(i)]->setValue(s.bar(i));
        bars[size_t(i)]->setEnabled(s.barEnabled(i));
        lblNut[size_t(i + 1)]->setCaption(QString::number(s.bar(i)));
    }
    optStylesH[size_t(s.hDirection())]->setChecked(true);
    optStylesV[size_t(s.vDirection())]->setChecked(true);
    const GradientSampleStyle &style = s.sampleStyle();
    opt1FI[size_t(style.background)]->setChecked(true);
    chk1BI[0]->setChecked(style.bold);
    chk1BI[1]->setChecked(style.italic);
    HScroll4->setValue(style.alignment);
    // Both preview strips show the same image.
    for (int i : {4, 5})
        pic[size_t(i)]->canvas().setPicture(s.strip());
    // Cleared before showSampleLook, which changes only the labels and would not trigger the
    // guarded handlers.
    showing_ = false;
    showSampleLook();
}

void frmGradfrm::showSampleLook()
{
    const GradientSampleStyle &style = state_->sampleStyle();
    for (VbLabel *sample : lbltxxt) {
        QFont font = sample->font();
        font.setBold(style.bold);
        font.setItalic(style.italic);
        sample->setLabelFont(font);
        sample->setForeColor(state_->sampleColour());
        const bool opaque = style.background == 0;
        sample->setTransparent(!opaque);
        sample->setBackColor(BgrColor(0xFFFFFF));
        sample->setFrameStyle(opaque ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        sample->adjustSize();
    }
    PlaceSampleText();
}

void frmGradfrm::PlaceSampleText()
{
    const int stripWidth = kGradientStripSize.width();
    const int stripHeight = kGradientStripSize.height();
    // Both samples are placed by the size of lbltxxt[0]; they share text, font and style, so their
    // sizes match.
    const QSize label = lbltxxt[0]->size();
    for (int i = 0; i < 2; ++i) {
        VbLabel *sample = lbltxxt[size_t(i)];
        const QPoint origin = pic[size_t(i == 0 ? 4 : 5)]->clientOrigin();
        // Centres vertically: a 22-pixel strip with a 16-pixel label gives top = 3.
        const int top = (stripHeight - label.height()) / 2;
        switch (state_->sampleStyle().alignment) {
        case 1:
            // Left alignment keeps a sample's current height once it has been placed; only a
            // sample still at y 0 gets the centred top.
            sample->move(origin.x() + 2, sample->y() == 0 ? origin.y() + top : sample->y());
            break;
        case 2:
            // With the strip 263 wide and a 100-pixel label, x = 81 from the picture's client
            // origin.
            sample->move(origin + QPoint((stripWidth - label.width()) / 2, top));
            break;
        default:
            // Any other value aligns right with a 2-pixel margin: 263 - 100 - 2 = 161.
            sample->move(origin + QPoint(stripWidth - label.width() - 2, top));
            break;
        }
    }
}

void frmGradfrm::styleChanged()
{
    // Reads every style control at once, so a signal fired mid-copy in showState would mix old and
    // new values.
    if (showing_)
        return;
    GradientSampleStyle style = state_->sampleStyle();
    style.background = opt1FI[0]->isChecked() ? 0 : 1;
    style.bold = chk1BI[0]->isChecked();
    style.italic = chk1BI[1]->isChecked();
    style.alignment = HScroll4->value();
    state_->setSampleStyle(style);
    showSampleLook();
}

void frmGradfrm::Command3_Click()
{
    // Marks the design changed before anything is copied into it.
    design_.DirtyFlag = true;
    state_->setIt();
    const QImage &strip = state_->strip();
    for (int i : {4, 5}) {
        PictureBox *target = design_.pic[size_t(i)];
        const QSize size = target->image().size();
        // The strip is scaled only when the designer's picture differs in size from the state's
        // strip.
        target->canvas().setPicture(strip.size() == size ? strip : strip.scaled(size));
    }
    design_.lbl1[0]->setForeColor(lbltxxt[0]->foreColor());
    design_.lbl1[1]->setForeColor(lbltxxt[1]->foreColor());
    // Style values go back to the designer controls they were read from in Form_Load: background 0
    // to Opt2, and alignment 1 to 3 to OptLT1.
    const GradientSampleStyle &style = state_->sampleStyle();
    (style.background == 0 ? design_.Opt2 : design_.opt1)->setChecked(true);
    design_.Check1->setChecked(style.bold);
    design_.Check2->setChecked(style.italic);
    design_.OptLT1[size_t(style.alignment)]->setChecked(true);
}

void frmGradfrm::Command5_Click()
{
    // Puts the state back from the stored settings; showState then redraws every control from it.
    state_->RestoreGradientSettings();
    showState();
}

void frmGradfrm::Command2_Click()
{
    QString offer = commonkeys::readText(paintkeys::gName);
    QString name;
    // Asks until a name passes favouriteNameProblem; a rejected name is offered again so the user
    // can edit it.
    for (;;) {
        const std::optional<QString> answer = platform::dialogs().inputBox(
            kFavouritePromptLines.join(QStringLiteral("\r\n")), QStringLiteral("Save favorate settings as"), offer);
        // Cancel or an empty answer saves nothing.
        if (!answer || answer->isEmpty())
            return;
        const std::optional<QString> problem = favouriteNameProblem(*answer);
        if (!problem) {
            name = *answer;
            break;
        }
        platform::dialogs().msgBox(*problem, vbOKOnly, kGradientTitle);
        offer = *answer;
    }
    // A solid pattern in text-colour mode is stored with the remembered paint mode instead, and
    // the controls show that switch before the record is built.
    if (state_->mode() == GradientWindowState::TextColour && state_->pattern() == kSolidGradientPattern) {
        state_->selectMode(gradientWindowMemory().previousPaintMode);
        showState();
    }
    // The record is only added to the combo box here; the file is written in closeEvent.
    Combo1->addItem(favouriteRecord(name, favouriteValuesOf(*state_)));
    updScrollList->setMaximum(Combo1->count());
}

void frmGradfrm::Combo1_Click()
{
    // Index -1 is the empty selection left after loading or deleting.
    if (Combo1->currentIndex() < 0)
        return;
    ApplyGradientFavourite(Combo1->currentText());
    // A loaded favourite leaves the ramp scroll bars disabled until the state enables them again.
    state_->DisableRampScrollBars();
    showState();
}

void frmGradfrm::ApplyGradientFavourite(const QString &record)
{
    // Lets pending events run before the record is applied.
    QApplication::processEvents();
    // One message says the record is damaged, however many of its fields are.
    if (applyFavouriteRecord(*state_, record) > 0)
        platform::dialogs().msgBox(QStringLiteral("ERROR  -  Corupted File Delete this one!"), vbOKOnly,
                                   kGradientTitle);
    // Moves the spin box to the item (index 2 gives value 3). updScrollList_Change then finds the
    // index unchanged and doesn't apply the record a second time.
    updScrollList->setValue(Combo1->currentIndex() + 1);
}

void frmGradfrm::updScrollList_Change()
{
    SetAppStartCursor();
    // Value 0 gives index -1, which clears the combo's selection and shows "End of List".
    const int index = updScrollList->value() - 1;
    const bool changed = Combo1->currentIndex() != index;
    Combo1->setCurrentIndex(index);
    const bool none = index < 0;
    lblGrd->setCaption(none ? QStringLiteral("End of List") : QStringLiteral("Scroll List"));
    lblGrd->setForeColor(none ? kEndOfListColour : kScrollListColour);
    RestoreCursor();
    // Applies a favourite only when the spin box moved to a different item.
    if (changed && !none)
        Combo1_Click();
}

bool frmGradfrm::eventFilter(QObject *watched, QEvent *event)
{
    // Deletion needs a selected item; with none, the key goes on to the combo box.
    if (watched == Combo1 && event->type() == QEvent::KeyPress && Combo1->currentIndex() >= 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_D || key == Qt::Key_Delete) {
            Combo1->removeItem(Combo1->currentIndex());
            Combo1->setCurrentIndex(-1);
            // Lowering the maximum keeps the spin box inside the shorter list, and returning true
            // stops the combo from also acting on the key.
            updScrollList->setMaximum(Combo1->count());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto found = std::find(imgStyles.begin(), imgStyles.end(), watched);
        if (found != imgStyles.end()) {
            // The picture's position in imgStyles gives the shortcut index, 0 to 3.
            state_->chooseShortcut(int(found - imgStyles.begin()));
            showState();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmGradfrm::closeEvent(QCloseEvent *event)
{
    QStringList records;
    for (int i = 0; i < Combo1->count(); ++i)
        records << Combo1->itemText(i);
    // The combo box's records are written together with the state found on loading; an unreadable
    // file read then is kept from being overwritten.
    if (const auto failed = writeGradientFavourites(favouritesPath(), records, favouritesRead_))
        platform::dialogs().msgBox(QStringLiteral("Error ") + QString::number(failed->number) + QStringLiteral(": ") +
                                       failed->description,
                                   vbOKOnly, kGradientTitle);
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // The close goes ahead even when the write failed; the message is the only report.
    event->accept();
}

} // namespace orv
