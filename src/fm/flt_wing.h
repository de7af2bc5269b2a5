#pragma once
// The flight state of one flying surface (slot 8 to 55) or propeller blade
// (0 to 7): control deflections, element angles, forces and ground effect.

inline constexpr int flt_wing_els = 10;  // elements of a surface
inline constexpr int flt_wing_subs = 4;  // sub-positions: wings use 0, propeller blades all four

struct flt_wing_class {
  // Control deflections of this step, degrees ("sim/flightmodel2/wing/aileron1_deg" ...),
  // written by the flight controls and read by the element forces.
  float aileron1_deg = 0.0f;
  float aileron2_deg = 0.0f;
  float spoiler1_deg = 0.0f;
  float spoiler2_deg = 0.0f;
  float yawbrake_deg = 0.0f;  // the drag rudder
  float elevator1_deg = 0.0f;
  float elevator2_deg = 0.0f;
  float rudder1_deg = 0.0f;
  float rudder2_deg = 0.0f;
  float flap1_deg = 0.0f;
  float flap2_deg = 0.0f;
  float speedbrake1_deg = 0.0f;
  float speedbrake2_deg = 0.0f;

  // Per element and sub-position ("sim/flightmodel/parts/..."). The element
  // incidence itself is the design's (built-in plus variable) incidence.
  float v_el[flt_wing_els][flt_wing_subs] = {};       // effective speed, m/s
  float del_dir[flt_wing_els][flt_wing_subs] = {};    // inflow angle, degrees
  float alpha_el[flt_wing_els][flt_wing_subs] = {};   // element angle of attack, degrees
  float cl_el_raw[flt_wing_els][flt_wing_subs] = {};  // blended lift coefficient
  // Force of each element and sub-position in the element frame: side,
  // normal, drag (N).
  float force_XYZ[flt_wing_els][flt_wing_subs][3] = {};
  float Q_centroid_MULT[flt_wing_subs] = {1.0f, 1.0f, 1.0f, 1.0f};  // spanwise lift-distribution factor

  float cd_el_profile[flt_wing_els] = {};   // element drag less induced drag
  float condensation[flt_wing_els] = {};    // wing-vapour ratio of the element, 0 to 1

  // Ground effect on lift, induced drag and downwash; 1 away from the ground.
  float CL_grndeffect = 1.0f;
  float CD_grndeffect = 1.0f;
  float wash_grndeffect = 1.0f;

  float lift_sum = 0.0f;  // summed element lift of the surface, N
  float drag_sum = 0.0f;  // summed element drag, N
  int stalled = 0;        // "sim/flightmodel/parts/stalled"
};
