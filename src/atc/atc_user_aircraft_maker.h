#pragma once
// Makes the user's ATC aircraft at ATC start. The aircraft that ATC's
// traffic code provides takes the place of the stand-in defined beside
// this header, which follows aircraft slot 0 and transmits on its COM 1.
class ATCAircraft;

ATCAircraft* ATCMakeUserAircraft();
