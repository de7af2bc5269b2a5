#pragma once
// The ATC aircraft that stand for aircraft slot 0: the user's own (null
// while the computer flies slot 0) and whichever kind flies slot 0 now.
class ATCAircraft;

inline ATCAircraft* gUsersAircraft = nullptr;
inline ATCAircraft* gP0Aircraft = nullptr;
