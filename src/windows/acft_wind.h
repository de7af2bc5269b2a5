#pragma once
// The aircraft and situations window (window 8): the special starts and the
// aircraft files they use, and the number, files and teams of the other
// aircraft.

void acft_wind();
