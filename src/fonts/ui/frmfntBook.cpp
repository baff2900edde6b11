/*
 * Runs the font book test window. Three overlapping group boxes hold the picture options for the
 * start, the feed directions and the printed results, and only one frame is shown at a time.
 * Command1 steps through a three-step sequence kept in step_. Each press prints that step's page,
 * and only when the page reached the printer does the window move on: the caption, the instruction
 * and the frame all change. The feed and result choices are read from the options when the
 * instruction sheet is printed, and the print file chosen at the first step lives until the window
 * closes.
 */
#include "fonts/ui/frmfntBook.h"

#include "common/ErrorBoxStep.h"
#include "common/EventSounds.h"
#include "common/HelpLauncher.h"
#include "common/ui/HelpKey.h"
#include "fonts/FontBookPictures.h"
#include "fonts/ui/FontBookOption.h"
#include "platform/Canvas.h"
#include "platform/CanvasScale.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace orv {
namespace {

constexpr int kFontBookWidth = 9855;
constexpr int kFontBookHeight = 5145;
// Hidden frames are moved here. frameInView finds the shown frame by its x of 0, so this parked
// position must never be 0.
constexpr int kFontBookParkedLeft = -10000;
// Indices into fraBox, in the order of frameTitles: 0 results, 1 feeds, 2 the untitled frame of
// start pictures.
constexpr int kStartFrame = 2;
constexpr int kFeedFrame = 1;
constexpr int kResultFrame = 0;

struct FontBookOptionPlace {
    const char *caption;
    int left, top, width, height;
};

// By option index: the feeds, the results, the two start pictures.
constexpr FontBookOptionPlace kFontBookOptionPlaces[kFontBookOptionCount] = {
    {"Printed text up paper feeds into printer (you can see it)", 945, 285, 3165, 1665},
    {"Printed text down paper feeds into printer (opposite side)", 5370, 285, 3165, 1665},
    {"Printed text up paper feeds down into printer (you can see it)", 945, 2160, 3165, 1665},
    {"Printed text down paper feeds down into printer (opposite side)", 5355, 2160, 3165, 1665},
    {"The text is on the same side  (same end)", 945, 285, 3165, 1665},
    {"The text is on the same side (opposite) ", 5355, 285, 3165, 1665},
    {"The text is same end (opposite side) ", 945, 2160, 3165, 1665},
    {"The text is opposing (opposite side) ", 5355, 2160, 3165, 1665},
    {"", 105, 210, 4785, 3675},
    {"", 4950, 210, 4785, 3675},
};
// These options are checked when the window opens, so a feed and a result are chosen even if the
// user never clicks one. By the table's order, 0 is the first feed and 6 is a result.
constexpr int kFontBookStartFeed = 0;
constexpr int kFontBookStartResult = 6;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// For example, a start picture goes to frame 2, a result to 0, and anything before the results
// (the feeds) to 1.
int frameOfOption(int option)
{
    if (option >= kFontBookFirstStart)
        return kStartFrame;
    return option >= kFontBookFirstResult ? kResultFrame : kFeedFrame;
}

QPushButton *commandButton(const QString &caption, int left, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(twipsRect(left, 4665, 1755, 450));
    return button;
}

} // namespace

// The window is owned here and deleted when this function returns.
void showFontBookTest(QWidget *parent)
{
    auto book = std::make_unique<frmfntBook>(parent);
    Forms::instance().showModal(book.get());
}

frmfntBook::frmfntBook(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmfntBook"));
    // The help key opens the font book topic only when no modifier is held; with any modifier the
    // handler returns nothing.
    HelpKey::install(this, [](Qt::KeyboardModifiers modifiers) {
        return modifiers == Qt::NoModifier ? std::optional(HelpTopic::FontBook) : std::nullopt;
    });
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(px(kFontBookWidth), px(kFontBookHeight));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);

    lblINC = new PlainLabel(fontBookStepInstruction(FontBookStep::StartPrintTest), this);
    lblINC->setObjectName(QStringLiteral("lblINC"));
    lblINC->setWordWrap(true);
    lblINC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont instruction(QStringLiteral("MS Sans Serif"));
    instruction.setPointSizeF(8.25);
    lblINC->setFont(instruction);
    lblINC->setGeometry(twipsRect(825, 0, 8730, 540));

    // All three frames get the same geometry and overlap, so showFrame alone decides which one the
    // user sees.
    const QString frameTitles[3] = {QStringLiteral("Printer Results"), QStringLiteral("Printer Feed Direction"), {}};
    for (int i = 0; i < 3; ++i) {
        fraBox[i] = new QGroupBox(frameTitles[i], this);
        fraBox[i]->setObjectName(QStringLiteral("fraBox_%1").arg(i));
        fraBox[i]->setGeometry(twipsRect(0, 645, kFontBookWidth, 3975));
    }
    buildOptions();

    Command1 = commandButton(fontBookStepCaption(FontBookStep::StartPrintTest), 4050, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The button stays disabled until a start picture is clicked (see buildOptions).
    Command1->setEnabled(false);
    Command3 = commandButton(QStringLiteral("Help"), 6007, this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = commandButton(QStringLiteral(" Exit"), 7965, this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &frmfntBook::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, [] { showContextHelp(HelpTopic::FontBook); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    showFrame(kStartFrame);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmfntBook::buildOptions()
{
    for (int i = 0; i < kFontBookOptionCount; ++i) {
        const FontBookOptionPlace &place = kFontBookOptionPlaces[i];
        auto *option =
            new FontBookOption(fontBookPicture({i, false}), QString::fromLatin1(place.caption),
                               twipsRect(place.left, place.top, place.width, place.height), fraBox[frameOfOption(i)]);
        option->setObjectName(QStringLiteral("optCollect_%1").arg(i));
        optCollect[i] = option;
    }
    optCollect[kFontBookStartFeed]->setChecked(true);
    optCollect[kFontBookStartResult]->setChecked(true);
    // Only the start pictures enable Command1; clicking a feed or a result leaves it as it is.
    for (int i = kFontBookFirstStart; i < kFontBookOptionCount; ++i)
        connect(optCollect[i], &QAbstractButton::clicked, this, [this] { Command1->setEnabled(true); });
}

// Returns -1 when no frame sits at x 0.
int frmfntBook::frameInView() const
{
    for (int i = 0; i < 3; ++i)
        if (fraBox[i]->x() == 0)
            return i;
    return -1;
}

void frmfntBook::showFrame(int index)
{
    // One frame at a time; the others are parked out of sight, where the keyboard cannot reach them.
    for (int i = 0; i < 3; ++i) {
        fraBox[i]->move(i == index ? 0 : px(kFontBookParkedLeft), fraBox[i]->y());
        fraBox[i]->setVisible(i == index);
    }
}

// Returns the index in the whole array. For example, if the third result is checked,
// chosenIn(kFontBookFirstResult) gives kFontBookFirstResult + 2. With none of the four checked it
// falls back to first.
int frmfntBook::chosenIn(int first) const
{
    for (int i = first; i < first + 4; ++i)
        if (optCollect[i]->isChecked())
            return i;
    return first;
}

void frmfntBook::showStep(FontBookStep step)
{
    step_ = step;
    Command1->setText(fontBookStepCaption(step));
    lblINC->setText(fontBookStepInstruction(step));
    switch (step) {
    case FontBookStep::StartPrintTest:
        // An auto-exclusive radio button ignores being unchecked while it is checked. Exclusivity
        // is therefore turned off around setChecked(false) and turned on again afterwards.
        for (int i = kFontBookFirstStart; i < kFontBookOptionCount; ++i) {
            optCollect[i]->setAutoExclusive(false);
            optCollect[i]->setChecked(false);
            optCollect[i]->setAutoExclusive(true);
        }
        Command1->setEnabled(false);
        showFrame(kStartFrame);
        break;
    case FontBookStep::PrintTest2:
        showFrame(kFeedFrame);
        break;
    case FontBookStep::PrintInstructions:
        showFrame(kResultFrame);
        break;
    }
}

// A step moves on only when its page went to the printer; otherwise the same
// step is offered again.
void frmfntBook::Command1_Click()
{
    bool printed = false;
    switch (step_) {
    case FontBookStep::StartPrintTest:
        printed = printStartTest();
        break;
    case FontBookStep::PrintTest2:
        printed = printUnderErrorBox(
            [](Canvas &page) { printFontBookTestPage(page, QStringLiteral("Page  2"), kFontBookPage2Y); });
        break;
    case FontBookStep::PrintInstructions: {
        // The feed and result choices are read at this press, not stored earlier.
        const FontBookSheet sheet = fontBookSheet(chosenIn(kFontBookFirstResult), chosenIn(kFontBookFirstFeed));
        printed = printUnderErrorBox([&sheet](Canvas &page) { printFontBookSheet(page, sheet, fontBookPicture); });
        break;
    }
    }
    // On failure the step, the caption and the frame stay as they are, so the same press can be
    // repeated.
    if (printed)
        showStep(nextFontBookStep(step_));
}

// The printer chosen here serves the whole test. A cancelled dialog or a
// failing printer ends the press quietly with nothing printed; a failing file
// is told.
bool frmfntBook::printStartTest()
{
    Printer &printer = platform::printer();
    if (!platform::dialogs().printerDialog(printer, PrinterDialogKind::Setup))
        return false;
    // Any earlier print file is replaced by a new one, which must be chosen before the page is
    // drawn.
    printFile_.emplace();
    if (!printFile_->choose()) {
        printFile_.reset();
        return false;
    }
    try {
        printer.setScaleMode(ScaleMode::Twips);
        printFontBookTestPage(printer.canvas(), QStringLiteral("Page  1"), kFontBookPage1Y);
        printer.endDoc();
        return true;
    } catch (const vb::VbError &error) {
        printer.killDoc();
        // A file that failed is told, though: nothing else will.
        if (const auto *file = dynamic_cast<const vb::FileWriteError *>(&error))
            tellFileWriteError(*file);
        return false;
    }
}

// Draws one page and then ends the document, each under the error box, which may run a step again.
// For example, a draw fails and the user retries: the second run kills the half-built page first.
// If the draw is aborted, the end is skipped, and any end result but Done kills the document and
// returns false.
bool frmfntBook::printUnderErrorBox(const std::function<void(Canvas &)> &draw)
{
    Printer &printer = platform::printer();
    // Stays false during the first run only, so the document is not killed before anything was
    // drawn.
    bool retried = false;
    const StepOutcome drawn = runStepUnderErrorBox(
        [&] {
            if (retried)
                printer.killDoc(); // a retried page starts afresh
            retried = true;
            printer.setScaleMode(ScaleMode::Twips);
            draw(printer.canvas());
        },
        askErrorBox);
    const StepOutcome ended =
        drawn == StepOutcome::Aborted ? drawn : runStepUnderErrorBox([&] { printer.endDoc(); }, askErrorBox);
    if (ended == StepOutcome::Done)
        return true;
    printer.killDoc();
    return false;
}

void frmfntBook::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The icon is drawn at 32 by 32 device pixels, not in converted units. Without an icon nothing
    // extra is painted.
    const QIcon icon = windowIcon();
    if (icon.isNull())
        return;
    QPainter p(this);
    icon.paint(&p, QRect(px(60), px(30), 32, 32));
}

void frmfntBook::done(int result)
{
    // done can be called more than once. The flag keeps the file release and the closing sound to
    // the first call, while QDialog::done runs every time.
    if (!unloaded_) {
        unloaded_ = true;
        printFile_.reset();
        PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    }
    QDialog::done(result);
}

} // namespace orv
