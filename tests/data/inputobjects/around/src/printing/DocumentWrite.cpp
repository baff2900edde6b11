/*
 * Writes a text document to path in ODF format and reports success.
 */
#include <QTextDocument>
#include <QTextDocumentWriter>

bool written(const QTextDocument &document, const QString &path)
{
    QTextDocumentWriter writer(path, "odf");
    return writer.write(&document);
}
