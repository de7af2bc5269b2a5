#pragma once
// The item table of the warning items: each item's label and what lights it.
class flt_class;
class veh_class;
class warn_class;

// The item's label before translation, or null for an unlabelled slot.
const char* warn_item_label(int index);
// Lights the items of w that the aircraft's state and design call for;
// the items are all dark on entry.
void warn_compute_items(warn_class& w, const flt_class& f, const veh_class& v);
