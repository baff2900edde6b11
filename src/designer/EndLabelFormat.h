#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QFont;

namespace orv {

// The end-label title's font. The size is the one chosen, at which the spine
// prints; the strips show the title two points smaller.
struct EndLabelFont {
    QString family = QStringLiteral("Arial");
    bool bold = true;
    bool italic = false;
    int size = 14;

    int stripSize() const { return size - 2; }
    // The font at the chosen size, or at the strips' size.
    QFont printFont() const;
    QFont stripFont() const;
    bool operator==(const EndLabelFont &) const = default;
};

enum class EndLabelAlignment { Left = 1, Center = 2, Right = 3 };

// The design's end-label title and its format: one model that the style
// panel, the Font-s menu, the font dialog, projects and the gradient window
// all set. Each setter restyles (its signal tells the view) only when the
// value really changes, and none marks the design as changed: the commands
// that the user gives do that themselves.
//
// The title is kept within the width limit: while the title at the chosen
// size is wider than 6500 twips its last character goes, with a beep. Widths
// come from the measurer given, in twips.
class EndLabelFormat : public QObject {
    Q_OBJECT

  public:
    static constexpr int kTitleLimitTwips = 6500;
    // The limit arrow shows while the title is wider than this.
    static constexpr int kLimitArrowTwips = 6400;
    static constexpr int kStandardSizes[] = {8, 9, 10, 11, 12, 14};

    using TextWidth = std::function<int(const QString &text, const EndLabelFont &font)>;
    using Beep = std::function<void()>;

    EndLabelFormat(TextWidth width, Beep beep, QObject *parent = nullptr);

    const QString &title() const { return title_; }
    // A typed or pasted title keeps its longest beginning that fits, with one
    // beep for each character removed.
    void setTitle(const QString &title);

    const EndLabelFont &font() const { return font_; }
    // A family from the list never cuts the title; its next change does.
    void setFamily(const QString &family);
    // Bold, italic and size cut a title that no longer fits: the first
    // character silently, each further one with a beep.
    void setBold(bool bold);
    void setItalic(bool italic);
    void setSize(int size);
    // The font dialog's answer: all four at once, cut as above.
    void setFont(const EndLabelFont &font);

    EndLabelAlignment alignment() const { return alignment_; }
    void setAlignment(EndLabelAlignment alignment);
    // Opaque titles stand on white; transparent ones show the strip.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque);

    // The title's width at the chosen size, in twips.
    int titleWidth() const { return width_(title_, font_); }
    bool limitArrowShown() const { return arrowShown_; }

    static bool isStandardSize(int size);

  signals:
    // cut: characters were removed, so the caret belongs at the end.
    void titleChanged(const QString &title, bool cut);
    void fontChanged();
    void alignmentChanged();
    void backgroundChanged();
    void limitArrowChanged(bool shown);

  private:
    void applyFont(const EndLabelFont &font);
    QString fittingTitle(const QString &title) const;
    // The fitting beginning, with one beep for each character it leaves off.
    QString fitWithBeeps(const QString &title) const;
    void updateLimitArrow();

    TextWidth width_;
    Beep beep_;
    QString title_;
    EndLabelFont font_;
    EndLabelAlignment alignment_ = EndLabelAlignment::Left;
    bool opaque_ = false;
    bool arrowShown_ = false;
};

// The measurer the program uses: the title's font as a 96-dpi screen shows it.
int measureEndLabelText(const QString &text, const EndLabelFont &font);

} // namespace orv
