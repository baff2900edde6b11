#include "support/SwappedService.h"

#include "platform/ui/QtDialogs.h"

#include <QSettings>
#include <QStandardPaths>

namespace orv::test {

// Qt's file dialog keeps its state in the user's settings as it closes. Qt
// finds their folder once a process, so a later test's dialog would write
// into an earlier test's folder, gone by then: they go to this test's own.
RealDialogs::RealDialogs() : SwappedService(std::make_unique<QtDialogs>())
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, config);
}
RealDialogs::~RealDialogs() = default;

} // namespace orv::test
