#pragma once
// Which wing records of a design stand for a real surface: the airfoil
// loading and the airfoil library's clean pass ask the same question.
class veh_class;

// Wing w below 8 is a propeller's blade, in use while w is below the
// design's propeller count; wing w from 8 on is in use while the part of
// the same index exists.
bool veh_wing_in_use(const veh_class& design, int w);
