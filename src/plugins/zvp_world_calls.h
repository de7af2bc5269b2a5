#pragma once
// Host callbacks through which plug-ins probe the terrain, convert between
// the local frame and latitude, longitude and elevation, and load, draw,
// look up and release 3-D objects. Main thread (an asynchronous object load
// reads on a worker and answers on the main thread).
#include "plugins/zvpm_host_table.h"

int ZVAllocateProbe();
// Always 1; the height comes back as out[1] (out x and z copy the input).
int ZVProbeY(int probe, float* in, float* out, float* normal, float* velocity, int* wet);
void ZVWorldToLocal(double lat, double lon, double ele, double* x, double* y, double* z);
void ZVLocalToWorld(double x, double y, double z, double* lat, double* lon, double* ele);

zvpm_object ZVLoadObject(const char* path);
void ZVLoadObjectAsync(const char* path, zvpm_object_loaded_f callback, void* refcon);
void ZVUnloadObject(zvpm_object object);
void ZVDrawObject(zvpm_object object, float x, float y, float z, float heading, float pitch, float roll,
                  int lighting, int earth_relative);
int ZVLookupObjects(const char* path, float lat, float lon, zvpm_object_path_f enumerator, void* refcon);
