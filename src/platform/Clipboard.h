#pragma once

#include <QImage>
#include <QString>

namespace orv {

// The clipboard as the paste box and the character map use it: pictures and
// plain text. The old platform knew bitmaps, device-independent bitmaps and
// metafiles; here any image counts.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual bool holdsPicture() const = 0;
    // A null image when the clipboard holds no picture.
    virtual QImage picture() const = 0;
    virtual void clear() = 0;
    // Stored as a plain bitmap: what another program pastes is what was copied.
    virtual void setPicture(const QImage &picture) = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

// The desktop's clipboard.
class SystemClipboard : public Clipboard {
  public:
    bool holdsPicture() const override;
    QImage picture() const override;
    void clear() override;
    void setPicture(const QImage &picture) override;
    QString text() const override;
    void setText(const QString &text) override;
};

// Whether the clipboard holds a picture the program can paste.
bool clipboardHoldsPicture();

// Empties the clipboard and puts on it the part of `picture` inside `region`;
// a region wholly outside the picture leaves the clipboard empty. Returns
// the part put on it.
QRect copyPictureRegion(const QImage &picture, const QRect &region);

} // namespace orv
