#pragma once

#include <QString>

namespace orv {

// What the program asks of the help system: the help address (file, or
// file>window), a command of the help API and its data (a context id).
struct HelpRequest {
    QString address;
    int command = 0;
    long data = 0;
};

// Help is opened through this interface; no help viewer is required, the
// desktop back end opens the help file with the desktop when it exists.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void show(const HelpRequest &request) = 0;
};

} // namespace orv
