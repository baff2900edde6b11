#pragma once

#include "fonts/FontCatalogueLayout.h"
#include "fonts/FontCataloguePrint.h"
#include "fonts/FontListColors.h"

#include <QDialog>
#include <QTimer>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace orv {

class FontRingSide;
class PictureBox;
class VbShape;

// "Fontviewer & Printer": the installed TrueType families on a scrolling
// screen list, each drawn in a plain face and in its own, counted, previewed
// and printed as a catalogue (one-sided or as a flip book).
class frmFontpreview : public QDialog, public FontListColors, public CatalogueHost {
    Q_OBJECT
  public:
    explicit frmFontpreview(QWidget *parent = nullptr);
    ~frmFontpreview() override;

    // Loads the viewer and shows it modal through the forms collection.
    static void showViewer(QWidget *owner = nullptr);

    // Draws the first page of the screen list.
    void Reruncrud_Fnts();

    // FontListColors
    BgrColor listForeColor() const override { return Whatcolor_Fnts; }
    BgrColor listBackColor() const override { return listBack_; }
    void ApplyFontColor(BgrColor color) override;
    void ApplyBackColor(BgrColor color) override;

    // CatalogueHost
    void yieldToEvents() override;
    bool PrintCancelled() const override { return printCancelled_; }
    void showStatus(const QString &text) override;
    void showProgress(int page) override;
    bool closing() const override { return closeRequested_; }

    // The rows the screen list shows now and the clock's current hour.
    ScreenRows shownRows() const { return shownRows_; }
    int clockHour() const { return clockHour_; }
    const QStringList &fontList() const { return List1; }
    bool running() const { return running_; }

    QLabel *lblAmt = nullptr;
    PictureBox *picFntPre = nullptr;
    QScrollBar *VScroll1 = nullptr;
    std::array<QToolButton *, 5> wlToolbar1{}; // 1 Setup, 2 Print, 3 Cancel, 4 Ring Setup
    QCheckBox *chkRings = nullptr;
    QGroupBox *framePreview = nullptr;
    VbShape *shpPFnt = nullptr;
    QPushButton *cmdPFntClr = nullptr;
    std::array<QLabel *, 2> lblPage{};
    QProgressBar *prgBar = nullptr;
    PictureBox *picScPort = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    FontRingSide *ringSide = nullptr;
    QTimer tmrWrking;
    BgrColor Whatcolor_Fnts{0};

  public slots:
    void done(int result) override;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildControls();
    void Form_Load();
    void loadButtonPictures();
    void Form_Unload();
    void drawScreenRows(ScreenRows rows);
    void VScroll1_Change();
    void redrawAfterColorChange();
    double fitPreview();
    void showTitle();
    void Setup_Click();
    void Print_Click();
    void Cancel_Click();
    void RingSetup_Click();
    void Command3_Click();
    void cmdPFntClr_Click();
    void tmrWrking_Timer();
    Catalogue catalogue() const;
    // Lays the catalogue out on the preview page with the clock running;
    // the layout, or nothing when the count was left.
    std::optional<CatalogueLayout> countPages();
    void setRunning(bool on);
    void stopClock();

    QStringList List1;
    BgrColor listBack_{0xC0C0C0};
    bool printCancelled_ = false;
    bool FlipBookMode = false;
    int clockStep_ = 0;
    int clockHour_ = -1;
    ScreenRows shownRows_;
    bool running_ = false;
    bool closeRequested_ = false;
    bool unloaded_ = false;
};

} // namespace orv
