#include "platform/HiddenTemporaryName.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

namespace orv {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kTemporaryHexDigits = 8;

} // namespace

QByteArray hiddenNameBeside(const QFileInfo &target)
{
    return QFile::encodeName(
        target.absolutePath() + QStringLiteral("/.") + target.fileName() +
        QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), kTemporaryHexDigits, 16, QLatin1Char('0')) +
        QLatin1String(kTemporarySuffix.data(), qsizetype(kTemporarySuffix.size())));
}

bool isHiddenTemporaryName(std::string_view name)
{
    const size_t tail = kTemporaryHexDigits + kTemporarySuffix.size();
    if (name.size() < 3 + tail || name.front() != '.' || !name.ends_with(kTemporarySuffix) ||
        name[name.size() - tail - 1] != '.')
        return false;
    const std::string_view hex = name.substr(name.size() - tail, kTemporaryHexDigits);
    return std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool makeHiddenName(const QFileInfo &target, QByteArray &name, const std::function<bool(const QByteArray &)> &make)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = hiddenNameBeside(target);
        if (make(candidate)) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace orv
