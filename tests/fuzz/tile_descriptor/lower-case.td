picturecount = 1
Picture[0] = a.bmp
