PictureCount = 1
Picture[0] = "d.bmp"
