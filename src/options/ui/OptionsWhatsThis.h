#pragma once

namespace orv {

class frmLUO;

// What's This texts of the options window: every control answers the help
// mode with its own text or, where its caption says enough, its page's.
void giveOptionsWhatsThis(frmLUO &window);

} // namespace orv
