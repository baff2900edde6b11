#include "projects/Project.h"
