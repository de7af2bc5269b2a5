#pragma once
// The user's aircraft as ATC sees it; set while ATC runs.
class ATCAircraft;
extern ATCAircraft* gP0Aircraft;
