#pragma once
// A facade read for one tile and taken from the cache by another: the
// second tile takes its own references on the facade's textures and
// objects, so that the first tile going away frees none of them.
class REN_resource_mgr;
struct REN_facade;

void REN_facade_share(const REN_facade& facade, REN_resource_mgr* mgr);
