#include "platform/PastedText.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <utility>
#include <vector>

namespace orv {
namespace {

// A document that reads nothing its text names.
class ReadsNothing final : public QTextDocument {
  protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// The places and lengths of the pictures in a document, in its order.
std::vector<std::pair<int, int>> picturesOf(const QTextDocument &document)
{
    std::vector<std::pair<int, int>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (piece.fragment().charFormat().isImageFormat())
                pictures.emplace_back(piece.fragment().position(), piece.fragment().length());
    return pictures;
}

QTextDocumentFragment withoutPictures(const QTextDocumentFragment &fragment)
{
    ReadsNothing document;
    QTextCursor cursor(&document);
    cursor.insertFragment(fragment);
    const auto pictures = picturesOf(document);
    if (pictures.empty())
        return fragment;
    // The last first, so that the places of those before stay as they are.
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        cursor.setPosition(picture->first);
        cursor.setPosition(picture->first + picture->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.select(QTextCursor::Document);
    return QTextDocumentFragment(cursor);
}

// Markdown may hold HTML, whose pictures, backgrounds and style sheets Qt's
// own markdown reader would load from the disk through a document of its own.
QTextDocumentFragment fromMarkdown(const QString &markdown)
{
    ReadsNothing reader;
    reader.setMarkdown(markdown);
    return QTextDocumentFragment(&reader);
}

} // namespace

QTextDocumentFragment pastedFragment(const QMimeData &source)
{
    static const QString markdown = QStringLiteral("text/markdown");
    const QStringList formats = source.formats();
    if (!formats.isEmpty() && formats.front() == markdown)
        return withoutPictures(fromMarkdown(QString::fromUtf8(source.data(markdown))));
    if (source.hasHtml()) {
        const ReadsNothing reader;
        return withoutPictures(QTextDocumentFragment::fromHtml(source.html(), &reader));
    }
    return QTextDocumentFragment::fromPlainText(source.text());
}

} // namespace orv
