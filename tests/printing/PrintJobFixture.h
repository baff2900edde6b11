/*
 * Shared setup for the print command tests. FakePrintHost stands in for the window: it hands out a
 * fixed design of white pictures and a title, plus a recording status box. PrintJobFixture routes
 * settings to their section and exposes the jobs the recording back end collected. Tests edit
 * host.design before a command runs, or set onPrintDesign to change it while a job reads it, then
 * inspect the results with progress() and hasOp().
 */
#pragma once

#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "platform/Settings.h"
#include "printing/InsertSetPrint.h"
#include "printing/PrintDesign.h"
#include "support/PlatformFixture.h"

#include <QRegularExpression>

namespace orv::test {

// A window for the print commands: a design of plain pictures with a
// title, and a status box that records what is drawn in it.
class FakePrintHost : public PrintCommandHost {
  public:
    FakePrintHost()
    {
        // The status box is 271 by 21 pixels. The raw pointer stays valid while box owns the
        // surface.
        auto owned = std::make_unique<RecordingSurface>(QSize(271, 21));
        status = owned.get();
        box = std::make_unique<Canvas>(std::move(owned));
        design.topPicture = picture(QSize(270, 270));
        design.bottomPicture = picture(QSize(263, 301));
        // Both strips share one 263 by 22 picture; the top picture is 270 square and the bottom
        // one 263 by 301.
        design.upperStrip = design.lowerStrip = picture(QSize(263, 22));
        design.topExists = design.bottomExists = design.stripsHavePictures = true;
        design.titleText = design.title = QStringLiteral(" Master CD ");
        design.fontName = QStringLiteral("Liberation Sans");
        design.bold = QStringLiteral("True");
        design.italic = QStringLiteral("False");
        design.size = QStringLiteral("14");
        design.alignment = TitleAlignment::Left;
        design.background = TitleBackground::Transparent;
        design.upperTitleHeight = design.lowerTitleHeight = 270;
    }

    static QImage picture(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    PrintDesign printDesign() override
    {
        // The hook runs before the copy is returned, so any change it makes shows in the design
        // this job gets.
        if (onPrintDesign)
            onPrintDesign();
        return design;
    }
    Canvas &statusBox() override { return *box; }
    BgrColor windowBackColor() override { return BgrColor(0xC0C0C0); }

    // The percentages the status box showed, in order.
    QList<int> progress() const
    {
        // Matches a status line of dashes around a percentage, such as "--- 50% ---", and captures
        // the number.
        static const QRegularExpression percent(QStringLiteral("^-+ +(\\d+)% -+$"));
        QList<int> shown;
        for (const RecordedCall &c : status->calls())
            if (c.op == QLatin1String("text"))
                if (const auto m = percent.match(c.args[1].toString()); m.hasMatch())
                    shown << m.captured(1).toInt();
        return shown;
    }

    PrintDesign design;
    std::function<void()> onPrintDesign; // called whenever a job reads the design
    RecordingSurface *status = nullptr;
    std::unique_ptr<Canvas> box;
};

class PrintJobFixture : public PlatformFixture {
  protected:
    void store(const QString &key, const QString &value)
    {
        // Keys beginning with "pm", and the key "tplyo", go to MRG. All others, such as PEC1, go
        // to CColors.
        const QString section = key.startsWith(QLatin1String("pm")) || key == QLatin1String("tplyo")
                                    ? QStringLiteral("MRG")
                                    : QStringLiteral("CColors");
        settings().save(section, key, value);
    }
    Printer &printer() { return platform::printer(); }
    const QList<PrintJob> &jobs() { return printBackEnd().jobs; }
    // The page's calls with their geometry, as "op x,y ...".
    static QStringList opsOf(const PrintedPage &page)
    {
        QStringList ops;
        for (const PrintedCall &c : page.calls)
            ops << c.call.toString();
        return ops;
    }
    static bool hasOp(const PrintedPage &page, const QString &start)
    {
        // Matches on a prefix of the call's text, so "box" finds any box, and "picture 270x270
        // (110,2165)" finds a picture of that size at that place.
        return std::any_of(page.calls.begin(), page.calls.end(),
                           [&](const PrintedCall &c) { return c.call.toString().startsWith(start); });
    }

    FakePrintHost host;
};

} // namespace orv::test
