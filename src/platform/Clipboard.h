#pragma once

#include <QImage>
#include <QMimeData>
#include <QPointer>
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

// The desktop's clipboard. A picture this program put on it comes back as it
// was set; another program's picture is read from the bytes of a raster type
// it offers, decoded as that type says and never as a guess from its content
// (an SVG given as a PNG would make Qt read the files it names).
class SystemClipboard : public Clipboard {
  public:
    bool holdsPicture() const override;
    QImage picture() const override;
    void clear() override;
    void setPicture(const QImage &picture) override;
    QString text() const override;
    void setText(const QString &text) override;

  private:
    // What setPicture put on the clipboard; Qt deletes it when another
    // program or another copy takes the clipboard.
    QPointer<QMimeData> ownPicture_;
};

// Whether the clipboard holds a picture the program can paste.
bool clipboardHoldsPicture();

// Empties the clipboard and puts on it the part of `picture` inside `region`;
// a region wholly outside the picture leaves the clipboard empty. Returns
// the part put on it.
QRect copyPictureRegion(const QImage &picture, const QRect &region);

} // namespace orv
