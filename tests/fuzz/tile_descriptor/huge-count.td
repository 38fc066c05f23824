PictureCount = 2147483647
Picture[0] = a.bmp
