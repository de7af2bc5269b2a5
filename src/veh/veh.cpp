/*
 * Holds the global list of aircraft designs and defines the record's default construction,
 * copying, moving and destruction.
 */
#include "veh/veh.h"

std::vector<veh_class> veh;

veh_class::veh_class() = default;
veh_class::veh_class(const veh_class&) = default;
veh_class::veh_class(veh_class&&) noexcept = default;
veh_class& veh_class::operator=(const veh_class&) = default;
veh_class& veh_class::operator=(veh_class&&) noexcept = default;
veh_class::~veh_class() = default;
