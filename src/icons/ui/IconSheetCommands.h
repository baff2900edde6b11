#pragma once

namespace orv {

class frmIconV;
struct IconPrintSource;

// The viewer's printing commands: the printer set-up, the page count, the
// print preview of the icon sheet and printing the page shown or the whole
// list, with the viewer's list, preview and progress bar.
class IconSheetCommands {
  public:
    explicit IconSheetCommands(frmIconV &viewer) : v_(viewer) {}

    void ShowPrinterSetup();
    void HowManyPages();
    void ShowPrintPreview();
    void PrintIconPage();
    void PrintAllIcons();

  private:
    IconPrintSource printSource(bool withProgress);
    void endPrinting();

    frmIconV &v_;
};

} // namespace orv
