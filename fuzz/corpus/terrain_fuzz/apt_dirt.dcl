A
1000
DECAL

DECAL 10 detail_dirt.png
