# The install layout (`cmake --install`, and the Debian package): the two commands in bin, the
# helper zarnmap-tiles in the helper folder, the desktop entry, MIME types, icons, AppStream
# metainfo, manual pages, the samples and the README.
set(ZARN_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zarn-map-editor)

# zarnmap finds its helper from its own folder: there in an install, beside it in a build folder.
file(RELATIVE_PATH ZARNMAP_TILES_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${ZARN_HELPER_DIR})
target_compile_definitions(zarnmap PRIVATE ZARNMAP_TILES_FROM_BIN="${ZARNMAP_TILES_FROM_BIN}")

install(TARGETS zarn-map-editor zarnmap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zarnmap-tiles RUNTIME DESTINATION ${ZARN_HELPER_DIR})
install(FILES data/org.zarn.MapEditor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/zarn-map-editor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME zarn-map-editor.xml)
install(FILES ${ZARN_DESKTOP_DIR}/org.zarn.MapEditor.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ZARN_DESKTOP_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ZARN_DESKTOP_DIR}/man/zarn-map-editor.1.gz ${ZARN_DESKTOP_DIR}/man/zarnmap.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES samples/sample.td samples/sample.map samples/terrain.bmp samples/buildings.bmp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zarn-map-editor/samples)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zarn-map-editor)
