#pragma once
// The glass-cockpit link's view of the autopilot: the reversions on failed
// equipment and the mode annunciations with the flight-director record.

// Drops the autopilot to the flight director, or off, when the equipment
// it needs fails.
void g1000_autopilot_disconnects();
// The mode codes, colours and the AFCS and flight-director records.
void g1000_afcs();
