#pragma once
// Developer scenarios that put the user's aircraft under ATC as computer
// traffic in a fixed situation, started by remote debug commands.
class ATCAiAircraft;

// Set while a test flight flies slot 0; the spawner then leaves slot 0 be.
inline bool gP0TestMode = false;
// The test aircraft (slot 0), owned; null without a test flight.
inline ATCAiAircraft* gTestAircraft = nullptr;

void func_test_file();
void func_app();
void func_full_app();
void func_climb();
void func_land();
void func_touchngo();
void func_lowapp();
void func_stopngo();
void func_takeoff();
void func_gate2gate();
void func_disable_test();
