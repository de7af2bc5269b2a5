#include "windows/fwin.h"

fwin_class fwin;
