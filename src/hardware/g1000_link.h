#pragma once
// The avionics-link worker thread, which paces the writes to external
// avionics hardware. Started before the first frame and stopped after the
// last, on the main thread.
#include <mutex>

void start_g1000_g430_thread();
void stop_g1000_g430_thread();
// Starts the next pass at once.
void tickle_g1000_g430_thread();
// Whether the worker is running.
bool g1000_g430_thread_running();
// One receive step of the glass-cockpit avionics link, on the main thread.
void ASSIGN_G1000_VARS();

// Guards the device state shared by the main thread and the link thread;
// the link thread holds it for a whole pass.
extern std::mutex g1000_g430_data_lock;

// One pass of the link thread, each counting 0.01 s for every device.
void g1000_g430_pass();
