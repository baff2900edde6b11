#include "icons/FolderWalker.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace orv {
namespace {

bool maskWildcardMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace

NameMask::NameMask(const QString &pattern) : pattern_(pattern), everything_(pattern == QLatin1String("*.*")) {}

bool NameMask::matches(const QString &name) const
{
    return everything_ || maskWildcardMatch(pattern_, name);
}

bool inNameOrder(const QString &a, const QString &b)
{
    const int byLetters = a.compare(b, Qt::CaseInsensitive);
    return byLetters != 0 ? byLetters < 0 : a < b;
}

QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

std::optional<WalkEntryStatus> readWalkEntryStatus(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    WalkEntryStatus status;
    status.device = info.st_dev;
    if (S_ISLNK(info.st_mode))
        status.kind = WalkEntryStatus::Link;
    else if (S_ISDIR(info.st_mode))
        status.kind = WalkEntryStatus::Folder;
    else if (S_ISREG(info.st_mode))
        status.kind = WalkEntryStatus::File;
    return status;
}

FolderWalker::FolderWalker(const QString &mask, WalkStatusReader status) : mask_(mask), status_(std::move(status)) {}

QList<FolderWalker::Entry> FolderWalker::readFolder(const QString &folder) const
{
    QList<Entry> entries;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return entries;
    while (const dirent *item = ::readdir(dir)) {
        if (item->d_name[0] == '.')
            continue;
        const unsigned char type = item->d_type;
        if (type != DT_REG && type != DT_DIR && type != DT_UNKNOWN)
            continue;
        Entry entry{QFile::decodeName(item->d_name), false};
        // The kind the listing gives saves asking for each file; folders are
        // asked all the same, for the device they lie on.
        if (type != DT_REG) {
            const std::optional<WalkEntryStatus> status = status_(folder + entry.name);
            if (!status || status->kind == WalkEntryStatus::Link || status->kind == WalkEntryStatus::Other)
                continue;
            entry.folder = status->kind == WalkEntryStatus::Folder;
            if (entry.folder && status->device != device_)
                continue;
        }
        entries.append(std::move(entry));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return inNameOrder(a.name, b.name); });
    return entries;
}

void FolderWalker::start(const QString &root, bool intoSubFolders)
{
    stopped_ = false;
    intoSubFolders_ = intoSubFolders;
    pending_.clear();
    entries_.clear();
    phase_ = Phase::Between;
    const QString folder = withTrailingSlash(root);
    const std::optional<WalkEntryStatus> status = status_(folder);
    if (!status || status->kind != WalkEntryStatus::Folder)
        return;
    device_ = status->device;
    pending_.append(folder);
}

FolderWalker::Step FolderWalker::next(QString &path)
{
    if (stopped_)
        return Step::End;
    if (phase_ == Phase::Entered) {
        entries_ = readFolder(folder_);
        nextEntry_ = 0;
        phase_ = Phase::Listing;
    }
    if (phase_ == Phase::Listing) {
        while (nextEntry_ < entries_.size()) {
            const Entry &entry = entries_[nextEntry_++];
            if (mask_.matches(entry.name)) {
                path = folder_ + entry.name;
                return Step::Match;
            }
        }
        for (auto it = entries_.crbegin(); intoSubFolders_ && it != entries_.crend(); ++it) {
            if (it->folder)
                pending_.append(folder_ + it->name + QLatin1Char('/'));
        }
        entries_.clear();
        phase_ = Phase::Between;
        path = folder_;
        return Step::FolderListed;
    }
    if (pending_.isEmpty())
        return Step::End;
    folder_ = pending_.takeLast();
    phase_ = Phase::Entered;
    path = folder_;
    return Step::Folder;
}

void FolderWalker::walk(const QString &root, const std::function<void(const QString &path)> &match)
{
    start(root);
    QString path;
    for (Step step = next(path); step != Step::End; step = next(path)) {
        if (step == Step::Match)
            match(path);
    }
}

} // namespace orv
