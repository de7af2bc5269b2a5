#pragma once
// Developer self-test of the taxi networks built from airport pavement.
// Nothing in the simulator starts it; a developer calls it on the main
// thread (it draws) with the airport table loaded.

// Builds the network of every land airport with a clearance, ground or
// tower frequency and prints the timings; at the first failed build it
// says so and places the user's aircraft at that airport instead.
void test_all_atc_layouts();
