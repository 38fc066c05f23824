<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="b" tilewidth="32" tileheight="32" tilecount="2" columns="1">
 <image source="pictures/b.bmp" width="32" height="64"/>
</tileset>
