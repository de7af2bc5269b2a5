#include "panel/radio_heads.h"

// The GPS and flight-management heads wait for the panel; until
// then their keys change nothing.
void update_GPS(int, int) {}

void update_FMS(int, int) {}
