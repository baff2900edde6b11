#include "platform/metafiles/SelfContainedSvg.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orv {
namespace {

// Qt SVG hands an <image>'s inline data (after the last "base64,") to the
// picture readers, which guess its format: SVG data would be drawn as an SVG
// of its own, with its own references. Only data that starts as a PNG or JPEG
// file is kept; an SVG reader stops at its first byte.
bool isInlinePicture(QStringView reference)
{
    if (!reference.startsWith(u"data:"))
        return false;
    const qsizetype at = reference.lastIndexOf(u"base64,");
    if (at < 0)
        return false;
    const QByteArray picture = QByteArray::fromBase64(reference.mid(at + 7).toLatin1());
    return picture.startsWith("\x89PNG\r\n\x1a\n") || picture.startsWith("\xff\xd8\xff");
}

// Qt SVG reads an <image>'s reference as a file name unless it is inline
// data, so "#id" names a file there too.
bool isOwnReference(QStringView element, QStringView reference)
{
    return isInlinePicture(reference) || (reference.startsWith(u'#') && element != u"image");
}

// Every url(...) in a value names an element of the document.
bool hasOnlyOwnUrls(QStringView text)
{
    for (qsizetype at = text.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(u"url(", at + 1, Qt::CaseInsensitive)) {
        const QStringView inside = text.mid(at + 4).trimmed();
        if (!inside.startsWith(u'#') && !inside.startsWith(u"'#") && !inside.startsWith(u"\"#"))
            return false;
    }
    return true;
}

// Neither converter writes a style sheet: one in their SVG came from the
// metafile's text.
bool isLeftOut(const QXmlStreamReader &reader)
{
    const QStringView element = reader.name();
    if (element == u"style")
        return true;
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        const QStringView value = attribute.value();
        if (attribute.name() == u"href" ? !isOwnReference(element, value) : !hasOnlyOwnUrls(value))
            return true;
    }
    return false;
}

void writeStart(QXmlStreamWriter &writer, const QXmlStreamReader &reader)
{
    writer.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
}

} // namespace

QByteArray selfContainedSvg(const QByteArray &svg)
{
    QXmlStreamReader reader(svg);
    // As Qt SVG reads it: prefixes are part of the names.
    reader.setNamespaceProcessing(false);
    QByteArray document;
    QXmlStreamWriter writer(&document);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty() || !reader.notationDeclarations().isEmpty())
                return {};
            break;
        case QXmlStreamReader::EntityReference:
            return {};
        case QXmlStreamReader::StartElement:
            if (isLeftOut(reader))
                reader.skipCurrentElement();
            else
                writeStart(writer, reader);
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default: // comments and processing instructions
            break;
        }
    }
    return reader.hasError() ? QByteArray() : document;
}

} // namespace orv
