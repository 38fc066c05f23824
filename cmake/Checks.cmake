# Checks of what the build makes for the desktop and the install, run by CTest.

# The editor's options, run on the built program.
if(TARGET test_entry)
  target_compile_definitions(test_entry PRIVATE EDITOR_PROGRAM="$<TARGET_FILE:zarn-map-editor>"
                                                ZARNMAP_PROGRAM="$<TARGET_FILE:zarnmap>")
  target_sources(test_entry PRIVATE ${PROJECT_SOURCE_DIR}/tests/zarnmap/ZarnmapRun.cpp)
  target_include_directories(test_entry PRIVATE ${PROJECT_SOURCE_DIR}/tests/zarnmap)
  target_link_libraries(test_entry PRIVATE zarn_version)
  add_dependencies(test_entry zarn-map-editor)
endif()

# The manual page maker, on its own.
if(TARGET test_manpage)
  target_link_libraries(test_manpage PRIVATE help_page)
endif()

# The files for the desktop, through the validators the desktop's own tools use.
add_test(NAME desktop_entry_validates
         COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/data/org.zarn.MapEditor.desktop)
add_test(NAME metainfo_validates
         COMMAND appstreamcli validate --no-net --pedantic ${ZARN_DESKTOP_DIR}/org.zarn.MapEditor.metainfo.xml)
foreach(page ${ZARN_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  add_test(NAME man_page_${name}_lints COMMAND mandoc -T lint -W warning ${page})
  # man prints roff's warnings (and formats nothing wrongly) only to standard error.
  add_test(NAME man_page_${name}_formats
           COMMAND sh -c "out=$(MANWIDTH=80 man --warnings -l \"$1\" 2>&1 >/dev/null); echo \"$out\"; [ -z \"$out\" ]"
                   sh ${page})
  add_test(NAME man_page_${name}_shows_its_lines
           COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DLINES=${PROJECT_SOURCE_DIR}/tests/manpage/${name}.lines
                   -P ${CMAKE_CURRENT_LIST_DIR}/CheckManPage.cmake)
endforeach()

# An install into a fresh prefix: the listing, and the installed programs at work.
add_test(NAME install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
                 -DVERSION=${PROJECT_VERSION} -DREADME=${PROJECT_SOURCE_DIR}/README.md
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)

# The icon's redrawing, on its own.
if(TARGET test_icons)
  target_sources(test_icons PRIVATE ${PROJECT_SOURCE_DIR}/tools/icons/IconRedraw.cpp)
  target_include_directories(test_icons PRIVATE ${PROJECT_SOURCE_DIR}/tools/icons)
endif()

# The README's usage lines against the programs' --help.
add_test(NAME readme_shows_the_usage_lines
         COMMAND ${CMAKE_COMMAND} -DEDITOR=$<TARGET_FILE:zarn-map-editor> -DZARNMAP=$<TARGET_FILE:zarnmap>
                 -DREADME=${PROJECT_SOURCE_DIR}/README.md -P ${CMAKE_CURRENT_LIST_DIR}/CheckReadme.cmake)
