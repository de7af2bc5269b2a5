#pragma once
// The propeller's part of the one-frame calculation report.
#include "fm/fm_contact_frame.h"

class flt_class;
struct flt_engn_class;

// The block before the elements: turning sense, pivot and hub, the air at
// the hub (hub_air in propeller axes, speed v, in-plane speed vp) and the wash.
void prop_report_header(flt_class& f, const flt_engn_class& e, int p, const fm_vec3& hub_air, float v, float vp);

// The title line of element i of els, before the element-force lines.
void prop_report_element(int p, int i, int els);
