#pragma once
// Reloads the scenery region for the local frame's corner and moves every
// holder of local coordinates into a re-centred frame.
#include "utl/scenery_shift.h"

class UTL_threadpool_barrier;
struct UTL_geoid;

// With a barrier the caller has halted the pool already and restarts it
// afterwards; without one the load halts the pool itself. d_lon and d_lat
// are the corner's move in whole degrees.
void load_region(UTL_threadpool_barrier* barrier, float d_lon, float d_lat, scenery_shift_t kind);

// Moves the aircraft, the view and the replay paths by the rotation from the
// old frame to the present one of geoid (moved by d_lon, d_lat degrees).
void shift_region(UTL_threadpool_barrier* barrier, float d_lon, float d_lat, scenery_shift_t kind);

// The fix-ups after a completed region load: the ships onto open water,
// navaid elevations from the new terrain and the plug-ins' notice.
void after_load_region(int full);

// A move of more than a degree, or an explicit reload, reloads everything.
bool full_reset(float d_lon, float d_lat, scenery_shift_t kind);

// out = a * b for quaternions stored w, x, y, z.
void mul_quat_dob(const double* a, const double* b, double* out);

// The replay recorder's callback: rotates count triples stride floats apart;
// ref points to a shift_path_ref.
struct shift_path_ref {
  const UTL_geoid* frame;
  const double* q;
};
void shift_path_func(float* xyz, int stride, int count, int is_direction, void* ref);
