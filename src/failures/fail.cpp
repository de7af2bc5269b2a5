#include "failures/fail.h"

fail_class fail;

// No failure is drawn at random yet.
void fail_class::fail_per_frame(int) {}

void fail_class::fail_reset(int, int) {}
