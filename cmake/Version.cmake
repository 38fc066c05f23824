# The project's version as a header for the programs that print it (--version).
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZarnVersion.h.in ${PROJECT_BINARY_DIR}/generated/ZarnVersion.h @ONLY)
add_library(zarn_version INTERFACE)
target_include_directories(zarn_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
