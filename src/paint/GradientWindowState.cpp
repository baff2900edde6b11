/*
 * Drives the gradient window's options without any widgets. Each select or set call changes a
 * value only when it differs, then runs that option's handling, which may select further options,
 * write the shared gradient settings and repaint the strip. In a paint mode the bars and the
 * settings stay in step. The text-colour mode first stores the paint colour, then lets the bars
 * edit the sample title's colour. The window memory carries the last ramp pattern and paint mode
 * from one opening to the next. load fills the window from the settings and sets the restore point
 * that RestoreGradientSettings returns to, and setIt writes the result back.
 */
#include "paint/GradientWindowState.h"

#include "paint/GradientBands.h"
#include "paint/GradientSettings.h"
#include "platform/Canvas.h"
#include "platform/ImageSurface.h"

#include <algorithm>

namespace orv {
namespace {

// These values are stored in captions_. The design captions are its starting value and stay until
// a pattern is first handled.
enum GradientCaptions { kGradientDesignCaptions, kGradientSolidCaptions, kGradientRampCaptions };

// True for both paint modes. TextColour and NoMode paint nothing and write no gradient colour.
bool isPaintMode(int mode)
{
    return mode == GradientWindowState::PaintHorizontal || mode == GradientWindowState::PaintVertical;
}

} // namespace

// There is one memory for the whole program, made on first use, so it outlives each window and
// carries choices to the next opening.
GradientWindowMemory &gradientWindowMemory()
{
    static GradientWindowMemory memory;
    return memory;
}

// The strip canvas always draws on an ImageSurface of the given size, which strip() relies on when
// it casts the surface back.
GradientWindowState::GradientWindowState(GradientSettings &settings, GradientWindowMemory &memory, QSize stripSize)
    : settings_(settings), memory_(memory), strip_(std::make_unique<Canvas>(std::make_unique<ImageSurface>(stripSize)))
{
}

GradientWindowState::~GradientWindowState() = default;

const QImage &GradientWindowState::strip() const
{
    return static_cast<const ImageSurface &>(strip_->surface()).image();
}

QString GradientWindowState::modeCaption(int mode) const
{
    // TextColour keeps its caption whatever the pattern. Under plain-colour captions both paint
    // modes read the same, and the vertical caption differs between ramp and design captions.
    if (mode == TextColour)
        return QStringLiteral("Chg. Text Color");
    if (captions_ == kGradientSolidCaptions)
        return QStringLiteral("Solid Backcolor");
    if (mode == PaintHorizontal)
        return QStringLiteral("Paint Horizontal");
    return captions_ == kGradientRampCaptions ? QStringLiteral("Paint Virtical") : QStringLiteral("Paint Vertical");
}

void GradientWindowState::load(BgrColor sampleColour, const GradientSampleStyle &style)
{
    // With no gradient set yet, the window opens on a plain white strip in horizontal paint mode.
    if (!settings_.GradientDefined) {
        settings_.GradientPattern = kSolidGradientPattern;
        settings_.GradientRed = settings_.GradientGreen = settings_.GradientBlue = 255;
        settings_.GradientMode = PaintHorizontal;
    }
    setBar(0, settings_.GradientRed);
    setBar(1, settings_.GradientGreen);
    setBar(2, settings_.GradientBlue);
    selectHDirection(settings_.GradientHDirection);
    selectVDirection(settings_.GradientVDirection);
    selectMode(settings_.GradientMode);
    // Clearing first makes the next call always differ, so the pattern's handling (captions, bar
    // enables, painting pattern) runs even when the stored pattern was already selected.
    selectPattern(-1);
    selectPattern(settings_.GradientPattern);
    sampleColour_ = sampleColour;
    style_ = style;
    // The restore point records the state just loaded.
    SaveGradientRestorePoint();
}

void GradientWindowState::selectMode(int mode)
{
    // Reselecting the current mode does nothing, as with an option button.
    if (mode == mode_)
        return;
    mode_ = mode;
    modeClicked();
}

void GradientWindowState::modeClicked()
{
    // In a paint mode the bars take the stored gradient colour. The pattern is cleared and
    // reselected so its handling runs, capped at the solid pattern.
    if (isPaintMode(mode_)) {
        setBar(0, settings_.GradientRed);
        setBar(1, settings_.GradientGreen);
        setBar(2, settings_.GradientBlue);
        selectPattern(-1);
        selectPattern(std::min(memory_.lastRampPattern, kSolidGradientPattern));
        if (pattern_ == kSolidGradientPattern)
            paintingPattern_ = kSolidGradientPattern;
        storeBars();
        repaint();
        // Recorded so that releasePattern and setIt can return to the last paint mode.
        memory_.previousPaintMode = mode_;
    } else if (mode_ == TextColour) {
        // Remembers that the plain colour was in use, so a return to a paint mode reselects it
        // rather than the last ramp.
        if (pattern_ == kSolidGradientPattern)
            memory_.lastRampPattern = kSolidGradientPattern;
        selectPattern(kSolidGradientPattern);
        // Saves the paint colour before the bars are reused. In TextColour, barChanged no longer
        // writes the settings, so this is the only copy.
        storeBars();
        // From here on the bars colour the sample title.
        const BgrColor colour = resolveColor(sampleColour_);
        setBar(0, colour.red());
        setBar(1, colour.green());
        setBar(2, colour.blue());
    }
}

void GradientWindowState::selectPattern(int pattern)
{
    if (pattern == pattern_)
        return;
    pattern_ = pattern;
    // -1 only clears the choice, because patternClicked indexes the pattern table and needs a real
    // pattern.
    if (pattern >= 0)
        patternClicked();
}

void GradientWindowState::patternClicked()
{
    const bool solid = pattern_ == kSolidGradientPattern;
    // For example, the solid pattern in a paint or text mode gives plain-colour captions, while
    // any ramp, or no mode, gives ramp captions.
    captions_ = solid && mode_ != NoMode ? kGradientSolidCaptions : kGradientRampCaptions;
    if (!solid)
        memory_.lastRampPattern = pattern_;
    // Outside the paint modes, and for ramps, the strip uses the last ramp pattern. A solid
    // pattern in a paint mode overrides this below.
    paintingPattern_ = memory_.lastRampPattern;
    const auto &ramps = gradientPatterns()[size_t(pattern_)].ramps;
    for (size_t c = 0; c < 3; ++c)
        barEnabled_[c] = !ramps[c];
    if (isPaintMode(mode_)) {
        if (solid)
            paintingPattern_ = kSolidGradientPattern;
        repaint();
    }
}

void GradientWindowState::releasePattern(int pattern)
{
    // Only a ramp pattern leaves TextColour; letting go of the solid one keeps the text mode.
    if (pattern < kSolidGradientPattern && mode_ == TextColour)
        selectMode(memory_.previousPaintMode);
}

void GradientWindowState::setBar(int channel, int value)
{
    // Out-of-range values are clamped before the no-change check, e.g. 300 becomes 255.
    value = std::clamp(value, 0, 255);
    if (bars_[size_t(channel)] == value)
        return;
    bars_[size_t(channel)] = value;
    barChanged(channel);
}

void GradientWindowState::barChanged(int channel)
{
    if (isPaintMode(mode_)) {
        // Only the changed channel is written, e.g. channel 1 updates GradientGreen.
        int *stored[] = {&settings_.GradientRed, &settings_.GradientGreen, &settings_.GradientBlue};
        *stored[channel] = bars_[size_t(channel)];
        repaint();
    } else if (mode_ == TextColour) {
        // In TextColour the bars edit the sample title's colour instead of the gradient.
        sampleColour_ = BgrColor::fromRgb(bars_[0], bars_[1], bars_[2]);
    }
}

void GradientWindowState::storeBars()
{
    settings_.GradientRed = bars_[0];
    settings_.GradientGreen = bars_[1];
    settings_.GradientBlue = bars_[2];
}

void GradientWindowState::repaint()
{
    const int r = bars_[0], g = bars_[1], b = bars_[2];
    // Direction 0 uses the first painter of each pair and any other value the second. TextColour
    // and NoMode leave the strip as it is.
    if (mode_ == PaintHorizontal)
        (hDirection_ == 0 ? PaintHorizontalGradient : GradpaintPrtHB)(*strip_, paintingPattern_, r, g, b);
    else if (mode_ == PaintVertical)
        (vDirection_ == 0 ? PaintVerticalGradient : GradpaintPrtVB)(*strip_, paintingPattern_, r, g, b);
}

void GradientWindowState::selectHDirection(int direction)
{
    if (direction == hDirection_)
        return;
    hDirection_ = direction;
    // A direction repaints only when its own paint mode is showing.
    if (mode_ == PaintHorizontal)
        repaint();
}

void GradientWindowState::selectVDirection(int direction)
{
    if (direction == vDirection_)
        return;
    vDirection_ = direction;
    if (mode_ == PaintVertical)
        repaint();
}

void GradientWindowState::chooseShortcut(int index)
{
    // For example, index 3 selects vertical paint with direction 1. A mode change repaints first
    // with the old direction, and a changed direction then repaints again.
    if (index < 2) {
        selectMode(PaintHorizontal);
        selectHDirection(index);
    } else {
        selectMode(PaintVertical);
        selectVDirection(index - 2);
    }
}

void GradientWindowState::SaveGradientRestorePoint()
{
    restorePoint_ = {bars_, style_, mode_, pattern_, hDirection_, vDirection_};
}

void GradientWindowState::RestoreGradientSettings()
{
    // The bars are set first, under the current mode. In a paint mode, barChanged writes them to
    // the settings, which the saved mode's handling then reads back.
    const RestorePoint point = restorePoint_;
    for (int c = 0; c < 3; ++c)
        setBar(c, point.bars[size_t(c)]);
    selectMode(point.mode);
    style_ = point.style;
    selectPattern(point.pattern);
    selectHDirection(point.hDirection);
    selectVDirection(point.vDirection);
    // patternClicked runs only when the pattern changed, so the ramped bars are disabled again
    // here. This step never enables a bar.
    DisableRampScrollBars();
}

void GradientWindowState::DisableRampScrollBars()
{
    // No pattern is selected, so there is nothing to index.
    if (pattern_ < 0)
        return;
    const auto &ramps = gradientPatterns()[size_t(pattern_)].ramps;
    for (size_t c = 0; c < 3; ++c)
        if (ramps[c])
            barEnabled_[c] = false;
}

void GradientWindowState::setIt()
{
    settings_.GradientDefined = true;
    settings_.EndLabelGradient = true;
    // A solid pattern is stored only from a paint mode. TextColour forces the solid pattern, so in
    // that mode the stored pattern is kept.
    if (pattern_ >= 0 && pattern_ < kSolidGradientPattern)
        settings_.GradientPattern = pattern_;
    else if (pattern_ == kSolidGradientPattern && isPaintMode(mode_))
        settings_.GradientPattern = kSolidGradientPattern;
    // From TextColour or NoMode the last paint mode is stored instead, so a paint mode is what
    // gets recorded.
    settings_.GradientMode = isPaintMode(mode_) ? mode_ : memory_.previousPaintMode;
    settings_.GradientHDirection = hDirection_;
    settings_.GradientVDirection = vDirection_;
}

} // namespace orv
