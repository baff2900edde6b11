#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

namespace orv {

// The marks the backup window draws beside its category boxes: a row of
// progress marks that turn from dark to bright green, and for each category
// a sign for in progress, done or missing. Positions are the window's twips;
// the widget covers the part of the window they fall in.
enum class MarkGlyph { Dot, Check, Arrow, Cross };

struct DrawnMark {
    int x = 0; // twips of the window
    int y = 0;
    QColor colour;
    MarkGlyph glyph = MarkGlyph::Dot;
};

class BackupMarks : public QWidget {
  public:
    explicit BackupMarks(QWidget *window);

    // The next progress mark; every mark is brighter than the one before,
    // and from a bright enough green on it is a check.
    void DrawProgressMark();
    // Starts the row again (MarkX and MarkGreen as a command begins).
    void restartProgressMarks();
    // Erases what lies in the strip from the first mark, 1000 twips wide:
    // 2000 high at the start of a backup, 3000 (every row) otherwise.
    void eraseMarks(int heightTwips);

    enum class CategoryState { InProgress, Done, Missing };
    // restore: the rows of a restore sit as it draws them.
    void markCategory(int category, CategoryState state, bool restore);
    // The restore's sign that the settings are back.
    void markSettingsDone();

    const QList<DrawnMark> &marks() const { return marks_; }
    int MarkX = kFirstMarkX;
    int MarkGreen = kFirstMarkGreen;

    static constexpr int kFirstMarkX = 2835;
    static constexpr int kFirstMarkGreen = 67;
    static constexpr int kMarkRowY = 2655;
    static constexpr int kGlyphX = 3375;
    // The category rows, 1 to 10, in twips of the window.
    static int categoryRowY(int category, bool restore);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void erase(const QRect &twips);
    void draw(int x, int y, MarkGlyph glyph);

    QList<DrawnMark> marks_;
    QColor foreColour_;
};

} // namespace orv
