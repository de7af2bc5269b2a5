#pragma once
// Host callbacks through which plug-ins count the aircraft in use, ask
// which file a slot holds and load another file into a slot.
#include <string>

// Loads the aircraft file at path (relative to the install folder,
// backslashes taken as separators) into slot. A path that would leave the
// install folder, or a slot that does not exist, is refused with a line in
// "Log.txt". 1 when the load was started, else 0.
int ZVLoadPlane(int slot, const std::string& path);

// The host table's forms.
int ZVCountPlanes();
// Fills a 512-character full path and a 256-character file name for a slot
// in use; other slots leave both buffers untouched.
void ZVGetPlaneName(int slot, char* full_path, char* file_name);
// A full path must lie in the install folder; outside it is refused.
void ZVLoadPlane(int slot, const char* full_path, const char* unused);

#include "plugins/zvpm_host_table.h"
// The state a plug-in hands with a draw, copied over the defaults for as
// many bytes as its size field says (at most the whole record, none for a
// size of 0 or less).
ZVPMPlaneDrawState_t ZVP_plane_draw_state(const ZVPMPlaneDrawState_t* given);
// Draws the slot's aircraft once at a position and attitude of the
// plug-in's choosing; the slot's flight state is unchanged afterwards. A
// position or angle that is not finite is refused with one rate-limited
// line in "Log.txt".
void ZVDrawPlane(int slot, float x, float y, float z, float pitch, float roll, float heading, int placement,
                 ZVPMPlaneDrawState_t* state);
