# Fails when a source file includes a header of a folder above its own in the layering:
#   platform, common, resources, shell, graphics, plant, then the module folders (roofplan,
#   paper, yield, addresses), then app.
# A folder may include its own headers and those of the folders before it; the module folders
# never include one another (they talk through the contracts in shell/).
# Usage: cmake -DSOURCE_DIR=<folder holding the layer folders> -P CheckLayering.cmake

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(_ranks platform=0 common=1 resources=2 shell=3 graphics=4 plant=5
           roofplan=6 paper=6 yield=6 addresses=6 app=7)

function(_rank_of folder out)
  set(${out} "" PARENT_SCOPE)
  foreach(entry IN LISTS _ranks)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 rank)
    if(name STREQUAL folder)
      set(${out} ${rank} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE _files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(_violations 0)
foreach(file IN LISTS _files)
  string(REGEX MATCH "^[^/]+" own "${file}")
  _rank_of("${own}" own_rank)
  if(own_rank STREQUAL "")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*$" "\\1" used "${line}")
    _rank_of("${used}" used_rank)
    if(used_rank STREQUAL "" OR used STREQUAL own)
      continue()
    endif()
    if(used_rank GREATER_EQUAL own_rank)
      message(SEND_ERROR "${file}: includes a header of ${used}/, which is not below ${own}/ in the layering")
      math(EXPR _violations "${_violations} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH _files _count)
if(_violations GREATER 0)
  message(FATAL_ERROR "${_violations} include(s) against the layering")
endif()
message(STATUS "layering kept by ${_count} files")
