#include "designer/ui/EndLabelControls.h"

#include "designer/EndLabelFormat.h"
#include "designer/ui/ControlFactory.h"
#include "designer/ui/DesignControls.h"

#include "platform/FontMeasure.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/ui/VbLabel.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

namespace orv {
namespace {

constexpr BgrColor kEndLabelSampleGreen{0x00C000};
constexpr int kFontNameLeft = 7770;

// The family name stands at its place at the right end of the
// "CurrentFont :" bar while it fits there; a longer name moves left over the
// bar's free room, and one longer than that room is cut at the bar's end, so
// it never runs over the tool column.
void placeFontName(DesignControls &c)
{
    const QRect inside = c.Label4->contentsRect().translated(c.Label4->pos());
    const int captionEnd =
        inside.left() + c.Label4->fontMetrics().horizontalAdvance(c.Label4->text() + QLatin1Char(' '));
    const int width = std::min(c.Label3->sizeHint().width(), inside.right() + 1 - captionEnd);
    const int left = std::min(px(kFontNameLeft), inside.right() + 1 - width);
    c.Label3->setGeometry(left, c.Label3->y(), width, c.Label3->height());
}

QPushButton *panelButton(QWidget *parent, double points)
{
    auto *button = new QPushButton(QString(QChar(kPanelClosedGlyph)), parent);
    QFont font = button->font();
    font.setPointSizeF(points * 0.6);
    button->setFont(font);
    return button;
}

// A sample of a background style standing on its green bar. It sizes itself
// to its text when the style panel first opens (EndLabelView): measuring it
// loads its bold type, which a start need not wait for.
VbLabel *backgroundSample(QWidget *panel, const char *name, int top, bool opaque)
{
    auto *bar = new QFrame(panel);
    placeTwips(bar, 15, top, 3945, 255);
    bar->setAutoFillBackground(true);
    QPalette green = bar->palette();
    green.setColor(QPalette::Window, kEndLabelSampleGreen.toQColor());
    bar->setPalette(green);
    VbLabel *sample = label(panel, name, opaque ? QStringLiteral(" Master CD ") : QStringLiteral(" Master CD"));
    QFont font = sample->font();
    font.setBold(!opaque);
    sample->setLabelFont(font);
    sample->setTransparent(!opaque);
    if (opaque)
        sample->setFrameShape(QFrame::Box);
    moveTwips(sample, 45, top + 15);
    return sample;
}

} // namespace

void createEndLabelControls(DesignControls &c, QWidget *client)
{
    c.endLabels = new EndLabelFormat(
        measureEndLabelText, [] { platform::sound().beep(); }, client);

    c.cmdFake = new QPushButton(QStringLiteral("Label Style And Font Options --------->"), client);
    c.cmdFake->setObjectName(QStringLiteral("cmdFake"));
    c.cmdFake->setEnabled(false);
    placeTwips(c.cmdFake, 4065, 0, 4065, 270);
    c.cmdFake->lower();
    c.cmdOpdl[0] = panelButton(client, 11.25);
    placeTwips(c.cmdOpdl[0], 7770, 0, 360, 270);
    c.cmdOpdl[1] = panelButton(c.Picture2, 14.25);
    placeTwips(c.cmdOpdl[1], 3450, 3960, 480, 360);
    c.Label1 = backgroundSample(c.Picture2, "Label1", 600, false);
    c.Label2 = backgroundSample(c.Picture2, "Label2", 870, true);

    c.Label4 = label(client, "Label4", QStringLiteral("CurrentFont :"));
    c.Label4->setFrameShape(QFrame::Box);
    placeTwips(c.Label4, 4065, 5265, 4065, 225);
    c.Label3->setAutoSize(true);
    moveTwips(c.Label3, kFontNameLeft, 5280);
    c.Label3->raise();
    placeFontName(c);
    QObject::connect(c.Label3, &VbLabel::captionChanged, c.Label4, [&c] { placeFontName(c); });

    c.Label6 = label(client, "Label6");
    placeTwips(c.Label6, 4035, 5265, 255, 300);
    c.Label6->setFrameShape(QFrame::Box);
    c.Label6->setAlignment(Qt::AlignCenter);
    c.Label6->setBackColor(BgrColor(0));
    c.Label6->setForeColor(BgrColor(0x0000FF));
    c.Label6->hide();
}

} // namespace orv
