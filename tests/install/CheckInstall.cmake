# Installs the build into an empty DESTDIR and checks what lands there: exactly the program, its
# network module and its desktop files (no test, benchmark or generator), icons of the right
# sizes, a desktop entry and a metainfo that name the same id, the metainfo's release matching the
# project version, and an installed program that starts.
# Run: cmake -DBUILD_DIR=... -DDESTDIR=... -DAPP_ID=... -DVERSION=... -DICON_SIZES="48;128"
#            -DNETWORK_MODULE=lib/tavrino/tavrino-network.so -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

set(_problems)
macro(problem text)
  list(APPEND _problems "${text}")
endmacro()

file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${_rc}):\n${_out}")
endif()

set(_root ${DESTDIR}/usr)
set(_expected
  bin/tavrino
  ${NETWORK_MODULE}
  share/applications/${APP_ID}.desktop
  share/doc/tavrino/README.md
  share/doc/tavrino/copyright
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/metainfo/${APP_ID}.metainfo.xml)
foreach(_size IN LISTS ICON_SIZES)
  list(APPEND _expected share/icons/hicolor/${_size}x${_size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE _installed LIST_DIRECTORIES false RELATIVE ${_root} ${DESTDIR}/*)
set(_missing ${_expected})
list(REMOVE_ITEM _missing ${_installed})
set(_unexpected ${_installed})
list(REMOVE_ITEM _unexpected ${_expected})
if(_missing)
  problem("not installed: ${_missing}")
endif()
if(_unexpected)
  problem("installed but not part of the program: ${_unexpected}")
endif()

# A PNG's width and height are the two big-endian words at byte 16 of the file.
foreach(_size IN LISTS ICON_SIZES)
  set(_png ${_root}/share/icons/hicolor/${_size}x${_size}/apps/${APP_ID}.png)
  if(EXISTS ${_png})
    file(READ ${_png} _signature HEX LIMIT 8)
    file(READ ${_png} _dimensions HEX OFFSET 16 LIMIT 8)
    math(EXPR _wanted "${_size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${_wanted}" 2 -1 _wanted)
    string(LENGTH "${_wanted}" _digits)
    math(EXPR _padding "8 - ${_digits}")
    string(REPEAT "0" ${_padding} _zeros)
    set(_wanted "${_zeros}${_wanted}")
    if(NOT _signature STREQUAL "89504e470d0a1a0a" OR NOT _dimensions STREQUAL "${_wanted}${_wanted}")
      problem("${_png} is no ${_size} x ${_size} PNG (header ${_signature}, size ${_dimensions})")
    endif()
  endif()
endforeach()

set(_desktop ${_root}/share/applications/${APP_ID}.desktop)
if(EXISTS ${_desktop})
  file(STRINGS ${_desktop} _lines)
  foreach(_line "Icon=${APP_ID}" "Exec=tavrino" "TryExec=tavrino")
    if(NOT _line IN_LIST _lines)
      problem("${_desktop} lacks the line ${_line}")
    endif()
  endforeach()
endif()

set(_metainfo ${_root}/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${_metainfo})
  file(READ ${_metainfo} _xml)
  foreach(_element "<id>${APP_ID}</id>"
                   "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                   "<binary>tavrino</binary>")
    string(FIND "${_xml}" "${_element}" _at)
    if(_at EQUAL -1)
      problem("${_metainfo} lacks ${_element}")
    endif()
  endforeach()
  # The releases are listed newest first; the first one is the version being built.
  string(REGEX MATCH "<release version=\"[^\"]*\"" _newest "${_xml}")
  if(NOT _newest STREQUAL "<release version=\"${VERSION}\"")
    problem("${_metainfo}: newest release is '${_newest}', the project version is ${VERSION}")
  endif()
endif()

if(EXISTS ${_root}/bin/tavrino)
  execute_process(COMMAND ${_root}/bin/tavrino --version
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out TIMEOUT 30)
  if(NOT _rc EQUAL 0 OR NOT _out MATCHES "^Tavrino ")
    problem("the installed program does not start: exit ${_rc}, output '${_out}'")
  endif()
endif()

if(_problems)
  list(JOIN _problems "\n  " _text)
  message(FATAL_ERROR "Installation into ${DESTDIR}:\n  ${_text}")
endif()
message(STATUS "Installed into ${DESTDIR}: ${_expected}")
