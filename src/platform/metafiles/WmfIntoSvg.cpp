/*
 * Plays a WMF through libwmf's SVG device, with the device's shape and text functions wrapped.
 * Each wrapper swaps the brush, pen, text and point colours for fixed named colours, one per kind,
 * and then calls the saved device function. Afterwards it restores the metafile's colours and
 * rewrites, in the SVG just appended, style values naming those colours as the real colours in
 * #rrggbb form. Texts are HTML-escaped before the device writes them.
 */
#include "platform/metafiles/WmfIntoSvg.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <libwmf/api.h>
#include <libwmf/ipa.h>
#include <libwmf/svg.h>

namespace orv {
namespace {

// Colours the device has names of their own for, no two alike, one for each
// kind of colour a drawing takes.
struct NamedColour {
    wmfRGB rgb;
    const char *name;
};
// Four distinct names, so a name found in a style value maps back to exactly one kind of colour.
constexpr NamedColour kForBrush{{240, 248, 255}, "aliceblue"};
constexpr NamedColour kForPen{{250, 235, 215}, "antiquewhite"};
constexpr NamedColour kForText{{255, 228, 196}, "bisque"};
constexpr NamedColour kForPoint{{255, 235, 205}, "blanchedalmond"};

// One of a drawing's colours while the device writes it.
struct StandIn {
    // Where the drawing keeps the colour, the metafile's value to put back, and the name the
    // device writes in its place.
    wmfRGB *colour;
    wmfRGB own;
    const char *name;
};

struct Writer {
    // Everything the device writes during playback; device holds the function table as it was
    // before the wrappers replaced it.
    QByteArray svg;
    wmfFunctionReference device{};
};

int putText(char *text, void *context)
{
    static_cast<Writer *>(context)->svg.append(text);
    return 0;
}

int clearOutput(void *context)
{
    static_cast<Writer *>(context)->svg.clear();
    return 0;
}

// The device writes colours only in style attributes, and an escaped text
// cannot end or begin one.
void nameOwnColours(QByteArray &svg, qsizetype from, const QVarLengthArray<StandIn, 4> &standIns)
{
    static const QByteArray kStyle = QByteArrayLiteral("style=\"");
    // Scans only what the last call appended; the next search resumes just past the closing quote
    // of the rewritten attribute, whose length may have changed.
    for (qsizetype at = svg.indexOf(kStyle, from); at >= 0; at = svg.indexOf(kStyle, at)) {
        const qsizetype begin = at + kStyle.size();
        const qsizetype end = svg.indexOf('"', begin);
        if (end < 0)
            return;
        QList<QByteArray> declarations = svg.mid(begin, end - begin).split(';');
        for (QByteArray &declaration : declarations) {
            const qsizetype colon = declaration.indexOf(':');
            if (colon < 0)
                continue;
            // Only the value is trimmed and compared: with a brush of (255,0,0), "fill: aliceblue"
            // becomes "fill:#ff0000", keeping the text up to the colon.
            const QByteArray value = declaration.mid(colon + 1).trimmed();
            for (const StandIn &standIn : standIns)
                if (value == standIn.name)
                    declaration = declaration.left(colon + 1) +
                                  QColor(standIn.own.r, standIn.own.g, standIn.own.b).name().toLatin1();
        }
        const QByteArray style = declarations.join(';');
        svg.replace(begin, end - begin, style);
        at = begin + style.size() + 1;
    }
}

template <typename Drawing, void (*wmfFunctionReference::*Slot)(wmfAPI *, Drawing *)>
void drawInOwnColours(wmfAPI *api, Drawing *drawing)
{
    Writer &writer = *static_cast<Writer *>(api->user_data);
    QVarLengthArray<StandIn, 4> standIns;
    const auto standIn = [&](wmfRGB *colour, const NamedColour &named) {
        standIns.append({colour, *colour, named.name});
        *colour = named.rgb;
    };
    wmfDC *const dc = drawing->dc;
    if (dc->brush)
        standIn(&dc->brush->lbColor, kForBrush);
    if (dc->pen)
        standIn(&dc->pen->lopnColor, kForPen);
    standIn(&dc->textcolor, kForText);
    if constexpr (requires { drawing->color; })
        standIn(&drawing->color, kForPoint);
    const qsizetype from = writer.svg.size();
    (writer.device.*Slot)(api, drawing);
    // The metafile's colours are restored before renaming, so later records and the device context
    // see them unchanged.
    for (const StandIn &s : standIns)
        *s.colour = s.own;
    nameOwnColours(writer.svg, from, standIns);
}

void drawEscapedText(wmfAPI *api, wmfDrawText_t *text)
{
    // Latin-1 gives back the very bytes, whatever the text's code page.
    QByteArray escaped = QString::fromLatin1(text->str).toHtmlEscaped().toLatin1();
    // The escaped copy lives only in this frame, so the record's own pointer is put back after
    // drawing.
    char *const original = text->str;
    text->str = escaped.data();
    drawInOwnColours<wmfDrawText_t, &wmfFunctionReference::draw_text>(api, text);
    text->str = original;
}

template <typename Drawing, void (*wmfFunctionReference::*Slot)(wmfAPI *, Drawing *)>
void inOwnColours(wmfFunctionReference &functions)
{
    functions.*Slot = drawInOwnColours<Drawing, Slot>;
}

// Every drawing the device writes as shapes and texts; pictures keep theirs.
void writeInOwnColours(wmfFunctionReference &functions)
{
    using F = wmfFunctionReference;
    inOwnColours<wmfFlood_t, &F::flood_interior>(functions);
    inOwnColours<wmfFlood_t, &F::flood_exterior>(functions);
    inOwnColours<wmfDrawPixel_t, &F::draw_pixel>(functions);
    inOwnColours<wmfDrawArc_t, &F::draw_pie>(functions);
    inOwnColours<wmfDrawArc_t, &F::draw_chord>(functions);
    inOwnColours<wmfDrawArc_t, &F::draw_arc>(functions);
    inOwnColours<wmfDrawArc_t, &F::draw_ellipse>(functions);
    inOwnColours<wmfDrawLine_t, &F::draw_line>(functions);
    inOwnColours<wmfPolyLine_t, &F::poly_line>(functions);
    inOwnColours<wmfPolyLine_t, &F::draw_polygon>(functions);
    inOwnColours<wmfPolyPoly_t, &F::draw_polypolygon>(functions);
    inOwnColours<wmfDrawRectangle_t, &F::draw_rectangle>(functions);
    inOwnColours<wmfROP_Draw_t, &F::rop_draw>(functions);
    inOwnColours<wmfPolyRectangle_t, &F::region_frame>(functions);
    inOwnColours<wmfPolyRectangle_t, &F::region_paint>(functions);
    functions.draw_text = drawEscapedText;
}

} // namespace

bool playWmfIntoSvg(wmfAPI *api, wmfD_Rect *bbox, QByteArray &svg)
{
    Writer writer;
    auto *functions = static_cast<wmfFunctionReference *>(api->function_reference);
    // Copied before the wrappers are installed; the wrappers call through this copy, so they never
    // reach themselves.
    writer.device = *functions;
    writeInOwnColours(*functions);
    api->user_data = &writer;
    wmfStream stream{&writer, putText, clearOutput};
    WMF_SVG_GetData(api)->out = &stream;
    const bool played = wmf_play(api, 0, bbox) == wmf_E_None;
    *functions = writer.device;
    WMF_SVG_GetData(api)->out = nullptr;
    api->user_data = nullptr;
    // What was written is returned even when playback failed; the result says whether it
    // succeeded.
    svg = writer.svg;
    return played;
}

} // namespace orv
