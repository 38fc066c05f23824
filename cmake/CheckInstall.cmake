# Installs the build into a fresh prefix and checks what lands there and that it works from
# there: the listing, the programs' versions, zarnmap finding its helper, the desktop entry's
# program and icon, the MIME types and the entry as the desktop's databases read them after
# the README's commands, and the README's uninstall leaving none of the files.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=... -DREADME=... -P CheckInstall.cmake

# Every file an install holds, relative to its prefix.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/InstallLayout.txt expected)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY ${PREFIX}/work)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}): ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_equal actual wanted what)
  if(NOT actual STREQUAL wanted)
    message(FATAL_ERROR "${what}:\n  got    '${actual}'\n  wanted '${wanted}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
file(MAKE_DIRECTORY ${PREFIX}/work)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/bin/* ${PREFIX}/libexec/* ${PREFIX}/share/* ${PREFIX}/lib/*)
list(SORT installed)
string(REPLACE ";" "\n  " listing "${installed}")
string(REPLACE ";" "\n  " wanted "${expected}")
expect_equal("${listing}" "${wanted}" "installed files")

run(${PREFIX}/bin/zarn-map-editor --version)
expect_equal("${out}" "zarn-map-editor ${VERSION}\n" "the editor's version")
run(${PREFIX}/bin/zarnmap --version)
expect_equal("${out}" "zarnmap ${VERSION}\n" "zarnmap's version")

# From a folder of its own: info on the installed sample, and tmx through the helper.
set(samples ${PREFIX}/share/zarn-map-editor/samples)
run(${PREFIX}/bin/zarnmap info ${samples}/sample.map)
string(REGEX MATCH "^width: [0-9]+\nheight: [0-9]+\n" size "${out}")
expect_equal("${size}" "width: 40\nheight: 30\n" "zarnmap info of the installed sample")
file(COPY ${samples}/ DESTINATION ${PREFIX}/work)
run(${PREFIX}/bin/zarnmap tmx sample.td sample.map out.tmx)
if(NOT EXISTS ${PREFIX}/work/out.tmx)
  message(FATAL_ERROR "zarnmap tmx wrote no out.tmx")
endif()

file(STRINGS ${PREFIX}/share/applications/org.zarn.MapEditor.desktop exec REGEX "^Exec=")
file(STRINGS ${PREFIX}/share/applications/org.zarn.MapEditor.desktop icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${PREFIX}/bin/${program} OR NOT EXISTS ${PREFIX}/share/icons/hicolor/48x48/apps/${icon}.png)
  message(FATAL_ERROR "the desktop entry names '${program}' and icon '${icon}', which the install lacks")
endif()

# The README's commands of the code block after the line starting with `introduction`, run
# on this prefix and build folder.
function(run_readme_commands introduction)
  file(READ ${README} readme)
  string(FIND "${readme}" "\n${introduction}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the README has no line starting '${introduction}'")
  endif()
  string(SUBSTRING "${readme}" ${at} -1 readme)
  string(REGEX MATCH "\n\n(    [^\n]+\n)+" block "${readme}")
  # The build folder first: the prefix lies inside it, and its path may hold "build/release".
  string(REPLACE "build/release" "${BUILD_DIR}" block "${block}")
  string(REPLACE "~/.local" "${PREFIX}" block "${block}")
  run(sh -ec "${block}")
endfunction()

run_readme_commands("install of your own, update them yourself")
file(STRINGS ${PREFIX}/share/mime/globs2 globs REGEX "application/x-zarn")
list(SORT globs)
expect_equal("${globs}" "20:application/x-zarn-map:*.map;50:application/x-zarn-tile-descriptor:*.td" "MIME globs")
file(STRINGS ${PREFIX}/share/applications/mimeinfo.cache handlers REGEX "^application/x-zarn")
list(SORT handlers)
expect_equal("${handlers}" "application/x-zarn-map=org.zarn.MapEditor.desktop;;application/x-zarn-tile-descriptor=org.zarn.MapEditor.desktop;"
             "the applications for the file types")

# Taken away, the install leaves only the folders and the databases the desktop's tools keep.
run_readme_commands("To take such an install away")
file(GLOB_RECURSE left RELATIVE ${PREFIX} ${PREFIX}/bin/* ${PREFIX}/libexec/* ${PREFIX}/share/* ${PREFIX}/lib/*)
list(FILTER left EXCLUDE REGEX "^share/mime/[^/]+$|^share/mime/[^/]+/.+\\.xml$|^share/applications/mimeinfo.cache$")
expect_equal("${left}" "" "files left after the README's uninstall")
file(STRINGS ${PREFIX}/share/mime/globs2 globs REGEX "application/x-zarn")
expect_equal("${globs}" "" "MIME globs after the README's uninstall")
