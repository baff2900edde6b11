/*
 * Moves a design between the designer's controls and a DesignRecord. takeDesignRecord and
 * takeDesignPictures read the end-label format, the strip and text labels, the gradient state and
 * three panel images for saving. applyDesignKeys writes a record that was read back into them, key
 * by key. Writing back goes through KeyApplier, which skips any step whose key failed to convert
 * and reports that key's error number instead. showDesignPicture and resetToNewDesign set the
 * panels and colours directly.
 */
#include "projects/ui/DesignerRecord.h"

#include "designer/EndLabelFormat.h"
#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "projects/DesignRecord.h"

#include <QPainter>

namespace orv {
namespace {

constexpr QPointF kStripFillFrom(0, 0);
constexpr QPointF kStripFillTo(3945, 330);

// Paints both end-label strips, pic[4] and pic[5], with one filled box of the colour over the same
// fixed rectangle.
void fillStrips(DesignControls &c, BgrColor color)
{
    for (int i : {4, 5})
        c.pic[i]->canvas().line(kStripFillFrom, kStripFillTo, color, LineShape::FilledBox);
}

// Top and bottom each have their own panel; any other value maps to pic[4], the first strip.
PictureBox *panelOf(DesignControls &c, DesignPicture which)
{
    return which == TopPicture ? c.picTpictureB : which == BottomPicture ? c.picDPictureB : c.pic[4];
}

// Runs one step of the reading unless its key failed to convert.
class KeyApplier {
  public:
    KeyApplier(const DesignKeys &keys, const std::function<void(int)> &report) : keys_(keys), report_(report) {}

    // A key found among the failures stops its step and passes the error number to report, so the
    // part that step sets keeps its old value.
    template <typename Step> void operator()(const char *key, Step step)
    {
        if (const DesignKeyFailure *failure = keys_.failureOf(key))
            report_(failure->errorNumber);
        else
            step();
    }

  private:
    // Both are held by reference, so the applier must not outlive the keys and the report function
    // it was built with.
    const DesignKeys &keys_;
    const std::function<void(int)> &report_;
};

// The format goes in as one font, so the title's width limit is applied once,
// in the font the title was saved with.
void applyFormatKeys(DesignControls &c, const DesignRecord &r, KeyApplier &apply)
{
    // The font is copied out, changed by each step and set back once at the end, so a failed key
    // leaves its part of the font as it was.
    EndLabelFormat &format = *c.endLabels;
    EndLabelFont font = format.font();
    apply("crums2", [&] { font.family = r.fontName; });
    // Transparent and opaque are separate keys, and each switches opacity only when its flag is
    // set; with both flags set, opaque wins because it is applied second.
    apply("crums6", [&] {
        if (r.transparent)
            format.setOpaque(false);
    });
    apply("crums7", [&] {
        if (r.opaque)
            format.setOpaque(true);
    });
    // The size keys start at kDesignKeys[8]; each set flag picks its size from kSizes, so when
    // several are set the last one in the table wins.
    for (size_t i = 0; i < DesignRecord::kSizes.size(); ++i)
        apply(kDesignKeys[8 + i], [&] {
            if (r.sizes[i])
                font.size = DesignRecord::kSizes[i];
        });
    // Bold and italic are stored as numbers, and only exactly 1 counts as on.
    apply("crums14", [&] { font.bold = r.bold == 1; });
    apply("crums15", [&] { font.italic = r.italic == 1; });
    format.setFont(font);
}

} // namespace

DesignRecord takeDesignRecord(const DesignControls &c)
{
    const EndLabelFormat &format = *c.endLabels;
    DesignRecord r;
    r.title = format.title();
    r.fontName = format.font().family;
    // Alignment slots 1 to 3 are one-hot: only the slot equal to the current alignment is true,
    // and slot 0 is never written here.
    for (int i = 1; i <= 3; ++i)
        r.alignment[size_t(i)] = format.alignment() == EndLabelAlignment(i);
    r.transparent = !format.opaque();
    r.opaque = format.opaque();
    for (size_t i = 0; i < DesignRecord::kSizes.size(); ++i)
        r.sizes[i] = format.font().size == DesignRecord::kSizes[i];
    r.bold = format.font().bold ? 1 : 0;
    r.italic = format.font().italic ? 1 : 0;
    // The strip colour is taken from lbl1[4] and the text colour from lbl1[0], with their raw
    // values stored as signed 32-bit numbers.
    r.stripColor = qint32(c.lbl1[4]->backColor().value);
    r.textColor = qint32(c.lbl1[0]->foreColor().value);
    r.gradient = gradientSettings();
    return r;
}

std::array<QImage, 3> takeDesignPictures(DesignControls &c)
{
    return {c.picTpictureB->image(), c.picDPictureB->image(), c.pic[4]->image()};
}

void applyDesignKeys(DesignControls &c, const DesignKeys &keys, const std::function<void(int)> &reportFailure)
{
    const DesignRecord &r = keys.record;
    KeyApplier apply(keys, reportFailure);
    // The design's own title goes first, so no font of the file cuts it.
    c.endLabels->setTitle(QString());
    applyFormatKeys(c, r, apply);
    apply("crums1", [&] { c.endLabels->setTitle(r.title); });
    // Placed last, the titles stand where their alignment puts the new text.
    for (int i = 1; i <= 3; ++i)
        apply(kDesignKeys[size_t(2 + i)], [&] {
            if (r.alignment[size_t(i)])
                c.endLabels->setAlignment(EndLabelAlignment(i));
        });
    // The strip colour goes to both strip labels and is also painted over both strip pictures.
    apply("crums16", [&] {
        c.lbl1[4]->setBackColor(BgrColor(quint32(r.stripColor)));
        c.lbl1[5]->setBackColor(BgrColor(quint32(r.stripColor)));
        fillStrips(c, BgrColor(quint32(r.stripColor)));
    });
    apply("crums17", [&] {
        c.lbl1[0]->setForeColor(BgrColor(quint32(r.textColor)));
        c.lbl1[1]->setForeColor(BgrColor(quint32(r.textColor)));
    });
    GradientSettings &g = gradientSettings();
    apply("crums17a", [&] {
        g.EndLabelGradient = r.gradient.EndLabelGradient;
        if (g.EndLabelGradient)
            g.GradientDefined = true;
    });
    // A failed crums17a leaves the gradient switched off, not as it was.
    if (keys.failureOf("crums17a"))
        g.EndLabelGradient = false;
    apply("crums17b", [&] { g.GradientPattern = r.gradient.GradientPattern; });
    apply("crums17c", [&] { g.GradientRed = r.gradient.GradientRed; });
    apply("crums17d", [&] { g.GradientGreen = r.gradient.GradientGreen; });
    apply("crums17e", [&] { g.GradientBlue = r.gradient.GradientBlue; });
    apply("crums17f", [&] { g.GradientMode = r.gradient.GradientMode; });
    apply("crums17g", [&] { g.GradientHDirection = r.gradient.GradientHDirection; });
    apply("crums17h", [&] { g.GradientVDirection = r.gradient.GradientVDirection; });
}

void showDesignPicture(DesignControls &c, DesignPicture which, const QImage &picture)
{
    PictureBox *panel = panelOf(c, which);
    // An emptied picture holds none, so that printing leaves it out and
    // shows the strip colour beneath.
    QImage shown;
    // A picture is drawn at the top left of a white image of the panel's current size. A smaller
    // picture therefore leaves white to its right and below, and a larger one is cropped.
    if (!picture.isNull()) {
        shown = QImage(panel->image().size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        painter.drawImage(0, 0, picture);
    }
    panel->canvas().setPicture(shown);
    // The end-label picture is set on the second strip as well.
    if (which == EndLabelPicture)
        c.pic[5]->canvas().setPicture(shown);
}

void resetToNewDesign(DesignControls &c)
{
    // Only the gradient pattern is reset, to 7; the other gradient values stay.
    gradientSettings().GradientPattern = 7;
    c.lbl1[0]->setForeColor(BgrColor(0x000000));
    c.lbl1[1]->setForeColor(BgrColor(0x000000));
    c.lbl1[4]->setBackColor(BgrColor(0xFFFFFF));
    c.lbl1[5]->setBackColor(BgrColor(0xFFFFFF));
    c.endLabels->setTitle(QStringLiteral("QLN"));
    // The top and bottom panels are emptied, while the end-label strips are only repainted white.
    showDesignPicture(c, TopPicture, QImage());
    showDesignPicture(c, BottomPicture, QImage());
    fillStrips(c, BgrColor(0xFFFFFF));
}

} // namespace orv
