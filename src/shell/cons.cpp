#include "shell/cons.h"

cons_class cons;
