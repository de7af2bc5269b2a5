#pragma once
// An autogen definition read for one tile and taken from the cache by
// another: the second tile takes its own references on the definition's
// textures, objects and facades, so that the first tile going away frees
// none of what the second still draws with.
class REN_resource_mgr;
struct AG_entity;

void AG_entity_share(const AG_entity& def, REN_resource_mgr* mgr);
