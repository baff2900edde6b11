#include "designer/Canvas.h"
