A
1000
DECAL

DECAL_RGBA 8 detail_asphalt.png
