# The Debian package (`make package`): the install layout under /usr, its library
# dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarn-map-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZARN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile map editor with a command-line companion")
# The lines after the summary; CPack indents them as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zarn Map Editor loads a tile set (a descriptor listing BMP files, cut into
32 x 32 tiles), lets you pick blocks of tiles in a palette and stamp them into
a map, shows the whole map as a thumbnail, and loads and saves binary map
files. zarnmap inspects maps, renders them to pictures and exports them as
Tiled TMX files from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help box's Hangul text needs a font that has it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-nanum)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
