/*
 * Asks for portrait or landscape before character maps are printed, then runs the print callback
 * it was built with. The window serves as that run's progress host: Picture1's canvas is the
 * progress strip, lblPage shows the page status, and processEvents lets the run yield. Print and
 * Cancel talk to the run only through the shared MapPrintCancel flag, while printing_ keeps the
 * window open until the run returns.
 */
#include "fonts/ui/frmPorLan.h"

#include "common/Progress.h"
#include "common/SystemColors.h"
#include "common/ui/WindowHelpers.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace orv {
namespace {

const QString kPrinterReady = QStringLiteral("° ° ° ° ° ° ° ° ° ° ° ° ° ° ° ° - Printer Status Ready - ° ° ° ° ° ° "
                                             "° ° ° ° ° ° ° ° ° °");

// A sheet upright or on its side, for the two option buttons.
QIcon sheetIcon(bool landscape)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The same sheet is drawn upright or turned on its side.
    const QRect sheet = landscape ? QRect(2, 7, 28, 19) : QRect(7, 2, 19, 28);
    painter.fillRect(sheet, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(sheet);
    painter.setPen(QColor(0, 0, 128));
    // Ruled lines every 4 pixels, kept 3 pixels in from the sheet's sides.
    for (int y = sheet.top() + 4; y < sheet.bottom() - 2; y += 4)
        painter.drawLine(sheet.left() + 3, y, sheet.right() - 3, y);
    return QIcon(QPixmap::fromImage(image));
}

BgrColor paletteColor(int index)
{
    // An index with no colour falls back to 0.
    return QBColorValue(index).value_or(BgrColor(0));
}

} // namespace

frmPorLan::frmPorLan(PrintMaps printMaps, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      printMaps_(std::move(printMaps))
{
    setObjectName(QStringLiteral("frmPorLan"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(px(4365), px(2145));
    const char *captions[2] = {"Portrait", "Landscape"};
    for (int i = 0; i < 2; ++i) {
        optPorLan[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optPorLan[i]->setObjectName(QStringLiteral("optPorLan_%1").arg(i));
        optPorLan[i]->setIcon(sheetIcon(i == 1));
        optPorLan[i]->setIconSize(QSize(32, 32));
        optPorLan[i]->setGeometry(px(i == 0 ? 75 : 2475), px(45), px(1815), px(735));
    }
    optPorLan[0]->setChecked(true);
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(75), px(825), px(4215), px(540));
    lblPage = new PlainLabel(this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setAlignment(Qt::AlignCenter);
    // The label spans the full width of the window, so its centred text sits in the middle of the
    // window.
    lblPage->setGeometry(0, px(1380), width(), px(225));
    Command1 = new QPushButton(QStringLiteral("Print"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(60), px(1620), px(1935), px(495));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(2355), px(1620), px(1935), px(495));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &frmPorLan::reject);

    RemoveCloseMenuItem(this);
    Canvas &strip = Picture1->canvas();
    // AutoRedraw keeps the ready text on the strip after the window is repainted.
    strip.setAutoRedraw(true);
    strip.setBackColor(paletteColor(ProgressBackColor));
    strip.setForeColor(paletteColor(ProgressForeColor));
    strip.cls();
    // Centred by halving the spare room; for example, a 4000-wide strip with 3000-wide text starts
    // the text at x 500.
    strip.setCurrentX((strip.scaleWidth() - strip.textWidth(kPrinterReady)) / 2);
    strip.setCurrentY((strip.scaleHeight() - strip.textHeight(kPrinterReady)) / 2);
    strip.print(kPrinterReady);
}

void frmPorLan::showOrientation(const PrintMaps &printMaps, QWidget *owner)
{
    // The unique_ptr deletes the window when this function returns.
    auto window = std::make_unique<frmPorLan>(printMaps, owner);
    if (owner)
        window->move(owner->geometry().center() - window->rect().center());
    Forms::instance().showModal(window.get());
}

Canvas &frmPorLan::progressStrip()
{
    return Picture1->canvas();
}

void frmPorLan::showPageStatus(const QString &text)
{
    lblPage->setText(text);
    lblPage->repaint();
}

void frmPorLan::processEvents()
{
    QApplication::processEvents();
}

void frmPorLan::Command1_Click()
{
    // The run can process events, so a second press of Print during printing would arrive here; it
    // is ignored.
    if (printing_)
        return;
    printing_ = true;
    Command1->setEnabled(false);
    MapPrintCancel = 0;
    // The callback receives 0 for Portrait and 1 for Landscape.
    const int flag = optPorLan[0]->isChecked() ? 0 : 1;
    // Only a MapPrintAll of 0 or -1 starts the run; any other value closes the window without
    // printing.
    if (MapPrintAll == 0 || MapPrintAll == -1)
        printMaps_(flag, *this);
    printing_ = false;
    // Accepting after the run also closes the window when Cancel was pressed during printing.
    accept();
}

// Cancel and Escape. During printing the press waits for the end of the
// family's document, where the printing looks at the flag; the window closes then.
void frmPorLan::reject()
{
    MapPrintCancel = -1;
    if (!printing_)
        QDialog::reject();
}

} // namespace orv
