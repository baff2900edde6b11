/*
 * Reads a list entry's file as a picture and maps each failure to the runtime's error number. It
 * also decides which of those numbers a page treats as a faulty entry and which give a pick a
 * Retry box; kMissingEntryTexts holds the wording of each box.
 */
#include "icons/IconEntryLoad.h"

#include "common/PictureFileError.h"
#include "platform/Images.h"
#include "platform/VbRuntime.h"

namespace orv {
namespace {

struct MissingEntryText {
    int error;
    const char *title;
    const char *before; // the path follows on its own line
    const char *after;
};

const MissingEntryText kMissingEntryTexts[] = {
    {vb::DiskNotReady, " Disk Error Reported", "The following Path --}} ",
     " Was not found possible condition  CD  was removed from drive.\r\n Or The CD Door is Open.\r\n I recommend, "
     "Clean File Paths."},
    {vb::PathNotFound, " File Path Error Reported", "The following path---}}  ",
     " Was not found on this drive.   \r\n Possible  condition another  CD was installed or  \r\n you have moved this "
     "file sence your last search."},
    {vb::FileNotFound, "  File Not Found ", "The following File---}}   ",
     " Was not found at this Path. \r\n Possible condition you have moved this file sence your last search. \r\n Ether "
     "you can restore this file or do another search."},
};

} // namespace

IconEntryPicture loadIconEntry(const QString &path)
{
    // A missing file is told before any read is tried, so its number is the one returned.
    if (const int missing = missingFileError(path))
        return {{}, missing};
    PictureResult read = loadPictureFile(path);
    if (!read.ok())
        return {{}, pictureReadError(read.error)};
    return {std::move(read.image), 0};
}

bool isListEntryFault(int error)
{
    // InvalidPicture counts as a fault here but has no row in kMissingEntryTexts, so it gets no
    // box.
    return error == vb::InvalidPicture || error == vb::PathNotFound || error == vb::DiskNotReady ||
           error == vb::FileNotFound;
}

std::optional<IconPickBox> missingEntryBox(int error, const QString &path)
{
    // The first row whose error matches gives the box: the row's leading words, then the path,
    // then its closing words, each on a line of its own.
    for (const MissingEntryText &text : kMissingEntryTexts)
        if (text.error == error)
            return IconPickBox{QLatin1String(text.title), QLatin1String(text.before) + QStringLiteral("\r\n") + path +
                                                              QStringLiteral("\r\n") + QLatin1String(text.after)};
    return std::nullopt;
}

} // namespace orv
