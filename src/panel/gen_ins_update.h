#pragma once
// The common frame of the generic instruments: the value of a data
// reference as they read it, their show conditions, and the value write
// that turns an instrument value back into the raw value.
#include "utl/data_ref.h"

class veh_panl_class;

// A command reference reads 1 while the command is held; a reference that
// names nothing reads 0.
float gen_dref_value(const data_ref& r);
// Whether the show conditions of panel record index hold.
bool gen_ins_shown(int index);
// Writes instrument value v of record index, through its key frames, to its
// driving reference (not to a command or an array without an element).
void gen_ins_store(int index, float v);

// The lighting modes of the generic instruments ("GLASS_AUTO" and the like).
bool gen_glass_mode(int lighting_mode);
bool gen_back_lit_mode(int lighting_mode);
