PictureCount = -1
