#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// Starting programs and handing documents to the desktop. A program is always
// started with an argument list, never through a command interpreter, so no
// file name can change what runs.
class Shell {
public:
    // Result codes of opening a document, with the values of the old shell
    // call so the callers' message tables stay as they are: above 32 is success.
    enum OpenResult : int {
        OutOfMemory = 0,
        FileNotFound = 2,
        PathNotFound = 3,
        BadFormat = 11,
        AccessDenied = 5,
        AssociationIncomplete = 27,
        DdeBusy = 30,
        DdeFail = 29,
        DdeTimeout = 28,
        DllNotFound = 32,
        NoAssociation = 31,
        Success = 42,
    };

    virtual ~Shell() = default;
    // A web address, mail address or local document opened with the desktop.
    virtual int openDocument(const QString &target) = 0;
    // Starts a program detached; false when it cannot be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    virtual bool moveToTrash(const QString &path) = 0;
};

} // namespace orv
