/*
 * The font colour window: a fixed-size dialog of palette swatches, two sample swatches for the
 * viewer's current text and background colours, a mouse-toggle check box, a Custom button and two
 * options choosing which colour a pick changes. Presses on any swatch are caught by the window's
 * own event filter and run through lblCusC_MouseDown, which picks a target colour and passes the
 * swatch's colour to setColor. setColor repaints the sample and hands the colour straight to the
 * viewer. createControls must run before Form_Load, which fills every swatch. Closing stores only
 * the toggle setting.
 */
#include "fonts/ui/frmCusColor.h"

#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/ui/WindowHelpers.h"
#include "fonts/FontColorChoice.h"
#include "fonts/FontListColors.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ResourcePicture.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/VbLabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace orv {
namespace {

constexpr int kSwatchPressSound = 16;
constexpr int kCustomColorBitmap = 1220;
constexpr int kCusColorSwatchSide = 330;
// Sizes and positions are in twips. Palette swatch i goes in column i % 8 and row i / 8, so swatch
// 10 sits at left 915, top 600; the two tables have room for two rows of eight.
constexpr int kCusColorSwatchRows[] = {195, 600};
constexpr int kCusColorSwatchLefts[] = {105, 510, 915, 1320, 1725, 2130, 2535, 2940};

// The texts under the two samples and the options are the same pair.
const QString kCusColorShortNames[] = {QStringLiteral("F/C"), QStringLiteral("B/C")};

QFont underlinedDialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setUnderline(true);
    return font;
}

// The rectangle holds twips, not pixels; placeTwips converts them.
VbLabel *swatch(QWidget *parent, QRect twips)
{
    auto *label = new VbLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

} // namespace

void showFontColorWindow(FontListColors &viewer, QWidget *parent)
{
    // The window deletes itself on close (WA_DeleteOnClose), so nothing else has to free it.
    Forms::instance().showModal(new frmCusColor(viewer, parent));
}

frmCusColor::frmCusColor(FontListColors &viewer, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      viewer_(viewer)
{
    setObjectName(QStringLiteral("frmCusColor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(4125), px(1800));
    createControls();
    Form_Load();
}

void frmCusColor::createControls()
{
    fraColors = new QGroupBox(this);
    // Called after setFixedSize, so the frame covers the whole window.
    fraColors->setGeometry(rect());
    createSwatches();

    chkTog = new QCheckBox(QStringLiteral("Allows you to toggle with mouse  LB=F/C  RB=B/C"), fraColors);
    chkTog->setLayoutDirection(Qt::RightToLeft); // the box stands at the right of its text
    chkTog->setFont(underlinedDialogFont());
    chkTog->setObjectName(QStringLiteral("chkTog"));
    // Steps down by 0.25 pt and stops at the first size whose hint fits, or at 6 pt, whichever
    // comes first.
    placeTwips(chkTog, 75, 930, 3930, 255);
    // Our stand-in font runs a little wider than the one its twips were chosen
    // for, and the box already reaches the frame's edge: the text gives way.
    for (QFont font = chkTog->font(); chkTog->sizeHint().width() > chkTog->width() && font.pointSizeF() > 6;) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        chkTog->setFont(font);
    }

    cmdCs = new QToolButton(fraColors);
    cmdCs->setText(QStringLiteral("Custom"));
    cmdCs->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    placeTwips(cmdCs, 105, 1215, 1215, 495);
    connect(cmdCs, &QToolButton::clicked, this, &frmCusColor::cmdCs_Click);

    for (int i = 0; i < 2; ++i) {
        lblFB[size_t(i)] = new VbLabel(fraColors);
        lblFB[size_t(i)]->setTransparent(true);
        lblFB[size_t(i)]->setAlignment(Qt::AlignCenter);
        lblFB[size_t(i)]->setFont(underlinedDialogFont());
        lblFB[size_t(i)]->setCaption(kCusColorShortNames[i]);
        // Each caption is 660 twips wide and placed under its sample: lefts 1380 and 2040 match
        // the two samples made in createSwatches.
        placeTwips(lblFB[size_t(i)], 1380 + 660 * i, 1575, 660, 210);
    }

    cmdEx = new QPushButton(QStringLiteral("OK"), fraColors);
    placeTwips(cmdEx, 2775, 1215, 1215, 495);
    connect(cmdEx, &QPushButton::clicked, this, &QWidget::close);

    // The group makes the two options exclusive. Ids 0 and 1 follow the Font, Back order that
    // chosenColor and choose use.
    auto *options = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optFBC[size_t(i)] = new QRadioButton(kCusColorShortNames[i], fraColors);
        placeTwips(optFBC[size_t(i)], 3300, 240 + 390 * i, 750, 255);
        options->addButton(optFBC[size_t(i)], i);
        // Arrow keys and code move the choice as well as clicks do.
        connect(optFBC[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                setWindowTitle(fontColorWindowCaption(i == 0 ? FontListColor::Font : FontListColor::Back));
        });
    }
}

void frmCusColor::createSwatches()
{
    for (int i = 0; i < kPaletteSwatchCount; ++i)
        lblCusC[size_t(i)] = swatch(fraColors, {kCusColorSwatchLefts[i % 8], kCusColorSwatchRows[i / 8],
                                                kCusColorSwatchSide, kCusColorSwatchSide});
    // The two samples take their own slots in lblCusC and are larger than the palette swatches.
    lblCusC[kFontColorSwatch] = swatch(fraColors, {1380, 1215, 660, 360});
    lblCusC[kBackColorSwatch] = swatch(fraColors, {2040, 1215, 660, 360});
    // Samples get the filter too, so pressing a sample goes through lblCusC_MouseDown like a
    // palette swatch.
    for (VbLabel *label : lblCusC)
        label->installEventFilter(this);
}

void frmCusColor::Form_Load()
{
    optFBC[0]->setChecked(true);
    setWindowTitle(fontColorWindowCaption(FontListColor::Font));
    CentreOnScreen(this);
    cmdCs->setIcon(QPixmap::fromImage(resourcePicture(resourcePath(QStringLiteral("BITMAP"), kCustomColorBitmap))));
    lblCusC[kBackColorSwatch]->setBackColor(viewer_.listBackColor());
    lblCusC[kFontColorSwatch]->setBackColor(viewer_.listForeColor());
    // qbColor is dereferenced without a check, so every index below kPaletteSwatchCount must give
    // a colour.
    for (int i = 0; i < kPaletteSwatchCount; ++i)
        lblCusC[size_t(i)]->setBackColor(*qbColor(i));
    // The toggle is on only when the stored value is exactly 1, which matches the "1"/"0" written
    // in closeEvent.
    chkTog->setChecked(commonkeys::readNumber(fontkeys::fbTogs) == 1);
}

FontListColor frmCusColor::chosenColor() const
{
    // Font unless the second option is checked.
    return optFBC[1]->isChecked() ? FontListColor::Back : FontListColor::Font;
}

void frmCusColor::choose(FontListColor color)
{
    // Checking the option fires its toggled handler, which also retitles the window.
    optFBC[color == FontListColor::Font ? 0 : 1]->setChecked(true);
}

void frmCusColor::setColor(FontListColor color, BgrColor value)
{
    // The viewer gets the colour at once; closing the window does not undo it.
    lblCusC[size_t(swatchOf(color))]->setBackColor(value);
    if (color == FontListColor::Font)
        viewer_.ApplyFontColor(value);
    else
        viewer_.ApplyBackColor(value);
}

void frmCusColor::lblCusC_MouseDown(int index, Qt::MouseButton button)
{
    // The sound plays on every press, even one that changes nothing.
    PlayFunSound(kSwatchPressSound);
    const std::optional<FontListColor> target = swatchPressTarget(chkTog->isChecked(), button, chosenColor());
    if (!target)
        return;
    // The option follows the target before the colour is applied, so the title names the colour
    // that changed.
    choose(*target);
    setColor(*target, lblCusC[size_t(index)]->backColor());
}

void frmCusColor::cmdCs_Click()
{
    const FontListColor color = chosenColor();
    // The dialog opens on the colour the chosen sample shows now.
    const BgrColor start = lblCusC[size_t(swatchOf(color))]->backColor();
    // A cancelled dialog gives no value and leaves both colours unchanged.
    if (const std::optional<BgrColor> chosen = platform::dialogs().chooseColor(start, QString()))
        setColor(color, *chosen);
}

bool frmCusColor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (size_t i = 0; i < lblCusC.size(); ++i)
            if (lblCusC[i] == watched) {
                lblCusC_MouseDown(int(i), static_cast<QMouseEvent *>(event)->button());
                // Returning true consumes the press so the label does not handle it.
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCusColor::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the window as OK and the close box do.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void frmCusColor::closeEvent(QCloseEvent *event)
{
    // Saved on every close path: OK, Escape and the close box all end here.
    commonkeys::writeText(fontkeys::fbTogs, chkTog->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    event->accept();
}

} // namespace orv
