# The documents in share/doc/zarn-map-editor, built into ${ZARN_DOC_DIR}: the README and the
# changelog compressed, and the machine-readable copyright file with the licence's text.
set(ZARN_DOC_DIR ${PROJECT_BINARY_DIR}/doc)
# The package's maintainer, who also signs its changelog. The project has no mail address of
# its own; .invalid says so rather than naming an address nobody reads.
set(ZARN_MAINTAINER "The Zarn Map Editor developers <noreply@zarn-map-editor.invalid>")

# copyright: the licence's terms (its text from "Permission" on), each line indented by one
# blank, an empty line as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission" terms)
string(SUBSTRING "${license}" ${terms} -1 license)
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " ZARN_LICENSE_BODY " ${license}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
configure_file(data/copyright.in ${ZARN_DOC_DIR}/copyright @ONLY)

add_custom_command(OUTPUT ${ZARN_DOC_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUT=${ZARN_DOC_DIR}/changelog
          -DPACKAGE=zarn-map-editor -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${ZARN_MAINTAINER}
          -P ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake
  COMMAND gzip -9nf ${ZARN_DOC_DIR}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake
  COMMENT "Writing the package's changelog from CHANGELOG.md"
  VERBATIM)
add_custom_command(OUTPUT ${ZARN_DOC_DIR}/README.md.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md ${ZARN_DOC_DIR}/README.md
  COMMAND gzip -9nf ${ZARN_DOC_DIR}/README.md
  DEPENDS ${PROJECT_SOURCE_DIR}/README.md
  COMMENT "Compressing the README"
  VERBATIM)
add_custom_target(docs ALL DEPENDS ${ZARN_DOC_DIR}/changelog.gz ${ZARN_DOC_DIR}/README.md.gz)
