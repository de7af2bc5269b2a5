#pragma once
// Host callbacks through which plug-ins ask for the window size, the mouse,
// the time, the camera, the versions, the language and the folders, find an
// exported symbol, and re-start the flight or the scenery. Main thread.

inline constexpr int plugin_path_buffer = 512;
inline constexpr int plugin_program_version = 1000;
inline constexpr int plugin_interface_version = 1;

void ZVGetScreenSize(int* width, int* height);
void ZVGetMouseLocation(int* x, int* y, int raw);
float ZVGetElapsedTime();
void ZVReadCameraPosition(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom);
void ZVGetVersions(int* program, int* interface);
int ZVGetLanguage();
void ZVGetSystemPath(char* path);
void ZVGetPrefsPath(char* path);
// Searched in the manager library, then in the widget library.
void* ZVFindSymbol(const char* name);
void ZVReinitFlight(int start, int unused);
void ZVShiftScenery();
void ZVLoadAirport(const char* id);
