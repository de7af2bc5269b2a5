#pragma once
// When the world's blended pass draws the approach hoops: for an aircraft
// designed with them, never in the shadow pass; in the forward-with-HUD
// view always, in the forward panel view while the HUD is switched on and
// its lights work.
bool hud_hoops_shown(int pass);
