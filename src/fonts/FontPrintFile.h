#pragma once

namespace orv {

// Where the system has no printer, the font tools print on the PDF-file
// printer: a print asks once for the file (proposing "Orvanta fonts.pdf" in
// the documents folder) and every document of the print goes into it. On a
// real printer nothing is asked.
class FontPrintFile {
  public:
    FontPrintFile() = default;
    FontPrintFile(const FontPrintFile &) = delete;
    FontPrintFile &operator=(const FontPrintFile &) = delete;
    // The print ends with the object: later jobs go to the printer again.
    ~FontPrintFile();

    // False when the file was asked for and not given: nothing is to be printed.
    bool choose();

  private:
    bool running_ = false;
};

} // namespace orv
