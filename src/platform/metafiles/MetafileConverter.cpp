// The metafile module: Windows metafiles drawn through SVG. Built as a module
// of its own and loaded on the first metafile (platform/Metafiles.cpp).

#include "platform/MetafileConverter.h"
#include "platform/metafiles/SelfContainedSvg.h"
#include "platform/metafiles/WmfIntoSvg.h"

#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdlib>
#include <memory>

namespace orv {
namespace {

// Metafiles carry no pixel size of their own beyond their frame; a screen's
// 96 dots an inch gives the size the old program showed them at.
constexpr double kMetafileDpi = 96.0;
// A metafile claiming a larger picture is taken as damaged.
constexpr int kMetafileMaxSide = 8000;

// Stores the reason for the caller's message and returns false, so each failure is one return.
bool fail(QString &why, const char *reason)
{
    why = QString::fromLatin1(reason);
    return false;
}

bool drawSvg(const QByteArray &svg, QSize size, QImage &picture, QString &why)
{
    // Malformed SVG or entity declarations yield an empty array, which leaves the renderer
    // invalid.
    QSvgRenderer renderer(selfContainedSvg(svg));
    if (!renderer.isValid())
        return fail(why, "the metafile gave no drawing");
    // The EMF path passes an empty size, so the SVG's own size decides; the WMF path passes its
    // 96-dpi display size.
    if (size.isEmpty())
        size = renderer.defaultSize();
    // A zero side or a side of 8001 pixels is refused before an image that large is allocated.
    if (size.isEmpty() || size.width() > kMetafileMaxSide || size.height() > kMetafileMaxSide)
        return fail(why, "the metafile has no usable size");
    // Opaque format filled white: areas the drawing leaves untouched come out white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // Assigned only on success, so every failure leaves the caller's image as it was.
    picture = image;
    return true;
}

bool drawEmf(const QByteArray &data, QImage &picture, QString &why)
{
    generatorOptions options{};
    options.nameSpace = const_cast<char *>("svg");
    options.svgDelimiter = true;
    QByteArray contents = data; // the converter takes a writable buffer
    char *out = nullptr;
    size_t outLength = 0;
    const int ok = emf2svg(contents.data(), size_t(contents.size()), &out, &outLength, &options);
    // Frees the converter's buffer with free on every return, even when it reports failure after
    // allocating.
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    if (!ok || !out || outLength == 0)
        return fail(why, "the EMF file could not be read");
    return drawSvg(QByteArray(out, qsizetype(outLength)), {}, picture, why);
}

bool drawWmf(const QByteArray &data, QImage &picture, QString &why)
{
    wmfAPI_Options apiOptions{};
    apiOptions.function = wmf_svg_function;
    wmfAPI *api = nullptr;
    // Selects the library's SVG device and silences non-fatal record errors and diagnostic output.
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG,
                       &apiOptions) != wmf_E_None) {
        // Creation can fail with the handle already allocated; the guard below covers only a
        // successful creation.
        if (api)
            wmf_api_destroy(api);
        return fail(why, "the WMF reader could not start");
    }
    const std::unique_ptr<wmfAPI, decltype(&wmf_api_destroy)> guard(api, &wmf_api_destroy);
    QByteArray contents = data;
    wmfD_Rect bbox{};
    // The scan measures the bounding box that the SVG device and the playback both use.
    if (wmf_mem_open(api, reinterpret_cast<unsigned char *>(contents.data()), long(contents.size())) != wmf_E_None ||
        wmf_scan(api, 0, &bbox) != wmf_E_None)
        return fail(why, "the WMF file could not be read");
    unsigned int width = 0, height = 0;
    if (wmf_display_size(api, &width, &height, kMetafileDpi, kMetafileDpi) != wmf_E_None)
        return fail(why, "the WMF file has no size");
    wmf_svg_t *svg = WMF_SVG_GetData(api);
    svg->Description = const_cast<char *>("Orvanta");
    svg->bbox = bbox;
    svg->width = width;
    svg->height = height;
    QByteArray document;
    if (!playWmfIntoSvg(api, &bbox, document))
        return fail(why, "the WMF file could not be drawn");
    // Drawn at the display size rather than any size the SVG declares.
    return drawSvg(document, QSize(int(width), int(height)), picture, why);
}

} // namespace
} // namespace orv

// Exported unmangled so the loader can find it by name; enhanced chooses EMF, otherwise the data
// is read as WMF.
extern "C" __attribute__((visibility("default"))) bool orvanta_draw_metafile(bool enhanced, const QByteArray &data,
                                                                             QImage &picture, QString &why)
{
    return enhanced ? orv::drawEmf(data, picture, why) : orv::drawWmf(data, picture, why);
}
