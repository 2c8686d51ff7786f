# The header-only libraries the host uses, from Debian's own packages, for the cross
# compiler: an include folder of their own that holds nothing but them, so that no other
# header of the build machine reaches a Windows object.
set(header_libraries ${CMAKE_BINARY_DIR}/header_libraries)
foreach(library CLI nlohmann)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} not found: scripts/install-deps.sh installs it")
  endif()
  file(MAKE_DIRECTORY ${header_libraries})
  file(CREATE_LINK /usr/include/${library} ${header_libraries}/${library} SYMBOLIC)
endforeach()
foreach(target CLI11::CLI11 nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${header_libraries})
endforeach()
