? The sample tile set: ground, water and paths; buildings, plants and props.
PictureCount = 2
Picture[0] = terrain.bmp
Picture[1] = buildings.bmp
