#pragma once

#include <QString>
#include <array>

namespace orv {

// The two kinds of design file. They carry the same keys and differ only in
// their section, their warning text and where and under which names their
// pictures live.
enum class DesignKind { Project, Template };

// The three pictures of a design, in the order they are written and read.
enum DesignPicture { TopPicture = 0, BottomPicture = 1, EndLabelPicture = 2 };

struct DesignFileKind {
    const char *section;
    const char *warning;       // the text of the first key, never read back
    const char *pictureFolder; // below the program folder
    const char *extension;     // of the design file, with its dot
    std::array<const char *, 3> picturePrefixes;
    const char *pictureExtension;
};

const DesignFileKind &designFileKind(DesignKind kind);

// The folder of the kind's pictures (and the save dialog's start), in the program folder.
QString designFolder(DesignKind kind);

} // namespace orv
