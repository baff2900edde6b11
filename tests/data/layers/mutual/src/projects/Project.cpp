#include "printing/Page.h"
