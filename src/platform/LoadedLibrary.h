#pragma once

#include <QLibrary>
#include <QString>
#include <functional>

namespace orv {

// A library loaded on first use rather than with the program, and the
// functions taken from it by name. Libraries that bring many others with them
// (the printing system's, the sound server's, the metafile converters') would
// otherwise make every start wait for them. A loaded library stays loaded for
// the rest of the run.
class LoadedLibrary {
  public:
    // A library of the system, found as the system finds libraries: ("cups", 2)
    // is libcups.so.2.
    LoadedLibrary(const QString &name, int majorVersion);
    // A library file of the program's own (see programModule()). Only a
    // regular file is opened (a link is followed to what it names): the
    // loader's open would wait for ever on a pipe and read a device without
    // end, so anything else fails as a library that is not there.
    explicit LoadedLibrary(const QString &file);

    // Sets function to the library's function of that name, or to null; a
    // function that is not there makes the library fail.
    template <typename Function>
    void take(Function &function, const char *name)
    {
        function = reinterpret_cast<Function>(resolve(name));
    }
    // Why the library or one of its functions could not be had; empty when
    // every function taken is there.
    QString failure() const { return failure_; }

  private:
    QFunctionPointer resolve(const char *name);

    QLibrary library_;
    QString failure_;
};

// <the program's folder>/../lib/orvanta/lib<name>.so: a module of the
// program's own, where the build and the installation put it.
QString programModule(const QString &name);

// Where the reason a module of the program's own could not be had is told
// (the program's error log); an empty function tells it nowhere.
void setModuleFailureReport(std::function<void(const QString &why)> report);

// moduleEntry() before its function gets its type.
QFunctionPointer moduleFunction(const QString &moduleFile, const char *entryName, QString &failure);

// The one entry function a module of the program's own gives; null, with why
// in failure (and told to the module failure report), when the module or its
// entry could not be had.
template <typename Entry>
Entry moduleEntry(const QString &moduleFile, const char *entryName, QString &failure)
{
    return reinterpret_cast<Entry>(moduleFunction(moduleFile, entryName, failure));
}

} // namespace orv
