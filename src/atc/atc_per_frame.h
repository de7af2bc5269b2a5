#pragma once
// Air traffic control's work of one frame: controllers, traffic and speech.
void ATCDoWorkPerFrame();
