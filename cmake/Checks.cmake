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
