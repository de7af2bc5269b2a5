/*
 * Defines the pointer to the slot-0 aircraft, null at load.
 */
#include "atc/atc_globals.h"

ATCAircraft* gP0Aircraft = nullptr;
