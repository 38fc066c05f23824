PictureCount = 1
Picture[0] = c.bmp
