/*
 * Opens a PDF writer on path and sets its resolution to 300 dots per inch.
 */
#include <QPdfWriter>

void begun(const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
}
