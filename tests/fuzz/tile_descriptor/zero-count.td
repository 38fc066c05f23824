PictureCount = 0
