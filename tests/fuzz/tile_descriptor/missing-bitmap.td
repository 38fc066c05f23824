PictureCount = 1
Picture[0] = nowhere.bmp
