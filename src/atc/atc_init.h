#pragma once
// Start of air traffic control: phrase parser, controllers, routing, radio
// audio and the traffic spawner. Main thread, once, at start-up.
void ATCInitialize();
