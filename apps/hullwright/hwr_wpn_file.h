#pragma once
// The aircraft editor's reads and writes of weapon files. The editor keeps a
// weapon in the units of the file (feet, pounds), as its screens show them,
// so it reads and writes the file's image as it is, with the simulator's
// codec but without the simulator's conversion for flight.
#include <string>

class veh_class;

// Direction 0 reads, 1 writes weapon slot `slot` of the design. The path is
// the name itself when path_is_full is not 0, otherwise the name in the
// "Weapons/" folder beside the aircraft file, then in the install's.
// A read that fails leaves the weapon's fields, marks it not loaded and is
// remembered, so that path is not read again; a write is never refused for
// that, and a write that fails raises an alert. 1 on success, else 0.
int HWR_IO_wpn(int direction, veh_class& acf, int slot, const std::string& name, int path_is_full);

// Forgets the reads that failed (for tests and a new session).
void HWR_forget_failed_wpn_reads();
