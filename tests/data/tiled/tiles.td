PictureCount = 2
Picture[0] = a.bmp
Picture[1] = pictures/b.bmp
