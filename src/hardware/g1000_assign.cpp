#include "hardware/g1000_link.h"

// The link's messages come with the avionics hardware; there is nothing to
// receive yet.
void ASSIGN_G1000_VARS() {}
