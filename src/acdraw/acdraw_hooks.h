#pragma once
// What each program draws differently in the aircraft's 3-D draw; each
// program defines these in its own folder.
#include <memory>

class OBJ_create;
class veh_class;

// The builder one draw of the aircraft goes through: the simulator draws to
// the screen, the aircraft editor records the draw that follows a request
// to export the whole aircraft.
std::unique_ptr<OBJ_create> APP_acf_builder(const veh_class& v);
// Drawn after the aircraft's parts, inside its placement, with the draw's
// options.
void APP_acf_overlay(veh_class& v, int options);
// Whether attached object slot i is kept out of every draw.
bool APP_att_obj_hidden(int i);
// Sets the colour a part is drawn in, after its paint is bound (the
// editor's wire-frame colour and the pulse of the part its screen edits);
// the simulator leaves the colour as it is.
void APP_part_colour(const veh_class& v, int part, int options);
// Aircraft units per metre: objects, which are in metres, are drawn scaled
// by it (1 in the simulator, whose aircraft is in metres once loaded).
float APP_acf_units_per_metre();
