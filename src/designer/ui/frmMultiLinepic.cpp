/*
 * A modal dialog that writes formatted text onto a copy of the active picture. loadPicture copies
 * the top or bottom picture into PicBckDum. The user drags a rectangle on MultilineDrawing,
 * PlaceTextBox opens the RichTextBox over that rectangle, and CommitTextOverlay hands the copy to
 * commits_ before drawing the box's document into it, which is what the Undo button restores. The
 * toolbar, the size and font lists and the colour swatches edit the box's current format, and
 * showSelectionState reflects the selection back onto them. "Apply changes and exit" pushes the
 * old picture onto the undo store and replaces it with the copy, while Cancel only closes.
 */
#include "designer/ui/frmMultiLinepic.h"

#include "designer/ColorBarSettings.h"
#include "designer/DesignSettingsKeys.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/ControlFactory.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/TextBoxDrops.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/FontFamilies.h"
#include "common/ui/FontFamilyList.h"
#include "common/ui/HelpKey.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/VbLabel.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace orv {
namespace {

// Positions are kept in twips and converted at this fixed rate, independent of the screen.
constexpr double kMultilineTwipsPerPixel = 15.0;
constexpr int kMultilineDotsPerMeter = 3780; // 96 dots an inch, as the text box shows the text

int multilinePixels(double twips)
{
    // Rounds to the nearest pixel: 8985 twips gives 599 pixels, and 5055 gives 337.
    return int(std::lround(twips / kMultilineTwipsPerPixel));
}

// Each attribute of the selection: on, off or mixed within it.
enum class Tri { Off, On, Mixed };

// Returns Mixed as soon as two characters disagree; with no selection, it reads only the format at
// the cursor.
Tri attributeOf(const QTextCursor &selection, const std::function<bool(const QTextCharFormat &)> &read)
{
    if (!selection.hasSelection())
        return read(selection.charFormat()) ? Tri::On : Tri::Off;
    std::optional<bool> seen;
    QTextCursor walk(selection.document());
    // charFormat gives the format of the character before the cursor, so positions start+1 to end
    // read exactly the selected characters: a selection from 3 to 6 reads 4, 5 and 6, which are
    // characters 3, 4 and 5.
    for (int pos = selection.selectionStart() + 1; pos <= selection.selectionEnd(); ++pos) {
        walk.setPosition(pos);
        const bool value = read(walk.charFormat());
        if (seen && *seen != value)
            return Tri::Mixed;
        seen = value;
    }
    return seen.value_or(false) ? Tri::On : Tri::Off;
}

} // namespace

// The copy of the picture that the user drags the rectangle on.
class MultilineDrawing : public QWidget {
  public:
    MultilineDrawing(frmMultiLinepic &window, QWidget *parent) : QWidget(parent), window_(window)
    {
        // Moves arrive even with no button held; PicDraw_MouseMove ignores them unless a drag is
        // running.
        setMouseTracking(true);
    }
    // This is replaced by PicBckDum after each commit and undo.
    QImage picture;
    std::optional<QRectF> band; // twips

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, picture);
        if (band) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            // XOR with white inverts the pixels under the dotted line, so the band shows on any
            // background.
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
            // Normalising lets a drag up or to the left still draw a proper rectangle.
            const QRectF r = band->normalized();
            painter.drawRect(QRect(QPoint(multilinePixels(r.left()), multilinePixels(r.top())),
                                   QPoint(multilinePixels(r.right()), multilinePixels(r.bottom()))));
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Pixel positions are multiplied by 15 so that the handlers work in twips.
        window_.PicDraw_MouseDown(event->button(), event->position() * kMultilineTwipsPerPixel);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        window_.PicDraw_MouseMove(event->position() * kMultilineTwipsPerPixel);
    }
    void mouseReleaseEvent(QMouseEvent *) override { window_.PicDraw_MouseUp(); }

  private:
    frmMultiLinepic &window_;
};

frmMultiLinepic::frmMultiLinepic(DesignControls &controls, QWidget *parent) : QDialog(parent), c_(controls)
{
    setObjectName(QStringLiteral("frmMultiLinepic"));
    HelpKey::install(this, HelpTopic::MultilineText, {.beforeControls = true});
    setWindowTitle(QStringLiteral("Multiline text tool"));
    // The fixed size is 599 by 337 pixels.
    setFixedSize(multilinePixels(8985), multilinePixels(5055));
    SetAppStartCursor();
    createControls();
    loadPicture();
    // The value "1" is what unloadWindow stores when the colour bar was shown, so the bar opens as
    // it was left.
    if (commonkeys::readText(designkeys::MultlineClr) == QLatin1String("1")) {
        buttons_[ToggleColorBar]->setChecked(true);
        ToggleCustomColorBar();
    }
    ShowRGBParts(lblDrwcolor[0]->backColor());
    RestoreCursor();
}

frmMultiLinepic::~frmMultiLinepic() = default;

void frmMultiLinepic::showFor(DesignControls &controls, QWidget *parent)
{
    auto *window = new frmMultiLinepic(controls, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    Forms::instance().showModal(window);
}

void frmMultiLinepic::createControls()
{
    PicBckdrpDum = new QFrame(this);
    static_cast<QFrame *>(PicBckdrpDum)->setFrameShape(QFrame::Panel);
    static_cast<QFrame *>(PicBckdrpDum)->setFrameShadow(QFrame::Sunken);
    moveTwips(PicBckdrpDum, 75, 75);
    // The drawing and the text box are both children of this frame, so PlaceTextBox can position
    // the box by adding the drawing's offset.
    PicDraw = new MultilineDrawing(*this, PicBckdrpDum);
    rtbText = new RichTextBox(PicBckdrpDum);
    rtbText->setObjectName(QStringLiteral("rtbText"));
    takeNoFileDrops(rtbText);
    rtbText->setFrameShape(QFrame::NoFrame);
    // A zero margin puts the text at the box's edge, matching the margin RenderRichText sets on
    // its clone.
    rtbText->document()->setDocumentMargin(0);
    QFont start(QStringLiteral("Arial"));
    start.setPointSize(8);
    // shownFont resolves unset sizes and families against this default font.
    rtbText->document()->setDefaultFont(start);
    rtbText->hide();
    // Any change of selection refreshes all four groups of controls.
    connect(rtbText, &QTextEdit::selectionChanged, this, [this] { showSelectionState(true, true, true, true); });
    rtbText->installEventFilter(this);
    // Mouse releases reach the viewport, not the box, so both are watched.
    rtbText->viewport()->installEventFilter(this);
    createToolbar();
    createColorBar();

    const char *parts[5] = {"Font: Size", "Font: Name", "255", "255", "255"};
    const QPoint places[5] = {{4350, 1500}, {5175, 1320}, {4350, 930}, {4350, 1110}, {4350, 1290}};
    const BgrColor marks[5] = {BgrColor(0), BgrColor(0), BgrColor(0x0000FF), BgrColor(0x008000), BgrColor(0xFF0000)};
    for (int i = 0; i < 5; ++i) {
        lbldd[size_t(i)] = label(this, "lbldd", QString::fromLatin1(parts[i]));
        // The first two labels are captions 1200 twips wide; the three colour values are 735 twips
        // wide.
        placeTwips(lbldd[size_t(i)], places[i].x(), places[i].y(), i < 2 ? 1200 : 735, 180);
        // Each colour part is written in its own colour, as its mark beside it was.
        lbldd[size_t(i)]->setForeColor(marks[i]);
    }
    picSample = label(this, "picSample");
    picSample->setAlignment(Qt::AlignCenter);
    picSample->setFrameShape(QFrame::Box);
    picSample->setBackColor(BgrColor(0xFFFFFF));
    placeTwips(picSample, 5175, 930, 3645, 420);
    fntLst = new QListWidget(this);
    fntLst->setSortingEnabled(true);
    placeTwips(fntLst, 5175, 1545, 3645, 2985);
    connect(fntLst, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        QString name = item->text();
        SelectFontName(name);
        // SelectFontName may replace the name with the first row's text; the blank row, or a click
        // while not typing, leaves the text as it is.
        if (name.isEmpty() || !isTyping())
            return;
        QTextCharFormat format;
        format.setFontFamilies({name});
        rtbText->mergeCurrentCharFormat(format);
        rtbText->setFocus();
    });
    LstRTFfntSz = new QListWidget(this);
    LstRTFfntSz->addItems(multilineSizeEntries());
    LstRTFfntSz->setCurrentRow(2);
    placeTwips(LstRTFfntSz, 4350, 1740, 735, 2790);
    connect(LstRTFfntSz, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // A size applies only while typing, and only for a non-empty entry.
        if (!isTyping() || item->text().isEmpty())
            return;
        rtbText->setFontPointSize(item->text().toInt());
        rtbText->setFocus();
    });
    WLCommand2 = new QPushButton(QStringLiteral("Apply changes and exit"), this);
    placeTwips(WLCommand2, 4350, 4620, 2250, 345);
    connect(WLCommand2, &QPushButton::clicked, this, &frmMultiLinepic::WLCommand2_Click);
    WLCommand1 = new QPushButton(QStringLiteral("Cancel"), this);
    placeTwips(WLCommand1, 6750, 4620, 2070, 345);
    connect(WLCommand1, &QPushButton::clicked, this, &frmMultiLinepic::WLCommand1_Click);

    // The blank row sorts first in the ascending list, so when SelectFontName falls back to row 0
    // it shows no font.
    fntLst->addItem(QString());
    FontEnumFilter = -1;
    ListFontFamilies(fntLst, 1);
    QString arial = QStringLiteral("Arial");
    SelectFontName(arial);
    resetFormatting();
}

void frmMultiLinepic::createToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    moveTwips(Toolbar1, 4335, 90);
    // Both tables are indexed from 1 to 16; index 0 is unused, and 5, 9 and 13 become separators.
    const char *glyphs[17] = {"", "B", "I", "U", "S", "",       "L",      "C",     "R",
                              "", "a", "A", "F", "",  "\u25A6", "\u21B6", "\u25A4"};
    const char *tips[17] = {
        "",           "Bold",   "Italic",       "Underline", "Strikethru",        "",
        "Align Left", "Center", "Align Right",  "",          "Decrease fontsize", "Increase fontsize",
        "Fonts",      "",       "Custom Color", "Undo",      "Toggle Color Bar"};
    for (int i = 1; i <= 16; ++i) {
        if (i == 5 || i == 9 || i == 13) {
            Toolbar1->addSeparator();
            continue;
        }
        QAction *action = Toolbar1->addAction(QString::fromUtf8(glyphs[i]));
        action->setToolTip(QString::fromLatin1(tips[i]));
        // The four attributes, the three alignments and the colour-bar toggle stay pressed; the
        // other buttons act once.
        action->setCheckable((i >= 1 && i <= 4) || (i >= 6 && i <= 8) || i == ToggleColorBar);
        connect(action, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
        buttons_[size_t(i)] = action;
    }
    QFont small = Toolbar1->font();
    small.setPointSizeF(8);
    Toolbar1->setFont(small);
    Toolbar1->setIconSize(QSize(12, 12));
    Toolbar1->setStyleSheet(QStringLiteral("QToolButton { padding: 1px; margin: 0px; min-width: 14px; }"));
    placeTwips(Toolbar1, 4335, 90, 4560, 420);
    // Undo starts disabled and is enabled by the first commit.
    buttons_[Undo]->setEnabled(false);
}

void frmMultiLinepic::createColorBar()
{
    const ColorBarColors colors = readColorBarSettings();
    // Swatch 0 holds the shown drawing colour; swatch i from 1 on sits at 4515 + 165·(i−1) twips,
    // so swatch 26 is at 8640.
    for (int i = 0; i < 27; ++i) {
        VbLabel *swatch = label(this, "lblDrwcolor");
        swatch->setFrameShape(QFrame::Box);
        swatch->setBackColor(colors[size_t(i)]);
        if (i == 0)
            placeTwips(swatch, 4350, 630, 180, 240);
        else
            placeTwips(swatch, 4515 + 165 * (i - 1), 630, 180, 240);
        swatch->installEventFilter(this);
        swatch->setMouseTracking(true);
        lblDrwcolor[size_t(i)] = swatch;
    }
    // A spectrum over the swatches to pick any colour from.
    auto *spectrum = new PlainLabel(this);
    QImage bar(multilinePixels(4305), multilinePixels(405), QImage::Format_RGB32);
    for (int x = 0; x < bar.width(); ++x)
        for (int y = 0; y < bar.height(); ++y)
            bar.setPixelColor(x, y, QColor::fromHsv(359 * x / bar.width(), 255, 255 - 200 * y / bar.height()));
    spectrum->setPixmap(QPixmap::fromImage(bar));
    placeTwips(spectrum, 4515, 540, 4305, 405);
    spectrum->setCursor(Qt::CrossCursor);
    spectrum->setMouseTracking(true);
    spectrum->installEventFilter(this);
    spectrum->hide();
    picCusColor = spectrum;
}

void frmMultiLinepic::loadPicture()
{
    // ActivePanel 0 selects the bottom picture, and any other value the top; top_ is kept so the
    // apply button writes to the same picture.
    top_ = paintToolState().ActivePanel != 0;
    PictureBox *panel = top_ ? c_.picTpictureB : c_.picDPictureB;
    // A 32-bit RGB copy is what QPainter draws on in RenderRichText; the picture itself is
    // untouched until apply.
    PicBckDum = panel->image().convertToFormat(QImage::Format_RGB32);
    PicBckDum.setDotsPerMeterX(kMultilineDotsPerMeter);
    PicBckDum.setDotsPerMeterY(kMultilineDotsPerMeter);
    PicDraw->picture = PicBckDum;
    PicDraw->resize(PicBckDum.size());
    // The frame is 4 pixels larger, and the drawing sits at 2,2, inside a 2-pixel border.
    PicBckdrpDum->resize(PicBckDum.size() + QSize(4, 4));
    PicDraw->move(2, 2);
}

const QImage &frmMultiLinepic::copy() const
{
    return PicBckDum;
}

bool frmMultiLinepic::isTyping() const
{
    return typing_;
}

void frmMultiLinepic::setTyping(bool typing)
{
    typing_ = typing;
}

void frmMultiLinepic::ShowRGBParts(BgrColor color)
{
    const std::array<int, 3> parts = orv::ShowRGBParts(color);
    for (int i = 0; i < 3; ++i)
        lbldd[size_t(2 + i)]->setCaption(QString::number(parts[size_t(i)]));
}

void frmMultiLinepic::DrawFontSample(const QString &name)
{
    // The sample is cleared first, so an empty name leaves it blank.
    picSample->setText(QString());
    if (name.isEmpty())
        return;
    QFont font(name);
    font.setPointSizeF(9.75);
    picSample->setFont(font);
    picSample->setText(QStringLiteral("@#$%Sample12345"));
}

void frmMultiLinepic::SelectFontName(QString &name)
{
    if (fntLst->count() == 0)
        return;
    for (int row = 0; row < fntLst->count(); ++row) {
        // Matching ignores case, so "arial" selects "Arial". With no match, row 0 is chosen and
        // its text is written back into name, which is why name is passed by reference.
        if (fntLst->item(row)->text().compare(name, Qt::CaseInsensitive) == 0) {
            fntLst->setCurrentRow(row);
            DrawFontSample(name);
            return;
        }
    }
    fntLst->setCurrentRow(0);
    name = fntLst->item(0)->text();
    DrawFontSample(name);
}

void frmMultiLinepic::PicDraw_MouseDown(Qt::MouseButton button, QPointF at)
{
    // A press while typing only commits the text; the next press starts a new rectangle.
    if (isTyping()) {
        commitWhileTyping();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    rtbText->hide();
    setTyping(false);
    dragging_ = true;
    x1_ = x2_ = at.x();
    // A drag starts as a zero-size band at the pressed point.
    y1_ = y2_ = at.y();
    PicDraw->band = QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_));
    PicDraw->update();
}

void frmMultiLinepic::PicDraw_MouseMove(QPointF at)
{
    if (!dragging_)
        return;
    x2_ = at.x();
    y2_ = at.y();
    PicDraw->band = QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_));
    PicDraw->update();
}

void frmMultiLinepic::PicDraw_MouseUp()
{
    if (!dragging_)
        return;
    dragging_ = false;
    // Releasing ends the drag and opens the text box over the rectangle.
    PlaceTextBox();
}

void frmMultiLinepic::commitWhileTyping()
{
    // A single space keeps CommitTextOverlay from returning early on an empty box, so the
    // rectangle is still committed.
    if (rtbText->toPlainText().isEmpty())
        rtbText->setPlainText(QStringLiteral(" "));
    CommitTextOverlay();
}

void frmMultiLinepic::PlaceTextBox()
{
    dragging_ = false;
    if (isTyping()) {
        commitWhileTyping();
        return;
    }
    // The box is seeded with a space, which selectAll below marks so the first keystroke replaces
    // it.
    rtbText->setPlainText(QStringLiteral(" "));
    // The corners are ordered so that x1_,y1_ is the top-left, which RenderRichText relies on
    // later.
    const QRectF rect = NormaliseRectangle(x1_, y1_, x2_, y2_);
    x1_ = rect.left();
    y1_ = rect.top();
    x2_ = rect.right();
    y2_ = rect.bottom();
    // Dragging from 150,150 to 1650,900 twips, with the drawing at 2,2, gives the box at 12,12
    // with a size of 102 by 52 pixels.
    rtbText->setGeometry(multilinePixels(x1_) + PicDraw->x(), multilinePixels(y1_) + PicDraw->y(),
                         multilinePixels(x2_ - x1_) + 2, multilinePixels(y2_ - y1_) + 2);
    rtbText->setEnabled(true);
    rtbText->show();
    rtbText->raise();
    rtbText->setFocus();
    rtbText->selectAll();
    setTyping(true);
}

void frmMultiLinepic::CommitTextOverlay()
{
    dragging_ = false;
    // A box that is really empty only gets its space back and stays open.
    if (rtbText->toPlainText().isEmpty()) {
        rtbText->setPlainText(QStringLiteral(" "));
        return;
    }
    // The copy is handed to commits_ before the text is drawn, so Undo returns to the picture
    // without this text.
    commits_.commit(PicBckDum);
    buttons_[Undo]->setEnabled(true);
    RenderRichText();
    rtbText->hide();
    rtbText->setEnabled(false);
    PicDraw->picture = PicBckDum;
    PicDraw->band.reset();
    PicDraw->update();
    rtbText->setPlainText(QStringLiteral(" "));
    setTyping(false);
    // The box, the buttons and the typing state are reset for the next rectangle.
    resetFormatting();
}

void frmMultiLinepic::RenderRichText()
{
    const QRectF r = multilineRenderRect(QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_)));
    const QRect target(QPoint(multilinePixels(r.left()), multilinePixels(r.top())),
                       QPoint(multilinePixels(r.right()), multilinePixels(r.bottom())));
    if (target.width() < 1 || target.height() < 1)
        return;
    // Working on a clone keeps the margin and width changes off the visible box.
    std::unique_ptr<QTextDocument> document(rtbText->document()->clone());
    document->setDocumentMargin(0);
    // Setting the text width makes lines wrap at the rectangle's width, as they did in the box.
    document->setTextWidth(target.width());
    QPainter painter(&PicBckDum);
    // Lines below the rectangle are cut at its bottom.
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    // After the translate, drawing starts at the rectangle's top-left.
    document->drawContents(&painter, QRectF(QPointF(0, 0), target.size()));
}

void frmMultiLinepic::resetFormatting()
{
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    rtbText->selectAll();
    rtbText->mergeCurrentCharFormat(plain);
    rtbText->setAlignment(Qt::AlignLeft);
    for (int i : {1, 2, 3, 4, 6, 7, 8})
        setPressed(i, i == AlignLeft);
}

void frmMultiLinepic::setPressed(int index, bool pressed, bool mixed)
{
    buttons_[size_t(index)]->setChecked(pressed);
    // The mixed flag is cleared by toggle when the user presses the button.
    mixed_[size_t(index)] = mixed;
    // A mixed button is drawn in italics, standing for the selection's mix.
    QFont font = buttons_[size_t(index)]->font();
    font.setItalic(mixed);
    buttons_[size_t(index)]->setFont(font);
}

QFont frmMultiLinepic::shownFont(const QTextCharFormat &format) const
{
    // Text in the box's own font carries no size or family of its own: a
    // size of 0 would step to 2 points and show no entry in the lists.
    return format.font().resolve(rtbText->document()->defaultFont());
}

void frmMultiLinepic::showSelectionState(bool attributes, bool alignment, bool sizes, bool lists)
{
    const QTextCursor selection = rtbText->textCursor();
    if (attributes) {
        const std::function<bool(const QTextCharFormat &)> reads[4] = {
            [](const QTextCharFormat &f) { return f.fontWeight() > QFont::Normal; },
            [](const QTextCharFormat &f) { return f.fontItalic(); },
            [](const QTextCharFormat &f) { return f.fontUnderline(); },
            [](const QTextCharFormat &f) { return f.fontStrikeOut(); }};
        for (int i = 0; i < 4; ++i) {
            const Tri state = attributeOf(selection, reads[i]);
            setPressed(i + 1, state == Tri::On, state == Tri::Mixed);
        }
    }
    if (alignment) {
        const QTextBlock first = rtbText->document()->findBlock(selection.selectionStart());
        const QTextBlock last = rtbText->document()->findBlock(selection.selectionEnd());
        Qt::Alignment align = first.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        bool mixed = false;
        // Blocks from the first to the last are walked inclusively; one that differs makes all
        // three alignment buttons unpressed and italic.
        for (QTextBlock b = first; b.isValid() && b != last.next(); b = b.next())
            mixed = mixed || (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) != align;
        setPressed(AlignLeft, !mixed && (align == Qt::AlignLeft || align == Qt::AlignLeading), mixed);
        setPressed(Center, !mixed && align == Qt::AlignHCenter, mixed);
        setPressed(AlignRight, !mixed && (align == Qt::AlignRight || align == Qt::AlignTrailing), mixed);
    }
    const QFont shown = shownFont(selection.charFormat());
    // The test reads "differs from the shown size", so Off means every character shares it; with
    // no selection it reads only the shown format, so the result is Off.
    const Tri oneSize = attributeOf(selection, [this, size = shown.pointSizeF()](const QTextCharFormat &f) {
        return shownFont(f).pointSizeF() != size;
    });
    if (sizes) {
        // Stepping the size needs a selection of one size.
        buttons_[Smaller]->setEnabled(selection.hasSelection() && oneSize == Tri::Off);
        buttons_[Larger]->setEnabled(selection.hasSelection() && oneSize == Tri::Off);
    }
    if (lists) {
        // Mixed sizes show row 0 in the size list.
        LstRTFfntSz->setCurrentRow(oneSize == Tri::Off ? SelectSizeEntry(int(std::lround(shown.pointSizeF()))) : 0);
        const QString family = shown.family();
        const Tri oneFont = attributeOf(
            selection, [this, &family](const QTextCharFormat &f) { return shownFont(f).family() != family; });
        // Mixed families pass an empty name, which matches the blank first row.
        QString name = oneFont == Tri::Off ? family : QString();
        SelectFontName(name);
    }
}

void frmMultiLinepic::Toolbar1_ButtonClick(int index)
{
    const auto toggle = [this](int button, auto read, auto write) {
        mixed_[size_t(button)] = false;
        QTextCharFormat format;
        // The new state is the inverse of the current format, and only that one property is
        // merged, leaving the rest of the formatting untouched.
        const bool on = !read(rtbText->currentCharFormat());
        write(format, on);
        rtbText->mergeCurrentCharFormat(format);
        setPressed(button, on);
    };
    switch (index) {
    case Bold:
        toggle(
            Bold, [](const QTextCharFormat &f) { return f.fontWeight() > QFont::Normal; },
            [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
        break;
    case Italic:
        toggle(
            Italic, [](const QTextCharFormat &f) { return f.fontItalic(); },
            [](QTextCharFormat &f, bool on) { f.setFontItalic(on); });
        break;
    case Underline:
        toggle(
            Underline, [](const QTextCharFormat &f) { return f.fontUnderline(); },
            [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); });
        break;
    case Strikethru:
        toggle(
            Strikethru, [](const QTextCharFormat &f) { return f.fontStrikeOut(); },
            [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); });
        break;
    case AlignLeft:
    case Center:
    case AlignRight: {
        const Qt::Alignment align[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        rtbText->setAlignment(align[index - AlignLeft]);
        for (int i : {6, 7, 8})
            setPressed(i, i == index);
        break;
    }
    case Smaller:
    case Larger: {
        if (!rtbText->textCursor().hasSelection())
            break;
        int size = int(std::lround(shownFont(rtbText->currentCharFormat()).pointSizeF()));
        // Sizes step by 2 within limits: 8 becomes 6, 7 stays 7, 70 becomes 72 and 71 stays 71.
        if (index == Smaller && size >= 8)
            size -= 2;
        else if (index == Larger && size <= 70)
            size += 2;
        rtbText->setFontPointSize(size);
        LstRTFfntSz->setCurrentRow(SelectSizeEntry(size));
        break;
    }
    case Fonts:
        ShowFontDialog();
        break;
    case CustomColor:
        ShowCustomColorDialog();
        break;
    case Undo:
        if (commits_.canUndo()) {
            // Each undo restores the copy from before the latest commit still held; the button is
            // disabled once none remain.
            PicBckDum = commits_.undo();
            PicDraw->picture = PicBckDum;
            PicDraw->update();
        }
        buttons_[Undo]->setEnabled(commits_.canUndo());
        break;
    case ToggleColorBar:
        ToggleCustomColorBar();
        break;
    default:
        break;
    }
    if (rtbText->isVisible())
        rtbText->setFocus();
}

void frmMultiLinepic::ToggleCustomColorBar()
{
    const bool shown = buttons_[ToggleColorBar]->isChecked();
    // With the bar shown, swatch 0 moves up to 540 twips and grows to 405 twips tall, the same top
    // and height as the spectrum.
    placeTwips(lblDrwcolor[0], 4350, shown ? 540 : 630, 180, shown ? 405 : 240);
    picCusColor->setVisible(shown);
}

void frmMultiLinepic::setSelectionColor(BgrColor color)
{
    rtbText->setTextColor(color.toQColor());
}

void frmMultiLinepic::ShowFontDialog()
{
    // The dialog starts from the resolved current font and text colour.
    FontChoice request{shownFont(rtbText->currentCharFormat()), BgrColor::fromQColor(rtbText->textColor())};
    const std::optional<FontChoice> chosen = platform::dialogs().chooseFont(request, QString());
    if (!chosen)
        return;
    rtbText->setCurrentFont(chosen->font);
    // Both lists follow the chosen font so the controls match the text.
    LstRTFfntSz->setCurrentRow(SelectSizeEntry(int(std::lround(chosen->font.pointSizeF()))));
    QString name = chosen->font.family();
    SelectFontName(name);
}

void frmMultiLinepic::ShowCustomColorDialog()
{
    const std::optional<BgrColor> chosen =
        platform::dialogs().chooseColor(BgrColor::fromQColor(rtbText->textColor()), QString());
    if (chosen)
        setSelectionColor(*chosen);
}

void frmMultiLinepic::WLCommand2_Click()
{
    if (isTyping())
        commitWhileTyping();
    PictureBox *panel = top_ ? c_.picTpictureB : c_.picDPictureB;
    // The old picture is pushed before the replacement, so the Edit menu's Undo can bring it back.
    undoStore().push(top_ ? UndoStack::Top : UndoStack::Bottom, panel->image());
    // The copy is converted back to the panel's own image format.
    panel->setPictureAutoSize(PicBckDum.convertToFormat(panel->image().format()));
    c_.DirtyFlag = true;
    unloadWindow();
}

void frmMultiLinepic::WLCommand1_Click()
{
    PlayFunSound(1);
    unloadWindow();
}

void frmMultiLinepic::unloadWindow()
{
    // close() runs closeEvent, which calls this again; the flag stops a second save and sound.
    if (unloaded_)
        return;
    unloaded_ = true;
    commonkeys::writeText(designkeys::MultlineClr,
                          buttons_[ToggleColorBar]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // The WA_DeleteOnClose set in showFor deletes the dialog after this close.
    close();
}

void frmMultiLinepic::closeEvent(QCloseEvent *event)
{
    unloadWindow();
    QDialog::closeEvent(event);
}

void frmMultiLinepic::mousePressEvent(QMouseEvent *event)
{
    // A press on the dialog's background commits any text being typed.
    if (isTyping())
        commitWhileTyping();
    PlayFunSound(1);
    QDialog::mousePressEvent(event);
}

bool frmMultiLinepic::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == rtbText->viewport() && event->type() == QEvent::MouseButtonRelease)
        showSelectionState(false, true, false, true);
    // On the spectrum, a press colours the text, while a move, which needs no held button because
    // of tracking, only previews in swatch 0 and the RGB labels.
    if (watched == picCusColor && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QImage bar = static_cast<QLabel *>(picCusColor)->pixmap().toImage();
        // Points outside the pixmap are ignored.
        if (!bar.rect().contains(at))
            return false;
        const BgrColor color = BgrColor::fromQColor(bar.pixelColor(at));
        if (event->type() == QEvent::MouseButtonPress) {
            setSelectionColor(color);
        } else {
            lblDrwcolor[0]->setBackColor(color);
            ShowRGBParts(color);
        }
        return false;
    }
    for (int i = 0; i < 27; ++i) {
        if (watched != lblDrwcolor[size_t(i)])
            continue;
        // A press on a swatch colours the text, and a move shows its RGB parts without changing
        // swatch 0.
        if (event->type() == QEvent::MouseButtonPress)
            setSelectionColor(lblDrwcolor[size_t(i)]->backColor());
        else if (event->type() == QEvent::MouseMove)
            ShowRGBParts(lblDrwcolor[size_t(i)]->backColor());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace orv
