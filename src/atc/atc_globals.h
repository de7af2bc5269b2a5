#pragma once
// The ATC globals every ATC part reaches: null before ATC starts.
class ATCAircraft;

// The ATC aircraft that stands for aircraft slot 0 at present.
extern ATCAircraft* gP0Aircraft;
