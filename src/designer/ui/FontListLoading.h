#pragma once

class QListWidget;

namespace orv {

struct FontBanner;
class PictureBox;

// Fills a font list with the system's families: allFonts 0 the scalable
// (TrueType) ones only, -1 all of them.
void FillPrinterFontList(QListWidget *list, int allFonts);

// The "Please StandBy" banner over the main window while fonts load, and
// its rounded outline (finer for the slim banner).
void showFontBanner(PictureBox *banner, const FontBanner &look, int topTwips);
void putFontBannerAway(PictureBox *banner);
void RoundStatusPanel(PictureBox *banner);
void RoundStatusPanelFine(PictureBox *banner);

// How many states of the font count the progress box shows at most.
constexpr int kFontProgressSteps = 100;

// Counts through the families in the progress box; it only shows progress,
// the list is filled already. The box is left cleared in the window's colour.
void showFontLoadingProgress(PictureBox *bar, int count);

} // namespace orv
