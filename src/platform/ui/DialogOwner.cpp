#include "platform/ui/DialogOwner.h"

#include <QApplication>

namespace orv {

DialogOwner::DialogOwner() : window_(QApplication::activeWindow()) {}

DialogOwner::~DialogOwner()
{
    if (window_ && window_->isVisible() && QApplication::activeWindow() != window_)
        window_->activateWindow();
}

} // namespace orv
