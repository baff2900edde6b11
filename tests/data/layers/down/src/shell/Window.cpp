#include "printing/Page.h"
#include "common/Sounds.h"
#include "platform/Canvas.h"
