#include "panel/radio_heads.h"

// The flight-management head waits for the panel; until then its keys
// change nothing.
void update_FMS(int, int) {}
