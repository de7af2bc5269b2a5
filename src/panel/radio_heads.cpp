#include "panel/radio_heads.h"

// The GPS, 430-class and flight-management heads wait for the panel; until
// then their keys change nothing.
void update_GPS(int, int) {}

void update_g430(int, int) {}

void update_FMS(int, int) {}
