#include "shell/cons.h"

// Alone in its file: code that only reads the connection does not bring
// in the making of consoles.
cons_class cons;
