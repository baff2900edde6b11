#pragma once

#include "fonts/CharacterMapPrint.h"
#include "fonts/FontCataloguePrint.h"
#include "platform/Canvas.h"
#include "platform/RecordingSurface.h"

#include <QRegularExpression>
#include <functional>
#include <memory>

namespace orv::test {

// The font viewer's side of a catalogue print that nobody cancels.
struct UncancelledHost : CatalogueHost {
    void yieldToEvents() override {}
    bool PrintCancelled() const override { return false; }
    void showStatus(const QString &) override {}
    void showProgress(int) override {}
};

// The orientation window as the printing sees it: a recorded strip, the page
// texts it was told, and what a press during the printing would do.
class FakeMapHost : public CharacterMapPrintHost {
  public:
    FakeMapHost()
    {
        auto owned = std::make_unique<RecordingSurface>(QSize(281, 36));
        strip = owned.get();
        canvas = std::make_unique<Canvas>(std::move(owned));
    }
    Canvas &progressStrip() override { return *canvas; }
    void showPageStatus(const QString &text) override { pages << text; }
    void processEvents() override
    {
        if (onEvents)
            onEvents();
    }

    QStringList percents() const
    {
        static const QRegularExpression percent(QStringLiteral(" (\\d+)% "));
        QStringList shown;
        for (const RecordedCall &c : strip->calls())
            if (c.op == QLatin1String("text"))
                if (const auto m = percent.match(c.args[1].toString()); m.hasMatch())
                    shown << m.captured(1);
        return shown;
    }

    RecordingSurface *strip = nullptr;
    std::unique_ptr<Canvas> canvas;
    QStringList pages;
    std::function<void()> onEvents;
};

} // namespace orv::test
