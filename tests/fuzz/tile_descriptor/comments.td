?comment line
# not a command
 1 blank first
PictureCount=1
Picture[0]=a.bmp
