#pragma once

#include "platform/Colors.h"
#include "platform/ui/PlainText.h"

namespace orv {

// A label as the older runtime had it: the caption is a state holder many
// commands read and write, its change event fires only when the caption really
// changes (chains of handlers rely on that to end), and its colours are the
// BGR values the program stores.
class VbLabel : public PlainLabel {
    Q_OBJECT

  public:
    explicit VbLabel(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    BgrColor backColor() const { return backColor_; }
    void setBackColor(BgrColor color);
    BgrColor foreColor() const { return foreColor_; }
    void setForeColor(BgrColor color);
    // A transparent label shows what lies behind it instead of its back colour.
    bool isTransparent() const { return transparent_; }
    void setTransparent(bool transparent);

    // A label whose size follows its caption and font.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    void setLabelFont(const QFont &font);

  signals:
    void captionChanged(const QString &caption);

  private:
    void applyColors();

    BgrColor backColor_{0xFFFFFF};
    BgrColor foreColor_{0x000000};
    bool transparent_ = false;
    bool autoSize_ = false;
};

// Places a widget by a layout given in twips (15 twips a screen pixel).
void placeTwips(QWidget *widget, int left, int top, int width, int height);
void moveTwips(QWidget *widget, int left, int top);

} // namespace orv
