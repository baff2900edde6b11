#pragma once

#include <QByteArray>
#include <QString>

namespace orv::test {

// A title the older program's code page (Windows-1252) holds whole, and the
// bytes it has there; its files must carry these bytes, not UTF-8.
inline const QString kCodePageText = QStringLiteral(u"Café – Noël");
inline const QByteArray kCodePageBytes = QByteArrayLiteral("Caf\xe9 \x96 No\xebl");

} // namespace orv::test
