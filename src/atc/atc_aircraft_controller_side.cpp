/*
 * A plain handover just retunes the aircraft; the controller passed in is not used here.
 */
#include "atc/atc_aircraft_controller_side.h"

#include "atc/atc_pilot_radio.h"

ATCAircraftControllerSide::ATCAircraftControllerSide() = default;
ATCAircraftControllerSide::~ATCAircraftControllerSide() = default;

void ATCAircraftControllerSide::ContactController(ATCController*, std::uint16_t freq) { tx_freq = freq; }
