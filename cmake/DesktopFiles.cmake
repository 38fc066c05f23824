# What the desktop and the manual need beside the programs: the icon as PNG files for the icon
# theme, the manual pages made from the programs' --help, and the AppStream metainfo with this
# release. Everything lands in ${ZARN_DESKTOP_DIR} at build time.
# The release's date is that of the newest entry in CHANGELOG.md.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md newest REGEX "^## " LIMIT_COUNT 1)
string(REGEX MATCH "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]" ZARN_RELEASE_DATE "${newest}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(ZARN_DESKTOP_DIR ${PROJECT_BINARY_DIR}/desktop)

# The icon of resource 102: the sizes it holds as they are, the larger ones redrawn.
add_executable(icons tools/icons/Main.cpp tools/icons/IconRedraw.cpp tools/icons/IconRedraw.h)
target_include_directories(icons PRIVATE ${PROJECT_SOURCE_DIR}/platform/src)
target_link_libraries(icons PRIVATE brel)
set(ZARN_ICON_SIZES 16x16 32x32 48x48 256x256)
set(ZARN_ICON_FILES)
foreach(size ${ZARN_ICON_SIZES})
  list(APPEND ZARN_ICON_FILES ${ZARN_DESKTOP_DIR}/icons/${size}/apps/zarn-map-editor.png)
endforeach()
add_custom_command(OUTPUT ${ZARN_ICON_FILES}
  COMMAND icons ${ZARN_DESKTOP_DIR}/icons zarn-map-editor
  DEPENDS icons
  COMMENT "Drawing the icon for the icon theme")

# Manual pages from the programs' own --help, so that the two say the same, with the sections
# a --help leaves out (files, examples, see also) from tools/manpage/sections.
add_library(help_page STATIC tools/manpage/HelpPage.cpp tools/manpage/HelpPage.h)
target_include_directories(help_page PUBLIC tools/manpage)
add_executable(manpage tools/manpage/Main.cpp)
target_link_libraries(manpage PRIVATE help_page)
set(ZARN_MAN_PAGES)
foreach(program zarn-map-editor zarnmap)
  set(page ${ZARN_DESKTOP_DIR}/man/${program}.1)
  set(sections ${PROJECT_SOURCE_DIR}/tools/manpage/sections/formats.man
               ${PROJECT_SOURCE_DIR}/tools/manpage/sections/${program}.man)
  add_custom_command(OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZARN_DESKTOP_DIR}/man
    COMMAND manpage ${page} $<TARGET_FILE:${program}> ${program} ${ZARN_RELEASE_DATE} ${sections}
    COMMAND gzip -9nkf ${page}
    DEPENDS manpage ${program} ${sections}
    COMMENT "Writing the manual page ${program}(1)")
  list(APPEND ZARN_MAN_PAGES ${page})
endforeach()

configure_file(data/org.zarn.MapEditor.metainfo.xml.in ${ZARN_DESKTOP_DIR}/org.zarn.MapEditor.metainfo.xml @ONLY)

add_custom_target(desktop_files ALL DEPENDS ${ZARN_ICON_FILES} ${ZARN_MAN_PAGES})
