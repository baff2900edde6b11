/*
 * A widget that paints a picture at the left and, only while showStats_ is on, a bold title over
 * rows of names and values. LoadStatsFile replaces the title and figures from a file. Each setter,
 * and the load, schedules a repaint.
 */
#include "shell/ui/StatsPanelX.h"

#include "platform/InputFile.h"

#include <QPainter>

namespace orv {

namespace {
constexpr int kMargin = 6;
// The file is read with this size limit.
constexpr qint64 kMaxFileSize = 64 * 1024; // the panel's file is a few lines; anything larger is not one
} // namespace

StatsPanelX::StatsPanelX(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatsPanelX1"));
}

void StatsPanelX::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void StatsPanelX::setShowStats(bool on)
{
    showStats_ = on;
    update();
}

bool StatsPanelX::LoadStatsFile(const QString &path)
{
    // Cleared first, so a failed read leaves an empty panel rather than the old figures.
    title_.clear();
    figures_.clear();
    const std::optional<QByteArray> bytes = InputFile(path, kMaxFileSize).readAll();
    if (!bytes) {
        update();
        return false;
    }
    // Lines are split on '\n' and then trimmed, which also drops the '\r' of CRLF files.
    const QStringList lines = QString::fromUtf8(*bytes).split(QLatin1Char('\n'));
    title_ = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A line with no tab, or one starting with a tab, has no name and is skipped. The value is
        // everything after the first tab, so "Pages\t12\tA" gives name "Pages" and value "12\tA".
        if (tab > 0)
            figures_.append({line.left(tab), line.mid(tab + 1)});
    }
    update();
    return true;
}

void StatsPanelX::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    int textLeft = kMargin;
    if (!picture_.isNull()) {
        // The picture shrinks to fit the height less both margins but is never enlarged. For
        // example, a 200-px picture in a 100-px panel is drawn 88 px high.
        const QPixmap scaled = picture_.scaledToHeight(qMin(picture_.height(), height() - 2 * kMargin));
        painter.drawPixmap(kMargin, kMargin, scaled);
        textLeft += scaled.width() + 2 * kMargin;
    }
    // The picture is drawn even when the figures are hidden.
    if (!showStats_)
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = fontMetrics().height() + 2;
    int y = kMargin + fontMetrics().ascent();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(textLeft, y, title_);
    painter.setFont(font());
    // Values start two thirds of the way across the text area. With textLeft 6 and width 306, that
    // is 6 + 200 = 206.
    const int valueLeft = textLeft + (width() - textLeft) * 2 / 3;
    for (const auto &[name, value] : figures_) {
        y += lineHeight;
        painter.drawText(textLeft, y, name);
        painter.drawText(valueLeft, y, value);
    }
}

} // namespace orv
