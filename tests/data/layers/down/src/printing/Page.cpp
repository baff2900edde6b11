#include "common/Sounds.h"
#include "platform/Canvas.h"
#include <QString>
