PictureCount = 2
Picture[2] = a.bmp
