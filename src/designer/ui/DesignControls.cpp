/*
 * Builds the main window's design controls into DesignControls and places each one in twips on the
 * client widget. The two design panels, the end-label strips and their hidden holders all use
 * views of one white buffer as their blank picture. Next come the title, the format panel, the
 * saved swatches, hidden settings holders and the help line. Hidden labels keep the bold, italic
 * and size settings as captions. Once every control exists, the check boxes and size options are
 * tied to those captions and the colour bar gets its default colours.
 */
#include "designer/ui/DesignControls.h"

#include "designer/CaseHingePicture.h"
#include "designer/ColorBarDefaults.h"
#include "designer/ui/ControlFactory.h"
#include "designer/ui/EndLabelControls.h"
#include "designer/ui/TextBoxDrops.h"
#include "designer/ui/ToolColumnControls.h"

#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace orv {
namespace {

// Pixel sizes of the blank pictures for the top panel, the bottom panel and an end-label strip.
constexpr QSize kTopPictureSize(270, 270);
constexpr QSize kBottomPictureSize(263, 301);
constexpr QSize kEndLabelSize(263, 22);
constexpr int kHingeStripTwips = 240;

// The blank pictures are views of one white buffer, which a start would
// otherwise fill once for each: they are only read, and drawing on one first
// copies it, as the buffer is read-only to them.
QImage blankPicture(QSize size)
{
    // Made once, on the first call, at the largest of the three sizes: 270 by 301.
    static const QImage white = [] {
        QImage image(kTopPictureSize.expandedTo(kBottomPictureSize).expandedTo(kEndLabelSize), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    // A requested size must fit inside the buffer, because the view reads the buffer's rows
    // directly.
    Q_ASSERT(white.rect().contains(QRect(QPoint(0, 0), size)));
    // Keeping the buffer's row stride makes a smaller view take the top-left corner: a 263 by 22
    // strip reads 263 pixels from each of the first 22 rows of 270.
    return QImage(white.constBits(), size.width(), size.height(), white.bytesPerLine(), QImage::Format_RGB32);
}

// A design panel and, at the same place, the hidden holder of its blank picture.
void createPanel(QWidget *client, const char *name, PictureBox *&panel, const char *holderName, PictureBox *&holder,
                 QRect twips, QSize pictureSize)
{
    // The holder sits hidden at the panel's own twips rectangle, with the blank picture sized to
    // it.
    holder = pictureBox(client, holderName, ScaleMode::Pixels, true);
    placeTwips(holder, twips.x(), twips.y(), twips.width(), twips.height());
    holder->setPictureAutoSize(blankPicture(pictureSize));
    holder->hide();
    panel = pictureBox(client, name, ScaleMode::Pixels, true);
    // A new panel is as white as the blank picture: it shares the holder's
    // pixels until something is drawn on it.
    panel->setDrawingAutoSize(holder->canvas().picture());
    placeTwips(panel, twips.x(), twips.y(), twips.width(), twips.height());
    panel->canvas().setFillStyle(FillStyle::Solid);
    panel->canvas().setDrawStyle(DrawStyle::InsideSolid);
}

// The strips touch the top picture above and below, as wide as it.
void createHingeStrips(DesignControls &c, QWidget *client)
{
    // The top picture starts at 570 and is 4080 twips high, so the upper strip starts at 330 and
    // ends where the picture begins, and the lower one starts at 4650, where the picture ends.
    const int tops[2] = {570 - kHingeStripTwips, 570 + 4080};
    for (int i : {0, 1}) {
        c.Image3[i] = new PlainLabel(client);
        c.Image3[i]->setObjectName(QStringLiteral("Image3_%1").arg(i));
        placeTwips(c.Image3[i], 4050, tops[i], 4080, kHingeStripTwips);
        // Drawn after placing, so the picture matches the strip's size in pixels.
        c.Image3[i]->setPixmap(QPixmap::fromImage(
            caseHingePicture(c.Image3[i]->size(), systemColor(15), systemColor(20), systemColor(16))));
    }
}

void createPanels(DesignControls &c, QWidget *client)
{
    // The top panel is 4080 twips square, to the right of the bottom panel; each panel comes with
    // its hidden holder.
    createPanel(client, "picTpictureB", c.picTpictureB, "picTPictureT", c.picTPictureT, QRect(4050, 570, 4080, 4080),
                kTopPictureSize);
    createPanel(client, "picDPictureB", c.picDPictureB, "picSPictureB", c.picSPictureB, QRect(60, 345, 3975, 4545),
                kBottomPictureSize);

    // The strip colour holders lie behind the strips.
    c.lbl1[4] = label(client, "lbl1_4");
    // Made before the strips, because siblings created later stack above these labels.
    placeTwips(c.lbl1[4], 60, 0, 3975, 360);
    c.lbl1[5] = label(client, "lbl1_5");
    placeTwips(c.lbl1[5], 60, 4875, 3975, 360);

    // Indexed by strip number; only entries 4 and 5 are read.
    const int stripTops[6] = {0, 0, 0, 0, 4875, 0};
    for (int i : {5, 4}) {
        // Strip 5 sits above the bottom panel at top 0 and strip 4 below it at 4875, each on the
        // same rectangle as its colour holder.
        c.pic[i] = pictureBox(client, i == 5 ? "pic_5" : "pic_4", ScaleMode::Twips, true);
        placeTwips(c.pic[i], 60, stripTops[i], 3975, 360);
        c.pic[i]->canvas().setBackColor(BgrColor(0xFFFFFF));
        c.pic[i]->canvas().setPicture(blankPicture(kEndLabelSize));
    }
    c.picE = pictureBox(client, "picE", ScaleMode::Pixels, false);
    placeTwips(c.picE, 60, 15000, 3975, 360);
    c.picE->setPictureAutoSize(blankPicture(kEndLabelSize));
    createHingeStrips(c, client);
}

void createTitle(DesignControls &c, QWidget *client)
{
    c.txt[0] = new QLineEdit(client);
    c.txt[0]->setObjectName(QStringLiteral("txt_0"));
    // The title box starts at 5265, 30 twips below the bottom of strip 4 at 5235.
    placeTwips(c.txt[0], 60, 5265, 3975, 315);
    takeNoFileDrops(c.txt[0]);

    for (int i : {0, 1}) {
        // Labels 0 and 1 are children of strips 5 and 4, so createPanels must run before this.
        c.lbl1[i] = label(c.pic[i == 0 ? 5 : 4], i == 0 ? "lbl1_0" : "lbl1_1");
        c.lbl1[i]->setTransparent(true);
    }
    c.lbltrscale = new QWidget(client);
    c.lbltrscale->setObjectName(QStringLiteral("lbltrscale"));
    placeTwips(c.lbltrscale, 60, 8190, 6660, 360);
    c.lbl1[2] = label(c.lbltrscale, "lbl1_2");
    c.lbl1[2]->setTransparent(true);
    // Labels 0 to 2 are black, unwrapped and sized to their text.
    for (int i : {0, 1, 2}) {
        c.lbl1[i]->setForeColor(BgrColor(0x000000));
        c.lbl1[i]->setWordWrap(false);
        c.lbl1[i]->setAutoSize(true);
    }

    c.Label3 = label(client, "Label3", QStringLiteral("Arial"));
    // Label7 to Label9 hold the bold, italic and size settings that connectFormatHolders ties to
    // the format panel.
    c.Label7 = label(client, "Label7", QStringLiteral("True"));
    c.Label8 = label(client, "Label8", QStringLiteral("False"));
    c.Label9 = label(client, "Label9", QStringLiteral("14"));
    int left = 60;
    for (VbLabel *holder : {c.Label3, c.Label7, c.Label8, c.Label9}) {
        // Placed 960 twips apart on the hidden row, at lefts 60, 1020, 1980 and 2940.
        placeTwips(holder, left, kHiddenTop, 900, 255);
        left += 960;
    }
}

void createFormatPanel(DesignControls &c, QWidget *client)
{
    c.Picture2 = new QWidget(client);
    c.Picture2->setObjectName(QStringLiteral("Picture2"));
    // The panel opens over the top picture: it paints its own ground.
    c.Picture2->setAutoFillBackground(true);
    placeTwips(c.Picture2, 4110, 30, 3975, 4425);
    // The panel's small type, as the window's other option boxes have it.
    QFont small = c.Picture2->font();
    small.setPointSizeF(8);
    c.Picture2->setFont(small);
    c.Picture2->hide();

    c.List1 = new QListWidget(c.Picture2);
    c.List1->setObjectName(QStringLiteral("List1"));
    // Sorting shows entries in order, whatever order they are added in.
    c.List1->setSortingEnabled(true);
    placeTwips(c.List1, 15, 1170, 3405, 3150);

    c.Picture4 = new QWidget(c.Picture2);
    placeTwips(c.Picture4, 15, 15, 3945, 270);
    auto *sizes = new QButtonGroup(c.Picture4);
    int left = 0;
    // OptFS is indexed by point size and each group id is that size too, so entries below 8 and
    // entry 13 stay null. The six 600-twip options fill 3600 of the 3945-twip row.
    for (int size : {8, 9, 10, 11, 12, 14}) {
        c.OptFS[size] = new QRadioButton(QString::number(size), c.Picture4);
        placeTwips(c.OptFS[size], left, 0, 600, 255);
        sizes->addButton(c.OptFS[size], size);
        left += 600;
    }
    // Size 14 matches Label9's first caption.
    c.OptFS[14]->setChecked(true);
    // Bold and italic stand beside the font list, under the background choices.
    c.Check1 = new QCheckBox(QStringLiteral("FB"), c.Picture2);
    placeTwips(c.Check1, 3450, 2010, 525, 255);
    c.Check2 = new QCheckBox(QStringLiteral("FI"), c.Picture2);
    placeTwips(c.Check2, 3450, 2310, 525, 255);

    c.Picture3 = new QWidget(c.Picture2);
    placeTwips(c.Picture3, 15, 300, 3945, 270);
    auto *alignments = new QButtonGroup(c.Picture3);
    // Index 0 is padding, so the captions and the lefts below line up with OptLT1's indexes 1 to
    // 3.
    const QString captions[] = {
        {}, QStringLiteral("Left Align"), QStringLiteral("Center Align"), QStringLiteral("Right Align")};
    for (int i = 1; i <= 3; ++i) {
        c.OptLT1[i] = new QRadioButton(captions[i], c.Picture3);
        const int lefts[] = {0, 0, 1150, 2550};
        placeTwips(c.OptLT1[i], lefts[i], 0, i == 2 ? 1400 : 1300, 255);
        alignments->addButton(c.OptLT1[i], i);
    }
    c.OptLT1[1]->setChecked(true);

    // Grouping the two background options makes them exclusive, with opt1 as the default.
    auto *backgrounds = new QButtonGroup(c.Picture2);
    c.opt1 = new QRadioButton(c.Picture2);
    placeTwips(c.opt1, 3450, 1170, 255, 255);
    c.Opt2 = new QRadioButton(c.Picture2);
    placeTwips(c.Opt2, 3450, 1530, 255, 255);
    backgrounds->addButton(c.opt1);
    backgrounds->addButton(c.Opt2);
    c.opt1->setChecked(true);

    c.Opt3 = new QCheckBox(QStringLiteral("Both Labels"), client);
    placeTwips(c.Opt3, 4950, kHiddenTop, 1200, 255);
    c.Opt3->setChecked(true);
}

void createColours(DesignControls &c, QWidget *client)
{
    // Each saved swatch is 180 twips wide on a 165-twip step, so neighbours overlap by 15 twips;
    // swatch 25 runs from 8010 to 8190.
    for (int i = 1; i <= 25; ++i) {
        // All swatches share the name lblDrwcolor with no index suffix; ColorBar tells them apart
        // by pointer.
        c.lblDrwcolor[i] = label(client, "lblDrwcolor");
        placeTwips(c.lblDrwcolor[i], 4050 + 165 * (i - 1), 5580, 180, 240);
        c.lblDrwcolor[i]->setFrameShape(QFrame::Box);
    }

    // The picture-text panel's settings are kept here while the panel is closed.
    c.HScroll1 = scrollBar(client, Qt::Horizontal, "HScroll1", 6, 80, 24);
    // Passing 100 before 5 makes scrollBar set the range 5 to 100 and show the bar reversed,
    // starting at 10.
    c.VScroll1 = scrollBar(client, Qt::Vertical, "VScroll1", 100, 5, 10);
    for (int i = 0; i < 3; ++i)
        c.VScroll2[i] = scrollBar(client, Qt::Vertical, "VScroll2", 255, 0, 0);
    for (QScrollBar *bar : {c.HScroll1, c.VScroll1, c.VScroll2[0], c.VScroll2[1], c.VScroll2[2]}) {
        // All five bars are stacked on one spot of the hidden row.
        placeTwips(bar, 60, kHiddenTop, 255, 255);
        bar->hide();
    }

    c.Check5 = new QCheckBox(QStringLiteral("Popup"), client);
    c.Check5->setObjectName(QStringLiteral("Check5"));
    placeTwips(c.Check5, 6300, kHiddenTop, 900, 255);
    c.Check5->hide();
    for (int i = 0; i < 2; ++i) {
        c.lblXY[i] = label(client, "lblXY");
        placeTwips(c.lblXY[i], 7300 + 500 * i, kHiddenTop, 450, 255);
        c.lblXY[i]->hide();
    }

    c.Picture1 = pictureBox(client, "Picture1", ScaleMode::Twips, false);
    placeTwips(c.Picture1, 4065, 4965, 4065, 315);
    QFont bold = c.Picture1->font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    c.Picture1->canvas().setFont(bold);
}

void createFrame(DesignControls &c, QWidget *client)
{
    c.Check3 = new QCheckBox(QStringLiteral("on"), client);
    c.Check3->setObjectName(QStringLiteral("Check3"));
    placeTwips(c.Check3, 8280, kCheck3TopTwips, 1140, 255);

    c.lblHlp = label(client, "lblHlp");
    // This is the help line that ColorBar's hover handler writes to.
    c.lblHlp->setBackColor(systemColor(15));
    placeTwips(c.lblHlp, 60, 5850, 8160, 255);

    c.Picture8 = pictureBox(client, "Picture8", ScaleMode::Twips, false);
    placeTwips(c.Picture8, 525, 8000, 7065, 1020);
    c.Picture8->hide();
}

// The format captions are the truth; the check boxes and size options follow
// them. A caption other than the exact texts leaves them as they are.
void connectFormatHolders(DesignControls &c)
{
    const auto follow = [](QCheckBox *box) {
        return [box](const QString &caption) {
            if (caption == QLatin1String("True") || caption == QLatin1String("False"))
                box->setChecked(caption == QLatin1String("True"));
        };
    };
    // Each connection uses its target as context, so it ends when that target is destroyed.
    QObject::connect(c.Label7, &VbLabel::captionChanged, c.Check1, follow(c.Check1));
    QObject::connect(c.Label8, &VbLabel::captionChanged, c.Check2, follow(c.Check2));
    // The lambda keeps a reference to c, which must outlive Picture4.
    QObject::connect(c.Label9, &VbLabel::captionChanged, c.Picture4, [&c](const QString &caption) {
        bool ok = false;
        const int size = caption.toInt(&ok);
        // Example: "12" checks OptFS[12]; "13" passes the range test but finds a null entry and
        // changes nothing; "abc" fails to parse.
        if (ok && size >= 8 && size <= 14 && c.OptFS[size])
            c.OptFS[size]->setChecked(true);
    });
}

} // namespace

void createDesignControls(DesignControls &c, QWidget *client)
{
    // Order matters: the strips come before the title, whose labels live on them, and every
    // control exists before the colours and connections below.
    createPanels(c, client);
    createTitle(c, client);
    createFormatPanel(c, client);
    createColours(c, client);
    createToolColumn(c, client);
    createPictureOutlines(c);
    createFrame(c, client);
    createEndLabelControls(c, client);
    // Defaults 0 to 26 go to the drawing colour, the saved colours and the replacer, after every
    // call that creates swatches has run.
    const auto palette = defaultColorBar();
    for (int i = 0; i < 27; ++i)
        c.lblDrwcolor[i]->setBackColor(palette[i]);
    // The holders' captions were set before this connection existed, so it did not fire for them.
    connectFormatHolders(c);
    // This brings Check1 into line with Label7's first caption, True, by hand; Check2 stays
    // unchecked to match Label8's False.
    c.Check1->setChecked(true);
}

} // namespace orv
