#pragma once
// Keeps the current airport (stg.current_apt) at the airport of the loaded
// scenery region nearest to the user's aircraft.

// Without force a call examines one window of at most 11 local airports,
// spreading the search over frames; with force, or when the region moved,
// it examines them all. Main thread only.
void find_apt_lcl(int force);
