# The install layout (`cmake --install`, and the Debian package): the two commands in bin, the
# helper zarnmap-tiles in the helper folder, the desktop entry, MIME types, icons, AppStream
# metainfo, manual pages, the samples and the documents (README, changelog, copyright).
set(ZARN_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zarn-map-editor)

# zarnmap finds its helper from its own folder: there in an install, beside it in a build folder.
file(RELATIVE_PATH ZARNMAP_TILES_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${ZARN_HELPER_DIR})
target_compile_definitions(zarnmap PRIVATE ZARNMAP_TILES_FROM_BIN="${ZARNMAP_TILES_FROM_BIN}")

install(TARGETS zarn-map-editor zarnmap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zarnmap-tiles RUNTIME DESTINATION ${ZARN_HELPER_DIR})
# A stripped install (the package) also drops the compiler's notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${CMAKE_INSTALL_BINDIR}/zarn-map-editor ${CMAKE_INSTALL_BINDIR}/zarnmap
                    ${ZARN_HELPER_DIR}/zarnmap-tiles)
      execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                              \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES data/org.zarn.MapEditor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/zarn-map-editor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME zarn-map-editor.xml)
install(FILES ${ZARN_DESKTOP_DIR}/org.zarn.MapEditor.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ZARN_DESKTOP_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ZARN_DESKTOP_DIR}/man/zarn-map-editor.1.gz ${ZARN_DESKTOP_DIR}/man/zarnmap.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES samples/sample.td samples/sample.map samples/terrain.bmp samples/buildings.bmp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zarn-map-editor/samples)
include(${CMAKE_CURRENT_LIST_DIR}/Docs.cmake)
install(FILES ${ZARN_DOC_DIR}/README.md.gz ${ZARN_DOC_DIR}/changelog.gz ${ZARN_DOC_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zarn-map-editor)
