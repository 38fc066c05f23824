PictureCount = 2
Picture[1] = b.bmp
