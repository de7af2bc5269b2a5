#pragma once
// The built-in actions of the command table, one registration per family
// of commands; each family's file gives its commands their press, hold or
// release actions.

// Registers every family below; called once at start, after the table.
void CMND_register_builtin_actions();

void CMND_register_release_actions();
void CMND_register_hold_actions();
void CMND_register_hold_engines();  // throttles, mixtures, propellers, starters, cowl flaps, fuel pumps
void CMND_register_press_operation();        // operation, general, replay, view, map
void CMND_register_press_flight_controls();  // trim, gear, brakes, flaps
void CMND_register_press_engines();          // engines, ignition, FADEC, starters, fuel
void CMND_register_press_systems();          // electrical, lights, annunciators, bleed air, ice
void CMND_register_press_autopilot();        // autopilot, flight director, HUD, instruments
void CMND_register_press_radios();           // radios, transponder, audio panel
void CMND_register_press_gps();              // GPS, 430-class units, flight management
void CMND_register_press_weapons();
