PictureCount = 1
Tiles = 4
