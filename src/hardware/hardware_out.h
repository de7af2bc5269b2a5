#pragma once
// Closes the hardware outputs: only the head tracker, whose close is empty
// on this platform.
void close_hardware_out();
