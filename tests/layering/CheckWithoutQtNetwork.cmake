# Fails when BINARY needs Qt Network, directly or through another library. The program must not:
# only its network module links Qt Network, loaded on the first HTTP request, so that no start
# pays for loading it and the Kerberos and proxy libraries it brings.
# Usage: cmake -DBINARY=<program or library> -P CheckWithoutQtNetwork.cmake

if(NOT BINARY)
  message(FATAL_ERROR "BINARY is not set")
endif()
get_filename_component(_name "${BINARY}" NAME)
if(_name MATCHES "\\.so")
  set(_kind LIBRARIES)
else()
  set(_kind EXECUTABLES)
endif()
file(GET_RUNTIME_DEPENDENCIES ${_kind} "${BINARY}"
     RESOLVED_DEPENDENCIES_VAR _resolved UNRESOLVED_DEPENDENCIES_VAR _unresolved)
foreach(_library IN LISTS _resolved _unresolved)
  get_filename_component(_library_name "${_library}" NAME)
  if(_library_name MATCHES "^libQt6Network\\.so")
    message(FATAL_ERROR "${_name} needs ${_library}")
  endif()
endforeach()
message(STATUS "${_name} does not need Qt Network")
