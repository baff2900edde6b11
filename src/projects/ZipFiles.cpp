#include "projects/ZipFiles.h"

#include "platform/AtomicFile.h"
#include "platform/FileErrorNumbers.h"
#include "platform/InputFile.h"
#include "platform/LoadedLibrary.h"
#include "platform/PictureResult.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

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

// The files one part of the list names; a plain path that is missing gives
// itself, so that adding it reports it.
QStringList expandListPart(const QString &part)
{
    const QFileInfo info(part);
    const QString name = info.fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return {info.absoluteFilePath()};
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(name),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    const QDir dir = info.absoluteDir();
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (pattern.match(entry).hasMatch())
            found.append(dir.filePath(entry));
    }
    return found;
}

// libzip and the compression and crypto libraries it brings are loaded with
// the first archive, not with the program: they would make every start wait.
struct LibZip {
    decltype(&::zip_source_buffer_create) zip_source_buffer_create;
    decltype(&::zip_open_from_source) zip_open_from_source;
    decltype(&::zip_source_keep) zip_source_keep;
    decltype(&::zip_source_open) zip_source_open;
    decltype(&::zip_source_read) zip_source_read;
    decltype(&::zip_source_close) zip_source_close;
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
        library.take(zip.zip_source_buffer_create, "zip_source_buffer_create");
        library.take(zip.zip_open_from_source, "zip_open_from_source");
        library.take(zip.zip_source_keep, "zip_source_keep");
        library.take(zip.zip_source_open, "zip_source_open");
        library.take(zip.zip_source_read, "zip_source_read");
        library.take(zip.zip_source_close, "zip_source_close");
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

// The archive's bytes in memory, which outlive the archive that wrote them.
class ArchiveBuffer {
  public:
    explicit ArchiveBuffer(const LibZip &lib) : lib_(lib), source_(lib.zip_source_buffer_create(nullptr, 0, 0, nullptr))
    {
    }
    ~ArchiveBuffer()
    {
        if (source_)
            lib_.zip_source_free(source_);
    }
    ArchiveBuffer(const ArchiveBuffer &) = delete;
    ArchiveBuffer &operator=(const ArchiveBuffer &) = delete;

    // An empty archive writing into the buffer; nothing when there is no
    // memory for it.
    zip_t *openArchive()
    {
        if (!source_)
            return nullptr;
        zip_t *zip = lib_.zip_open_from_source(source_, ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The archive frees its source when it closes; the bytes are read after.
        if (zip)
            lib_.zip_source_keep(source_);
        return zip;
    }

    // Hands the finished bytes to out in large pieces, up to the first
    // write out refuses (out keeps why); false when they could not be read
    // back.
    bool copyTo(QIODevice &out)
    {
        if (lib_.zip_source_open(source_) != 0)
            return false;
        constexpr zip_uint64_t kPiece = 1 << 20;
        QByteArray piece(qsizetype(kPiece), Qt::Uninitialized);
        zip_int64_t n = 0;
        do
            n = lib_.zip_source_read(source_, piece.data(), kPiece);
        while (n > 0 && out.write(piece.constData(), n) == n);
        lib_.zip_source_close(source_);
        return n >= 0;
    }

  private:
    const LibZip &lib_;
    zip_source_t *source_;
};

} // namespace

QString ZipFiles(const QString &folder, const QString &archive, const QString &list,
                 const std::function<void(int)> &progress)
{
    if (!QFileInfo(folder).isDir())
        return folder + QStringLiteral("\nDirectory does not exist.");

    QStringList files;
    QSet<QString> seen;
    for (const QString &part : list.split(QLatin1Char('!'), Qt::SkipEmptyParts)) {
        for (const QString &file : expandListPart(part)) {
            if (!seen.contains(file)) {
                seen.insert(file);
                files.append(file);
            }
        }
    }
    if (files.isEmpty())
        return zippingError(vb::FileNotFound, kZipStepWrite);
    // Only regular files of a project's sizes go in, each as long as it was
    // when looked at: a pipe or a device would stall or fill the archive.
    QList<qint64> sizes;
    for (const QString &file : files) {
        const InputFile input(file, kMaxPictureFileBytes);
        switch (input.failure()) {
        case InputFile::Failure::None:
            sizes.append(input.size());
            break;
        case InputFile::Failure::Missing:
            return zippingError(vb::FileNotFound, kZipStepWrite);
        case InputFile::Failure::NotARegularFile:
        case InputFile::Failure::TooLarge:
            return zippingError(vb::PathFileAccessError, kZipStepWrite);
        case InputFile::Failure::Unreadable:
            return zippingError(vb::PermissionDenied, kZipStepWrite);
        }
    }

    if (!QFileInfo(archive).absoluteDir().exists())
        return zippingError(vb::PathNotFound, kZipStepWrite);
    const LibZip &lib = libZip();
    if (!lib.failure.isEmpty())
        return zippingError(vb::FileNotFound, kZipStepWrite) + QStringLiteral("\n") + lib.failure;
    // The archive is built in memory (a few designs, or the tens of MB of
    // every listed project) and goes to the disk through the atomic writer,
    // which puts it over an earlier one only when whole, writes through a
    // link and keeps the file's mode.
    AtomicFileWriter archiveFile(archive);
    FileWriteFailure failure;
    if (!archiveFile.open(&failure))
        return zippingError(failure.number, kZipStepWrite);
    ArchiveBuffer buffer(lib);
    zip_t *zip = buffer.openArchive();
    if (!zip)
        return zippingError(vb::PathFileAccessError, kZipStepWrite);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        zip_source_t *source = lib.zip_source_file(zip, QFile::encodeName(file).constData(), 0, sizes[i]);
        if (!source || lib.zip_file_add(zip, QFileInfo(file).fileName().toUtf8().constData(), source,
                                    ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (source)
                lib.zip_source_free(source);
            lib.zip_discard(zip);
            return zippingError(vb::PathFileAccessError, kZipStepWrite);
        }
    }
    if (progress)
        lib.zip_register_progress_callback_with_state(zip, 0.01, reportZipProgress, nullptr,
                                                  const_cast<std::function<void(int)> *>(&progress));
    if (lib.zip_close(zip) != 0) {
        // The archive goes to memory, so what failed is the read of a listed
        // file, told by the system's reason (a file gone since it was looked
        // at is not found, as above); libzip's own failures are an access
        // error. libzip does not say which file, and with a reason the
        // number needs none.
        const zip_error_t *why = lib.zip_get_error(zip);
        const int systemError = lib.zip_error_system_type(why) == ZIP_ET_SYS ? lib.zip_error_code_system(why) : 0;
        lib.zip_discard(zip);
        return zippingError(systemError != 0 ? vb::fileErrorNumber(files.front(), systemError, vb::FileAccess::Read)
                                             : vb::PathFileAccessError,
                            kZipStepWrite);
    }
    if (!buffer.copyTo(archiveFile.device()))
        return zippingError(vb::PathFileAccessError, kZipStepWrite);
    if (!archiveFile.commit(&failure))
        return zippingError(failure.number, kZipStepWrite);
    if (progress)
        progress(100);
    return {};
}

} // namespace orv
