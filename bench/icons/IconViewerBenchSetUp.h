#pragma once

#include "BenchHome.h"
#include "designer/ui/DesignControls.h"
#include "icons/IconListFile.h"
#include "icons/IconPages.h"
#include "icons/ui/frmIconV.h"
#include "platform/Platform.h"
#include "platform/ui/QtDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QListWidget>
#include <QPointer>

namespace orv::bench {

// The viewer's questions answered Yes and the printer dialog accepted, so a
// command runs unattended; every other dialog is the desktop's own.
class YesDialogs : public QtDialogs {
  public:
    MsgBoxResult msgBox(const QString &, int, const QString &) override { return vbYes; }
    MsgBoxResult msgBox(const QString &, int, const QString &, const HelpRequest &) override { return vbYes; }
    bool printerDialog(Printer &, PrinterDialogKind) override { return true; }
};

// A folder of 102 small real icon files, each of its own colour, a list file
// of 32000 paths and the icon viewer open over a designer list of one page,
// made once for every run, with every print job going into a PDF file.
struct IconViewerBench {
    static constexpr int kListFileEntries = 32000;
    static constexpr int kCleanedEntries = 10000;

    IconViewerBench()
    {
        const QString folder = dir.filePath(QStringLiteral("icons"));
        QDir().mkpath(folder);
        QImage picture(32, 32, QImage::Format_ARGB32);
        for (int i = 0; i < kIconsPerPage; ++i) {
            picture.fill(QColor::fromHsv(i * 3, 200, 220));
            const QString path = folder + QStringLiteral("/icon%1.ico").arg(i);
            QImageWriter(path, "ico").write(picture);
            page << path;
        }
        QStringList paths;
        for (int i = 0; i < kListFileEntries; ++i)
            paths << folder + QStringLiteral("/some folder, with a comma/icon%1.ico").arg(i);
        listFile = dir.filePath(QStringLiteral("big.ovilst"));
        listWritten = SaveIconList(listFile, paths);
        createDesignControls(controls, &owner);
        controls.List3->addItems(page);
        viewer = frmIconV::showViewer(controls, &owner);
        QCoreApplication::processEvents();
    }
    // The viewer is a window of its own: it goes before the application,
    // which would otherwise tear it down after the thread's storage is gone.
    ~IconViewerBench() { delete viewer.data(); }

    // n entries of real icons, every other one missing when withGaps.
    QStringList entries(int n, bool withGaps) const
    {
        QStringList list;
        list.reserve(n);
        for (int i = 0; i < n; ++i)
            list << (withGaps && i % 2 == 0 ? dir.filePath(QStringLiteral("gone%1.ico").arg(i))
                                            : page[i % page.size()]);
        return list;
    }

    void setViewerList(const QStringList &list)
    {
        viewer->List32->clear();
        viewer->List32->addItems(list);
    }

    static bool startIconBench(const QTemporaryDir &dir)
    {
        qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
        startBenchHome(dir);
        PlatformServices services = platform::install({});
        services.dialogs = std::make_unique<YesDialogs>();
        platform::install(std::move(services));
        return true;
    }

    QTemporaryDir dir;
    bool started = startIconBench(dir);
    QWidget owner;
    DesignControls controls;
    QStringList page;
    QString listFile;
    bool listWritten = false;
    QPointer<frmIconV> viewer;
};

inline IconViewerBench &iconViewerBench()
{
    static IconViewerBench bench;
    return bench;
}

} // namespace orv::bench
