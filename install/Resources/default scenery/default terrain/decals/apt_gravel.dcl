A
1000
DECAL

DECAL_RGBA 16 detail_gravel.png
