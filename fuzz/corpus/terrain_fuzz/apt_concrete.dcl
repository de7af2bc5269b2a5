A
1000
DECAL

DECAL_RGBA 6 detail_concrete.png
