#include "projects/ZipFiles.h"

#include "platform/AtomicFile.h"
#include "platform/FileErrorNumbers.h"
#include "platform/InputFile.h"
#include "platform/LoadedLibrary.h"
#include "platform/NoFileNamed.h"
#include "platform/PictureResult.h"
#include "platform/ScratchFile.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <zip.h>

namespace orv {
namespace {

// The step that wrote the archive, as its error messages number it.
constexpr int kZipStepWrite = 101;

QString zippingError(int number, int step)
{
    return QStringLiteral("Encountered ZIPPING file\nERROR: %1(%2)\n%3")
        .arg(number)
        .arg(step)
        .arg(vb::errorText(number));
}

bool isPattern(const QString &part)
{
    const QString name = QFileInfo(part).fileName();
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The files one part of the list names; a plain path that is missing gives
// itself, so that adding it reports it.
QStringList expandListPart(const QString &part)
{
    const QFileInfo info(part);
    if (!isPattern(part))
        return {info.absoluteFilePath()};
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(info.fileName()),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    const QDir dir = info.absoluteDir();
    // A link to nothing or a pipe is found too, so that the message names
    // what was not taken.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (pattern.match(entry).hasMatch())
            found.append(dir.filePath(entry));
    }
    return found;
}

// The files that go into the archive, each with the size it had when it was
// looked at, and those a pattern found that could not be read then, each
// with the error number and the reason for it.
struct ArchivedFiles {
    struct LeftOut {
        QString path;
        int number;
        QString why;
    };
    QStringList files;
    QList<qint64> sizes;
    QSet<QString> named; // the files the list names by path, which must go in
    QList<LeftOut> leftOut;
};

int readFailureNumber(InputFile::Failure failure)
{
    switch (failure) {
    case InputFile::Failure::None:
        return 0;
    case InputFile::Failure::Missing:
        return vb::FileNotFound;
    case InputFile::Failure::NotARegularFile:
    case InputFile::Failure::TooLarge:
        return vb::PathFileAccessError;
    case InputFile::Failure::Unreadable:
        return vb::PermissionDenied;
    }
    return vb::PathFileAccessError;
}

// Looks at each of the files, as they are now: only regular files of a
// project's sizes go in, each as long as it is now, since a pipe or a device
// would stall or fill the archive. One a pattern found that cannot be read
// is left out; one named by path fails the archive, and the message for it
// is given.
[[nodiscard]] std::optional<QString> keepReadable(ArchivedFiles &archived)
{
    const QStringList files = std::exchange(archived.files, {});
    archived.sizes.clear();
    for (const QString &file : files) {
        const InputFile input(file, kMaxPictureFileBytes);
        const int number = readFailureNumber(input.failure());
        if (number == 0) {
            archived.files.append(file);
            archived.sizes.append(input.size());
        } else if (archived.named.contains(file)) {
            return zippingError(number, kZipStepWrite);
        } else {
            archived.leftOut.append({file, number, input.errorString()});
        }
    }
    return std::nullopt;
}

// The message for files a pattern found and could not read: the first one's
// number and text, then each with why, and whether the archive was written
// with the rest.
QString leftOutMessage(const QList<ArchivedFiles::LeftOut> &leftOut, bool written)
{
    QString message = zippingError(leftOut.front().number, kZipStepWrite);
    for (const ArchivedFiles::LeftOut &file : leftOut)
        message +=
            QStringLiteral("\nThe file %1 could not be read: %2.").arg(QDir::toNativeSeparators(file.path), file.why);
    if (!written)
        return message + QStringLiteral("\nNo archive was written.");
    return message + (leftOut.size() == 1 ? QStringLiteral("\nThe archive was written without it.")
                                          : QStringLiteral("\nThe archive was written without them."));
}

// libzip and the compression and crypto libraries it brings are loaded with
// the first archive, not with the program: they would make every start wait.
struct LibZip {
    decltype(&::zip_source_function_create) zip_source_function_create;
    decltype(&::zip_source_seek_compute_offset) zip_source_seek_compute_offset;
    decltype(&::zip_error_to_data) zip_error_to_data;
    decltype(&::zip_open_from_source) zip_open_from_source;
    decltype(&::zip_source_file) zip_source_file;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_register_progress_callback_with_state) zip_register_progress_callback_with_state;
    decltype(&::zip_close) zip_close;
    decltype(&::zip_get_error) zip_get_error;
    decltype(&::zip_error_system_type) zip_error_system_type;
    decltype(&::zip_error_code_system) zip_error_code_system;
    QString failure;
};

const LibZip &libZip()
{
    static const LibZip loaded = [] {
        LoadedLibrary library(QStringLiteral("zip"), 4);
        LibZip zip{};
        library.take(zip.zip_source_function_create, "zip_source_function_create");
        library.take(zip.zip_source_seek_compute_offset, "zip_source_seek_compute_offset");
        library.take(zip.zip_error_to_data, "zip_error_to_data");
        library.take(zip.zip_open_from_source, "zip_open_from_source");
        library.take(zip.zip_source_file, "zip_source_file");
        library.take(zip.zip_file_add, "zip_file_add");
        library.take(zip.zip_source_free, "zip_source_free");
        library.take(zip.zip_discard, "zip_discard");
        library.take(zip.zip_register_progress_callback_with_state, "zip_register_progress_callback_with_state");
        library.take(zip.zip_close, "zip_close");
        library.take(zip.zip_get_error, "zip_get_error");
        library.take(zip.zip_error_system_type, "zip_error_system_type");
        library.take(zip.zip_error_code_system, "zip_error_code_system");
        zip.failure = library.failure();
        return zip;
    }();
    return loaded;
}

void reportZipProgress(zip_t *, double done, void *state)
{
    (*static_cast<const std::function<void(int)> *>(state))(int(done * 100));
}

// Where libzip writes the archive: a file as libzip makes it, so that no
// more than an entry's buffers are held however large the archive grows.
// libzip seeks back to fill in each entry's header once its data is
// written; a write the disk refuses from then on is noted: some refuse the
// write back itself, fusefat takes it and refuses the next write at the end.
// The file keeps the first failed write with its reason; a stop asked for
// fails the next write, so that libzip gives up within an entry.
class ArchiveSink {
  public:
    ArchiveSink(const LibZip &lib, QIODevice &file, const std::function<bool()> &stopAsked)
        : lib_(lib), file_(file), stopAsked_(stopAsked)
    {
    }

    // An empty archive writing into the file; nothing when libzip could not
    // make one.
    zip_t *openArchive()
    {
        zip_source_t *source = lib_.zip_source_function_create(&ArchiveSink::command, this, nullptr);
        if (!source)
            return nullptr;
        zip_t *zip = lib_.zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        if (!zip)
            lib_.zip_source_free(source);
        return zip;
    }

    bool stopped() const { return stopped_; }
    bool refusedAfterWriteBack() const { return refusedAfterWriteBack_; }

  private:
    static zip_int64_t command(void *state, void *data, zip_uint64_t length, zip_source_cmd_t cmd)
    {
        return static_cast<ArchiveSink *>(state)->run(data, length, cmd);
    }

    zip_int64_t fail(int zipError, int systemError = 0)
    {
        error_ = {zipError, systemError, nullptr};
        return -1;
    }

    zip_int64_t run(void *data, zip_uint64_t length, zip_source_cmd_t cmd)
    {
        switch (cmd) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE | ZIP_SOURCE_SUPPORTS_WRITABLE;
        case ZIP_SOURCE_STAT:
            // There is no archive to read yet: libzip starts a new one.
            return fail(ZIP_ER_READ, ENOENT);
        case ZIP_SOURCE_ERROR:
            return lib_.zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_BEGIN_WRITE:
        case ZIP_SOURCE_COMMIT_WRITE:
        case ZIP_SOURCE_ROLLBACK_WRITE:
        case ZIP_SOURCE_REMOVE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_WRITE:
            return write(data, length);
        case ZIP_SOURCE_SEEK_WRITE: {
            const zip_int64_t to =
                lib_.zip_source_seek_compute_offset(zip_uint64_t(file_.pos()), end_, data, length, &error_);
            if (to < 0)
                return -1;
            // A header written back may reach the disk only as the file
            // seeks away from it.
            if (file_.seek(to)) {
                seekedBack_ = seekedBack_ || writingBack();
                return 0;
            }
            refusedAfterWriteBack_ = seekedBack_;
            return fail(ZIP_ER_SEEK, EIO);
        }
        case ZIP_SOURCE_TELL_WRITE:
            return file_.pos();
        default:
            // The archive is only written, never read back.
            return fail(ZIP_ER_OPNOTSUPP);
        }
    }

    bool writingBack() const { return zip_uint64_t(file_.pos()) < end_; }

    zip_int64_t write(const void *data, zip_uint64_t length)
    {
        if (stopAsked_ && stopAsked_()) {
            stopped_ = true;
            return fail(ZIP_ER_CANCELLED);
        }
        if (file_.write(static_cast<const char *>(data), qint64(length)) != qint64(length)) {
            refusedAfterWriteBack_ = seekedBack_;
            return fail(ZIP_ER_WRITE, EIO);
        }
        end_ = std::max(end_, zip_uint64_t(file_.pos()));
        return zip_int64_t(length);
    }

    const LibZip &lib_;
    QIODevice &file_;
    const std::function<bool()> &stopAsked_;
    zip_error_t error_{};
    zip_uint64_t end_ = 0; // the archive's length so far
    bool stopped_ = false;
    bool seekedBack_ = false; // whether libzip has gone back into what it wrote
    bool refusedAfterWriteBack_ = false;
};

// How libzip's making of an archive into a file ended: written, stopped,
// or the message for a failure that is not the file's own (a listed file
// that could not be read, libzip's own). A write that failed is told by the
// file, with its reason; one refused once libzip had gone back is noted with it.
struct ArchiveRun {
    bool written = false;
    bool stopped = false;
    bool refusedAfterWriteBack = false;
    QString failure;
};

// Makes the archive of files (each of the size it had when looked at) in file.
[[nodiscard]] ArchiveRun writeArchive(const LibZip &lib, const QStringList &files, const QList<qint64> &sizes,
                                      QIODevice &file, const std::function<void(int)> &progress,
                                      const std::function<bool()> &stopAsked)
{
    const ArchiveRun libzipFailure{.written = false,
                                   .stopped = false,
                                   .refusedAfterWriteBack = false,
                                   .failure = zippingError(vb::PathFileAccessError, kZipStepWrite)};
    ArchiveSink sink(lib, file, stopAsked);
    zip_t *zip = sink.openArchive();
    if (!zip)
        return libzipFailure;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &name = files[i];
        zip_source_t *source = lib.zip_source_file(zip, QFile::encodeName(name).constData(), 0, sizes[i]);
        if (!source || lib.zip_file_add(zip, QFileInfo(name).fileName().toUtf8().constData(), source,
                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (source)
                lib.zip_source_free(source);
            lib.zip_discard(zip);
            return libzipFailure;
        }
    }
    if (progress)
        lib.zip_register_progress_callback_with_state(zip, 0.01, reportZipProgress, nullptr,
                                                      const_cast<std::function<void(int)> *>(&progress));
    if (lib.zip_close(zip) == 0)
        return {.written = true, .stopped = false, .refusedAfterWriteBack = false, .failure = {}};
    // Unless the file tells a failed write, the read of a listed file
    // failed, told by the system's reason (a file gone since it was looked
    // at is not found, as above), and libzip's own failures are an access
    // error. libzip does not say which file, and with a reason the number
    // needs none.
    const zip_error_t *why = lib.zip_get_error(zip);
    const int systemError = lib.zip_error_system_type(why) == ZIP_ET_SYS ? lib.zip_error_code_system(why) : 0;
    lib.zip_discard(zip);
    return {.written = false,
            .stopped = sink.stopped(),
            .refusedAfterWriteBack = sink.refusedAfterWriteBack(),
            .failure =
                zippingError(systemError != 0 ? vb::fileErrorNumber(files.front(), systemError, vb::FileAccess::Read)
                                              : vb::PathFileAccessError,
                             kZipStepWrite)};
}

// The message for an archive that could not be written: the number and its
// text, then what could not be written and why, in the system's words.
QString writeFailure(const QString &what, const FileWriteFailure &failure)
{
    QString message = zippingError(failure.number, kZipStepWrite);
    if (failure.systemError != 0)
        message += QStringLiteral("\n%1 could not be written: %2.").arg(what, whyNotWritten(failure));
    return message;
}

QString archiveWriteFailure(const QString &archive, const FileWriteFailure &failure)
{
    return writeFailure(QStringLiteral("The file ") + QDir::toNativeSeparators(archive), failure);
}

QString scratchWriteFailure(const FileWriteFailure &failure)
{
    return writeFailure(QStringLiteral("A temporary file in ") + QDir::toNativeSeparators(ScratchFile::folder()),
                        failure);
}

// Whether the archive's disk failed it for want of room, which no second
// way of writing it finds.
bool noRoomFor(const AtomicFileWriter &archiveFile)
{
    FileWriteFailure failure;
    return archiveFile.failed(&failure) &&
           (failure.systemError == ENOSPC || failure.systemError == EDQUOT || failure.systemError == EFBIG);
}

constexpr qint64 kCopyChunk = 1 << 20;

// Copies the whole archive made in scratch into the writer's file, freshly
// opened, in chunks and in order, as a disk that takes no write back takes
// it. "" when copied, else the message for the user.
[[nodiscard]] QString copyWholeArchive(ScratchFile &scratch, AtomicFileWriter &archiveFile, const QString &archive,
                                       const std::function<void(int)> &progress, const std::function<bool()> &stopAsked)
{
    FileWriteFailure failure;
    const qint64 total = scratch.size();
    QIODevice &to = archiveFile.device();
    for (qint64 done = 0; done < total;) {
        if (stopAsked && stopAsked())
            return zippingError(vb::CancelSelected, kZipStepWrite);
        const QByteArray chunk = scratch.seek(done) ? scratch.read(std::min(kCopyChunk, total - done)) : QByteArray();
        if (chunk.isEmpty()) {
            if (!scratch.failed(&failure))
                failure = fileFailure(ScratchFile::folder(), EIO); // shorter than it was written
            return scratchWriteFailure(failure);
        }
        if (to.write(chunk) != chunk.size()) {
            (void)archiveFile.failed(&failure);
            return archiveWriteFailure(archive, failure);
        }
        done += chunk.size();
        if (progress)
            progress(50 + int(50 * done / total));
    }
    return {};
}

// The archive made where writing back works, in a file of the program's own
// in the temporary folder, and then copied whole into the writer's file:
// for a disk that refuses to write back (vfat through FUSE, many mounts of
// network storage). Half the progress each.
[[nodiscard]] QString zipThroughScratch(const LibZip &lib, const QStringList &files, const QList<qint64> &sizes,
                                        AtomicFileWriter &archiveFile, const QString &archive,
                                        const std::function<void(int)> &progress,
                                        const std::function<bool()> &stopAsked, bool &inputFailed)
{
    // The writer's file starts again, which gives back the room the part
    // written there took.
    FileWriteFailure failure;
    if (!archiveFile.open(&failure))
        return archiveWriteFailure(archive, failure);
    ScratchFile scratch;
    if (!scratch.open(&failure))
        return scratchWriteFailure(failure);
    const std::function<void(int)> firstHalf =
        progress ? [&progress](int percent) { progress(percent / 2); } : std::function<void(int)>();
    const ArchiveRun run = writeArchive(lib, files, sizes, scratch, firstHalf, stopAsked);
    if (run.stopped)
        return zippingError(vb::CancelSelected, kZipStepWrite);
    if (scratch.failed(&failure))
        return scratchWriteFailure(failure);
    if (!run.written) {
        inputFailed = true;
        return run.failure;
    }
    return copyWholeArchive(scratch, archiveFile, archive, progress, stopAsked);
}

// One try at the archive in archiveFile, up to its commit: "" when it is
// there whole, else the message. inputFailed tells of a try that failed on
// the read of a listed file (or in libzip itself), as a file gone since it
// was looked at makes it fail.
[[nodiscard]] QString tryArchive(const LibZip &lib, const ArchivedFiles &archived, AtomicFileWriter &archiveFile,
                                 const QString &archive, const std::function<void(int)> &progress,
                                 const std::function<bool()> &stopAsked, bool &inputFailed)
{
    // A disk that may misplace what follows a write back without a word is
    // not tried at all.
    const bool throughScratch = ScratchFile::neededFor(archiveFile);
    const ArchiveRun run =
        throughScratch ? ArchiveRun{}
                       : writeArchive(lib, archived.files, archived.sizes, archiveFile.device(), progress, stopAsked);
    if (run.stopped)
        return zippingError(vb::CancelSelected, kZipStepWrite);
    if (throughScratch || (run.refusedAfterWriteBack && !noRoomFor(archiveFile)))
        return zipThroughScratch(lib, archived.files, archived.sizes, archiveFile, archive, progress, stopAsked,
                                 inputFailed);
    FileWriteFailure failure;
    if (archiveFile.failed(&failure))
        return archiveWriteFailure(archive, failure);
    inputFailed = !run.written;
    return run.failure;
}

} // namespace

QString ZipFiles(const QString &folder, const QString &archive, const QString &list,
                 const std::function<void(int)> &progress, const std::function<bool()> &stopAsked)
{
    if (!QFileInfo(folder).isDir())
        return folder + QStringLiteral("\nDirectory does not exist.");

    ArchivedFiles archived;
    QSet<QString> seen;
    for (const QString &part : list.split(QLatin1Char('!'), Qt::SkipEmptyParts)) {
        for (const QString &file : expandListPart(part)) {
            if (!seen.contains(file)) {
                seen.insert(file);
                archived.files.append(file);
                if (!isPattern(part))
                    archived.named.insert(file);
            }
        }
    }
    if (archived.files.isEmpty())
        return zippingError(vb::FileNotFound, kZipStepWrite);
    if (const std::optional<QString> failed = keepReadable(archived))
        return *failed;
    if (archived.files.isEmpty())
        return leftOutMessage(archived.leftOut, false);

    if (namesNoFile(archive))
        return zippingError(vb::BadFileNameOrNumber, kZipStepWrite) + QLatin1Char('\n') + noFileNamedText(archive);
    // The folder is the one the system reaches, its links followed, as the
    // writer finds it.
    AtomicFileWriter archiveFile(archive);
    FileWriteFailure failure;
    if (!archiveFile.open(&failure))
        return failure.number == vb::PathNotFound ? zippingError(vb::PathNotFound, kZipStepWrite)
                                                  : archiveWriteFailure(archive, failure);
    const LibZip &lib = libZip();
    if (!lib.failure.isEmpty())
        return zippingError(vb::FileNotFound, kZipStepWrite) + QStringLiteral("\n") + lib.failure;
    // What a try given up shows stays until the archive made again gets past it.
    int shown = -1;
    const std::function<void(int)> told = progress ? [&](int percent) {
        if (percent > shown)
            progress(shown = percent);
    } : std::function<void(int)>();
    // A file a pattern found that cannot be read once the archive takes it
    // in (gone, or a link to nothing now) is left out, and the archive made
    // again without it; each try leaves out one more, or is the last.
    for (;;) {
        bool inputFailed = false;
        const QString message = tryArchive(lib, archived, archiveFile, archive, told, stopAsked, inputFailed);
        if (message.isEmpty())
            break;
        if (!inputFailed)
            return message;
        const qsizetype leftOutBefore = archived.leftOut.size();
        if (const std::optional<QString> failed = keepReadable(archived))
            return *failed;
        if (archived.leftOut.size() == leftOutBefore)
            return message;
        if (archived.files.isEmpty())
            return leftOutMessage(archived.leftOut, false);
        if (!archiveFile.open(&failure))
            return archiveWriteFailure(archive, failure);
    }
    if (!archiveFile.commit(&failure))
        return archiveWriteFailure(archive, failure);
    if (told)
        told(100);
    return archived.leftOut.isEmpty() ? QString() : leftOutMessage(archived.leftOut, true);
}

} // namespace orv
