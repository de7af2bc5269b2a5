#pragma once
// Press actions of the HUD and instrument settings commands; registered
// with the autopilot's.

void CMND_register_press_instruments();
