#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QProgressBar;

namespace orv {

// "Copying . . . . .": the progress of a copy of cursor files, from and to
// which path, one step a file.
class frmCpyFiles : public QWidget {
    Q_OBJECT

  public:
    explicit frmCpyFiles(QWidget *parent = nullptr);

    void showFile(const QString &from, const QString &to, int number);

    std::array<QLabel *, 4> lblCpyFr{}; // (0) source path, (3) target path
    QProgressBar *ProgBarCpy = nullptr;
};

} // namespace orv
