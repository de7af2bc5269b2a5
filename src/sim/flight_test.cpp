#include "sim/flight_test.h"

test_class test;

// No channel is defined yet, so a sample holds nothing.
void test_class::grab_test(int, int) {}
