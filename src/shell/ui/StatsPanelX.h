#pragma once

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QWidget>

namespace orv {

// The statistics panel of the about box: a picture beside the figures of a
// statistics file (a title line, then "name<TAB>value" lines). It shows the
// figures only while ShowStats is on.
class StatsPanelX : public QWidget {
    Q_OBJECT
  public:
    explicit StatsPanelX(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

    bool ShowStats() const { return showStats_; }
    void setShowStats(bool on);

    // Reads the statistics file; false, with the figures cleared, when it
    // cannot be read.
    bool LoadStatsFile(const QString &path);

    QString title() const { return title_; }
    const QList<QPair<QString, QString>> &figures() const { return figures_; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPixmap picture_;
    QString title_;
    QList<QPair<QString, QString>> figures_;
    bool showStats_ = false;
};

} // namespace orv
