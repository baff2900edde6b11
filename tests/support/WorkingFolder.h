#pragma once

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

namespace orv::test {

// Makes folder (made when missing) the process's working folder until the
// guard ends, so that a file a fault writes there lands where the test
// looks, not in the build.
class WorkingFolder {
  public:
    explicit WorkingFolder(const QString &folder)
    {
        if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
            ADD_FAILURE() << "cannot work in " << folder.toStdString();
    }
    ~WorkingFolder() { QDir::setCurrent(before_); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

  private:
    const QString before_ = QDir::currentPath();
};

} // namespace orv::test
