#pragma once
// The controller registry as the traffic reaches it: every call of the
// link goes to gControllerDb and its living controllers. ATCControllerDb
// installs it in gATCControllerLink while it exists.
#include "atc/atc_controller_link.h"

ATCControllerLink& ATCControllerDbLink();
