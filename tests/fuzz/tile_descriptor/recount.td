PictureCount = 3
Picture[0] = a.bmp
PictureCount = 1
Picture[0] = d.bmp
