#include "common/Sounds.h"
#include "printing/Page.h"
