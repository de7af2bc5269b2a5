#pragma once
// The avionics-link worker thread, which talks to external avionics
// hardware. Started before the first frame and stopped after the last, on
// the main thread.
void start_g1000_g430_thread();
void stop_g1000_g430_thread();
// Whether the worker is running.
bool g1000_g430_thread_running();
// One receive step of the glass-cockpit avionics link, on the main thread.
void ASSIGN_G1000_VARS();
