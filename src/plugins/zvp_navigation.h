#pragma once
// Host callbacks through which plug-ins walk and search the navaid, airport
// and fix tables, read one record, read and edit the flight plan of the
// first FMS unit and read the first GPS receiver's destination. A record is
// named by one integer: a navaid index, 0x1000000 + an airport index,
// 0x2000000 + a fix index, -1 nothing.

// Texts copied into a plug-in's buffer, which the call does not size.
inline constexpr int plugin_text_buffer = 256;

int ZVGetFirstNavAid();
int ZVGetNextNavAid(int ref);
int ZVFindFirstNavAidOfType(int type);
int ZVFindLastNavAidOfType(int type);
int ZVFindNavAid(const char* name, const char* id, float* lat, float* lon, int* frequency, int type_mask);
void ZVGetNavAidInfo(int ref, int* type, float* lat, float* lon, float* height, int* frequency, float* heading,
                     char* id, char* name, char* in_region);
int ZVCountFMSEntries();
int ZVGetDisplayedFMSEntry();
int ZVGetDestinationFMSEntry();
void ZVSetDisplayedFMSEntry(int entry);
void ZVSetDestinationFMSEntry(int entry);
void ZVGetFMSEntryInfo(int entry, int* type, char* id, int* ref, int* altitude, float* lat, float* lon);
void ZVSetFMSEntryInfo(int entry, int ref, int altitude);
void ZVSetFMSEntryLatLon(int entry, float lat, float lon, int altitude);
void ZVClearFMSEntry(int entry);
int ZVGetGPSDestinationType();
int ZVGetGPSDestination();

// The kind-run table is built once per process; tests that change the
// navaid table rebuild it.
void ZVP_forget_nav_kind_runs();
