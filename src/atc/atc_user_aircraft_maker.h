#pragma once
// Makes the user's ATC aircraft at ATC start: an ATCUserAircraft, which
// follows aircraft slot 0.
class ATCAircraft;

ATCAircraft* ATCMakeUserAircraft();
