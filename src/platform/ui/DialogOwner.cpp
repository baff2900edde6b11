#include "platform/ui/DialogOwner.h"

#include "platform/NobodyAnswers.h"

#include <QApplication>

namespace orv {

DialogOwner::DialogOwner() : window_(QApplication::activeWindow()) {}

DialogOwner::~DialogOwner()
{
    // A program ending from outside brings nothing back on screen: a window
    // manager maps a minimised window again as it activates it.
    if (window_ && window_->isVisible() && QApplication::activeWindow() != window_ && !platform::nobodyAnswers())
        window_->activateWindow();
}

} // namespace orv
