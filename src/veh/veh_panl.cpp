/*
 * Defaults the record's constructors, assignments and destructor out of line; a field added to the
 * class needs no edit here.
 */
#include "veh/veh_panl.h"

veh_panl_class::veh_panl_class() = default;
veh_panl_class::veh_panl_class(const veh_panl_class&) = default;
veh_panl_class::veh_panl_class(veh_panl_class&&) noexcept = default;
veh_panl_class& veh_panl_class::operator=(const veh_panl_class&) = default;
veh_panl_class& veh_panl_class::operator=(veh_panl_class&&) noexcept = default;
veh_panl_class::~veh_panl_class() = default;
