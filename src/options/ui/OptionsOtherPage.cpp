/*
 * Builds the "Other options" page: a column of option check boxes kept in common keys, a row of
 * fun-sound range options, four service buttons, and a grip page parked off the page. Shift with a
 * right press on "Over Write Keys" brings that grip page in. load() fills boxes, range and grip
 * size from stored text. save() writes each box back; some boxes also make the host show or hide a
 * menu group, register sound events or redraw tool button frames. On the grip page shpGrip[0] is
 * the sample outline, and shpGrip[1..8] are handles coloured by the colour options and placed by
 * the size bar.
 */
#include "options/ui/OptionsOtherPage.h"

#include "common/CommonSettingsKeys.h"
#include "common/GrabHandleLayout.h"
#include "common/ui/CheckBoxValue.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/ui/PlainText.h"
#include "printing/ui/frmCodePrint.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace orv {
namespace {

// The grip page sits at 195 while shown and far to the left while hidden, so the hidden page never
// covers the switches.
constexpr int kGripPageShownLeft = 195;
constexpr int kGripPageHiddenLeft = -30000;
constexpr int kGripColumns = 3;
constexpr int kGripRows = 9;
// The sample outline in plain pixels, not through px; LayoutGripSample places the eight handles
// around it.
constexpr QRect kGripSampleBase{250, 70, 90, 60};

// A 12x12 swatch of system colour systemIndex with a one-pixel outline; the temporary painter ends
// with its statement, before the pixmap is returned.
QPixmap colourSwatch(int systemIndex)
{
    QPixmap swatch(12, 12);
    swatch.fill(systemColor(systemIndex).toQColor());
    QPainter(&swatch).drawRect(0, 0, 11, 11);
    return swatch;
}

void paintSquare(QFrame *square, const QColor &colour)
{
    // Colouring through a style sheet with no border lets the whole square show the colour.
    square->setStyleSheet(QStringLiteral("background: %1; border: none").arg(colour.name()));
}

} // namespace

OptionsOtherPage::OptionsOtherPage(OptionsWindowHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("picOptions_3"));
    createBoxes();
    createButtons();
    createGripPage();
}

void OptionsOtherPage::createBoxes()
{
    WLFrame1 = new QWidget(this);
    WLFrame1->setGeometry(0, 0, px(6000), px(3960));
    for (int i = 0; i < kOptionBoxCount; ++i) {
        QCheckBox *box = new QCheckBox(QLatin1String(optionBoxRows()[size_t(i)].caption), WLFrame1);
        box->setObjectName(QStringLiteral("wlCheck1_%1").arg(i));
        // Rows touch, each 255 high: box i starts at 45 + 255*i, so box 3 starts at 810. The last
        // box alone is 2010 wide instead of 5700.
        box->setGeometry(px(300), px(45 + 255 * i), i == kOptionBoxCount - 1 ? px(2010) : px(5700), px(255));
        wlCheck1[size_t(i)] = box;
    }
    // The filter lets Shift with a release grey the fun-sound box; see eventFilter.
    wlCheck1[BoxFunSounds]->installEventFilter(this);
    // The options follow one another, each as wide as its caption asks.
    int left = px(2340);
    for (int k = 0; k < kFunRangeCount; ++k) {
        WLfreg[size_t(k)] = new QRadioButton(QLatin1String(funRangeCaptions()[size_t(k)]), WLFrame1);
        const int width = WLfreg[size_t(k)]->sizeHint().width();
        // The options share the fun-sound box's row. Each starts after the previous one's hinted
        // width plus px(60): with px(2340) = 156 and a first width of 80, the second starts at 156
        // + 80 + px(60).
        WLfreg[size_t(k)]->setGeometry(left, px(45 + 255 * BoxFunSounds), width, px(255));
        left += width + px(60);
    }
}

void OptionsOtherPage::createButtons()
{
    cmdSoundPanel = new QPushButton(WLFrame1);
    cmdSoundPanel->setToolTip(QStringLiteral("Sounds Properties Panel"));
    // The button is 195 high in a 255-high row and starts 30 below the row's top (75 against 45),
    // so it sits centred beside the event-sounds box.
    cmdSoundPanel->setGeometry(px(60), px(75 + 255 * BoxEventSounds), px(195), px(195));
    connect(cmdSoundPanel, &QPushButton::clicked, this, &OptionsOtherPage::cmdSoundPanel_Click);
    // Each row ties a member pointer to its caption, left, width and click slot, so one loop
    // makes, places and connects all four buttons; this->*b.button stores each new button in its
    // member.
    const struct {
        QPushButton *OptionsOtherPage::*button;
        const char *caption;
        int left, width;
        void (OptionsOtherPage::*click)();
    } buttons[] = {{&OptionsOtherPage::WLCommand4, "Set Printer Codes", 60, 1740, &OptionsOtherPage::WLCommand4_Click},
                   {&OptionsOtherPage::WLCommand5, "Over Write Keys", 1890, 1620, &OptionsOtherPage::WLCommand5_Click},
                   {&OptionsOtherPage::WLCommand3, "Show Tips", 3600, 1200, &OptionsOtherPage::WLCommand3_Click},
                   {&OptionsOtherPage::WLCommand6, "DRMS", 4890, 1050, &OptionsOtherPage::WLCommand6_Click}};
    for (const auto &b : buttons) {
        QPushButton *button = new QPushButton(QLatin1String(b.caption), WLFrame1);
        button->setGeometry(px(b.left), px(3210), px(b.width), px(420));
        connect(button, &QPushButton::clicked, this, b.click);
        this->*b.button = button;
    }
    WLCommand6->setToolTip(QStringLiteral("Delete Reserved Menu Settings"));
    // Filtered so a Shift right press can open the grip page.
    WLCommand5->installEventFilter(this);
}

void OptionsOtherPage::createGripPage()
{
    picGrips = new QFrame(this);
    picGrips->setAutoFillBackground(true);
    QPalette grey = picGrips->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    picGrips->setPalette(grey);
    // Built hidden and off the page; showGripPage moves it in and WLCommand7_Click moves it back
    // out.
    picGrips->setGeometry(px(kGripPageHiddenLeft), 0, px(5700), px(3780));
    picGrips->hide();
    lblGrips[0] =
        new PlainLabel(QStringLiteral("Note: These settings for changing the size grip handles and color, will not "
                                      "take effect until the next time you open the program."),
                       picGrips);
    lblGrips[0]->setWordWrap(true);
    lblGrips[0]->setAutoFillBackground(true);
    QPalette title = lblGrips[0]->palette();
    // The note's colours are system colours 2 and 9, from the same table the colour options show.
    title.setColor(QPalette::Window, systemColor(2).toQColor());
    title.setColor(QPalette::WindowText, systemColor(9).toQColor());
    lblGrips[0]->setPalette(title);
    lblGrips[0]->setGeometry(px(60), px(60), px(5580), px(480));
    lblGrips[1] = new PlainLabel(QStringLiteral("Your current system colors"), picGrips);
    QFont underlined = lblGrips[1]->font();
    underlined.setUnderline(true);
    lblGrips[1]->setFont(underlined);
    lblGrips[1]->setGeometry(px(60), px(600), px(2400), px(240));
    for (int k = 0; k < 25; ++k) {
        auto *option = new QRadioButton(picGrips);
        option->setIcon(colourSwatch(k));
        option->setToolTip(QLatin1String(systemColorNames()[size_t(k)]));
        // Nine options fill each column: k = 10 gives column 10/9 = 1 and row 10%9 = 1, so it is
        // placed at 60 + 720 and 870 + 285.
        option->setGeometry(px(60 + 720 * (k / kGripRows)), px(870 + 285 * (k % kGripRows)), px(660), px(270));
        // Each option passes its own index, so a click paints the eight handles in system colour
        // k.
        connect(option, &QRadioButton::clicked, this, [this, k] { WLGripC_Click(k); });
        WLGripC[size_t(k)] = option;
    }
    shpGrip[0] = new QFrame(picGrips);
    shpGrip[0]->setStyleSheet(QStringLiteral("background: white; border: 1px dotted red"));
    shpGrip[0]->setGeometry(kGripSampleBase);
    // The handles start in system colour 2; only WLVSgrip_Change gives them a place.
    for (int s = 1; s <= 8; ++s) {
        shpGrip[size_t(s)] = new QFrame(picGrips);
        paintSquare(shpGrip[size_t(s)], systemColor(2).toQColor());
    }
    Label5 = new PlainLabel(picGrips);
    QFont big = Label5->font();
    big.setPointSize(12);
    big.setUnderline(true);
    Label5->setFont(big);
    Label5->setGeometry(px(3420), px(2340), px(1500), px(360));
    WLVSgrip = new QScrollBar(Qt::Horizontal, picGrips);
    // Handle sizes run from 4 to 10.
    WLVSgrip->setRange(4, 10);
    WLVSgrip->setGeometry(px(3420), px(2790), px(1800), px(255));
    connect(WLVSgrip, &QScrollBar::valueChanged, this, &OptionsOtherPage::WLVSgrip_Change);
    WLCommand7 = new QPushButton(QStringLiteral("Apply"), picGrips);
    WLCommand7->setGeometry(px(4500), px(3240), px(1050), px(420));
    connect(WLCommand7, &QPushButton::clicked, this, &OptionsOtherPage::WLCommand7_Click);
    // setRange moved the bar's value into 4..10 before the connection existed, so this direct call
    // places the handles for that first value.
    WLVSgrip_Change(WLVSgrip->value());
}

void OptionsOtherPage::load()
{
    for (int i = 0; i < kOptionBoxCount; ++i) {
        // The stored text becomes 0, 1 or 2: 2 shows as the grey partial state, and any other
        // non-zero value shows as checked.
        const int state = optionBoxStateAtLoad(i, commonkeys::readText(optionBoxRows()[size_t(i)].key));
        wlCheck1[size_t(i)]->setCheckState(Qt::CheckState(state == 2 ? Qt::PartiallyChecked
                                                          : state    ? Qt::Checked
                                                                     : Qt::Unchecked));
    }
    // The stored range becomes an index into WLfreg, and that option is ticked.
    WLfreg[size_t(funRangeOptionAtLoad(commonkeys::readText(commonkeys::funwsrs)))]->setChecked(true);
    WLVSgrip->setValue(gripSizeFromText(commonkeys::readText(commonkeys::sGrips)));
}

int OptionsOtherPage::boxState(int box) const
{
    // Callers treat 2 as the grey state and 1 as checked, matching the states that load sets.
    return valueOf(wlCheck1[size_t(box)]->checkState());
}

void OptionsOtherPage::saveBox(int box)
{
    const QString text = optionBoxText(box, boxState(box));
    // An empty text from optionBoxText leaves the stored key as it was.
    if (!text.isEmpty())
        commonkeys::writeText(optionBoxRows()[size_t(box)].key, text);
}

void OptionsOtherPage::saveMenuBox(int box, OptionsWindowHost::MenuGroup group)
{
    // A grey box changes neither the menu group nor the stored value.
    if (boxState(box) == 2)
        return;
    // The host shows the menu group only when the box is checked and hides it otherwise.
    host_.setMenuGroupVisible(group, boxState(box) == 1);
    saveBox(box);
}

void OptionsOtherPage::tellSoundCardMissing()
{
    platform::dialogs().msgBox(soundCardMessage(), vbCritical, soundCardTitle());
}

void OptionsOtherPage::save()
{
    saveBox(BoxTips);
    saveMenuBox(BoxExitOnMenuBar, OptionsWindowHost::MenuGroup::ExitOnMenuBar);
    // These boxes are only stored, with no effect on the host.
    for (int box : {2, 3, 4})
        saveBox(box);
    // One count serves both sound switches, each telling its box: while no
    // server runs a second count would keep the window waiting again, and
    // a server that came between them would part the switches.
    const bool noSoundDevice = platform::sound().outputDeviceCount() < 1;
    // With no device, the event-sound box is forced off and stored as off, and the host is not
    // asked to register events.
    if (noSoundDevice) {
        tellSoundCardMissing();
        wlCheck1[BoxEventSounds]->setCheckState(Qt::Unchecked);
        saveBox(BoxEventSounds);
    } else if (boxState(BoxEventSounds) != 2) {
        saveBox(BoxEventSounds);
        host_.registerSoundEvents(boxState(BoxEventSounds) == 1);
    }
    // The fun-sound box gets its own message and is forced off. With a device it is stored as the
    // user left it, grey included.
    if (noSoundDevice) {
        tellSoundCardMissing();
        wlCheck1[BoxFunSounds]->setCheckState(Qt::Unchecked);
    }
    saveBox(BoxFunSounds);
    // Only the first ticked range option is written, as its index.
    for (int k = 0; k < kFunRangeCount; ++k)
        if (WLfreg[size_t(k)]->isChecked()) {
            commonkeys::writeText(commonkeys::funwsrs, QString::number(k));
            break;
        }
    // A grey raised-buttons box is skipped entirely; otherwise the host redraws its tool button
    // frames after the save.
    if (boxState(BoxRaisedButtons) != 2) {
        saveBox(BoxRaisedButtons);
        host_.redrawToolButtonFrames();
    }
    saveMenuBox(BoxExportImport, OptionsWindowHost::MenuGroup::ExportImport);
    saveBox(8);
    saveMenuBox(BoxTemplateItems, OptionsWindowHost::MenuGroup::TemplateItems);
    saveMenuBox(BoxButtonDropper, OptionsWindowHost::MenuGroup::ButtonDropper);
}

void OptionsOtherPage::WLCommand4_Click()
{
    frmCodePrint::showCodes(window());
}

void OptionsOtherPage::WLCommand5_Click()
{
    // Only a Yes answer makes the host rewrite the file types.
    if (platform::dialogs().msgBox(overWriteKeysMessage(), vbYesNo + vbInformation, overWriteKeysTitle()) == vbYes)
        host_.rewriteFileTypes();
}

void OptionsOtherPage::WLCommand3_Click()
{
    // Stores 2 under the tips key before the host shows the tip.
    commonkeys::writeText(commonkeys::sTips, QStringLiteral("2"));
    host_.showTipOfTheDay();
}

void OptionsOtherPage::WLCommand6_Click()
{
    Settings &settings = platform::settings();
    const QString section = QLatin1String(commonkeys::CCRMs);
    // When the read gives empty text, the click ends before any prompt appears.
    if (settings.get(section, QStringLiteral("0")).isEmpty())
        return;
    // The second button, No, is the default, so pressing Enter keeps the section.
    if (platform::dialogs().msgBox(deleteReservedMenuPrompt(), vbYesNo + vbInformation + vbDefaultButton2,
                                   deleteReservedMenuTitle()) != vbYes)
        return;
    settings.removeSection(section);
    platform::dialogs().msgBox(reservedMenuDeletedMessage(), vbInformation, reservedMenuDeletedTitle());
}

// There is no sounds panel of the desktop to open: the failure's beep.
void OptionsOtherPage::cmdSoundPanel_Click()
{
    platform::sound().beep();
}

void OptionsOtherPage::showGripPage()
{
    // The stored colour index both ticks its option and paints the handles directly, since
    // setChecked does not emit clicked.
    WLGripC[size_t(gripColorIndexFromText(commonkeys::readText(commonkeys::cGrips)))]->setChecked(true);
    WLGripC_Click(gripColorIndexFromText(commonkeys::readText(commonkeys::cGrips)));
    // Moved in from its hidden place before it is shown.
    picGrips->move(px(kGripPageShownLeft), 0);
    picGrips->show();
    // The grip page stands in for the switches until its Apply.
    WLFrame1->hide();
}

bool OptionsOtherPage::gripPageShown() const
{
    return picGrips->isVisible();
}

void OptionsOtherPage::WLGripC_Click(int k)
{
    for (int s = 1; s <= 8; ++s)
        paintSquare(shpGrip[size_t(s)], systemColor(k).toQColor());
}

void OptionsOtherPage::WLVSgrip_Change(int size)
{
    Label5->setText(QStringLiteral("Size - %1").arg(size));
    // The handles are laid out around the outline's current geometry; squares[0] goes to
    // shpGrip[1] and so on to shpGrip[8].
    const std::array<QRect, 8> squares = LayoutGripSample(shpGrip[0]->geometry(), size);
    for (int s = 1; s <= 8; ++s)
        shpGrip[size_t(s)]->setGeometry(squares[size_t(s - 1)]);
}

void OptionsOtherPage::WLCommand7_Click()
{
    // Writes the size, then the index of the ticked colour; with no option ticked the colour key
    // keeps its value.
    commonkeys::writeText(commonkeys::sGrips, QString::number(WLVSgrip->value()));
    for (int k = 0; k < 25; ++k)
        if (WLGripC[size_t(k)]->isChecked())
            commonkeys::writeText(commonkeys::cGrips, QString::number(k));
    // Hides the grip page, parks it off the page again and brings the switches back.
    picGrips->hide();
    picGrips->move(px(kGripPageHiddenLeft), 0);
    WLFrame1->show();
}

// Shift alone with a release on the fun-sound box greys it; Shift alone with
// the right button pressed on "Over Write Keys" opens the grip page.
bool OptionsOtherPage::eventFilter(QObject *watched, QEvent *event)
{
    // The modifiers must equal Shift alone: Shift with Ctrl does not match and goes on to the
    // normal handling.
    if (watched == wlCheck1[BoxFunSounds] &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease) &&
        static_cast<QInputEvent *>(event)->modifiers() == Qt::ShiftModifier) {
        // Repeats from a held key pass through untouched.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->isAutoRepeat())
            return false;
        wlCheck1[BoxFunSounds]->setCheckState(Qt::PartiallyChecked);
        // The release is swallowed, so the box is lifted by hand rather than left drawn as
        // pressed.
        wlCheck1[BoxFunSounds]->setDown(false);
        return true;
    }
    if (watched == WLCommand5 && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        // The press is not swallowed: after the page opens it still goes on to the button.
        if (press->button() == Qt::RightButton && press->modifiers() == Qt::ShiftModifier)
            showGripPage();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orv
