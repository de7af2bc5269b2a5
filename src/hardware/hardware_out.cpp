#include "hardware/hardware_out.h"

void close_hardware_out() {}
