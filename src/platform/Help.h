#pragma once

#include <QString>

namespace orv {

// What the program asks of the help system: the help address (file, or
// file>window), a command of the help API and its data (a context id), and
// the page that answers it: a local file, with an anchor after "#".
struct HelpRequest {
    QString address;
    int command = 0;
    long data = 0;
    QString page;
};

// Help is opened through this interface; no help viewer is required, the
// desktop back end opens the request's page with the desktop's browser, or
// the help file itself when that page is missing.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void show(const HelpRequest &request) = 0;
};

} // namespace orv
