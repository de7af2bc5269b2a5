A
1000
DECAL

DECAL_KEYED 12 0 1 0 0 2 detail_grass.png
