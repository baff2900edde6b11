#pragma once

#include <QString>

namespace orv {

// A file size as the older-file prompt shows it: bytes with thousands
// separators below 1 KB, then KB, MB and GB with three significant digits
// ("1,000 bytes", "1.50 KB", "20.0 KB", "2.00 MB").
QString FormatFileSize(qint64 bytes);

} // namespace orv
