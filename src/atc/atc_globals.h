#pragma once
// The ATC globals every ATC part reaches: null before ATC starts.
class ATCAircraft;

// The user's ATC aircraft, made at start; the one ATC speaks with.
extern ATCAircraft* gUsersAircraft;
// The ATC aircraft that stands for aircraft slot 0 at present.
extern ATCAircraft* gP0Aircraft;
// Set by a complete start.
extern bool gIsATCInited;
