#include "shell/ui/frmQuillon.h"
