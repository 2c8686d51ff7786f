# add_gauge_module(<name> RESOURCE_SCRIPT <file.rc> SOURCES <source>...)
#
# One gauge module from one source tree: on Linux a shared library <name>.so whose
# resources travel inside it (embedded from the resource script); on Windows the
# <name>.gau DLL with the same script compiled into its resource section. Either way
# the module exports its records and nothing else.
set(GAUGE_MODULE_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/gauge_module.exports)

# The files a resource script names, so that a changed bitmap or sound rebuilds it.
function(resource_script_files script out_var)
  get_filename_component(folder ${script} DIRECTORY)
  file(STRINGS ${script} lines REGEX "\"[^\"]+\"")
  set(files)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*[0-9]+[ \t]+[A-Za-z]+[ \t]+\"([^\"]+)\"")
      list(APPEND files ${folder}/${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(add_gauge_module name)
  cmake_parse_arguments(PARSE_ARGV 1 GM "" "RESOURCE_SCRIPT" "SOURCES")
  add_library(${name} SHARED ${GM_SOURCES})
  target_link_libraries(${name} PRIVATE frame)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  resource_script_files(${GM_RESOURCE_SCRIPT} resource_files)
  if(WIN32)
    target_sources(${name} PRIVATE ${GM_RESOURCE_SCRIPT})
    set_property(SOURCE ${GM_RESOURCE_SCRIPT} APPEND PROPERTY OBJECT_DEPENDS ${resource_files})
    set_target_properties(${name} PROPERTIES SUFFIX ".gau")
    # Self-contained: depends on system DLLs only.
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++ -s)
  else()
    get_filename_component(rc_dir ${GM_RESOURCE_SCRIPT} DIRECTORY)
    set(embedded ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources.cpp)
    add_custom_command(
      OUTPUT ${embedded}
      COMMAND rc_embed ${GM_RESOURCE_SCRIPT} ${embedded}
      DEPENDS rc_embed ${GM_RESOURCE_SCRIPT} ${resource_files}
      WORKING_DIRECTORY ${rc_dir}
      COMMENT "Embedding the resources of ${name}"
      VERBATIM)
    target_sources(${name} PRIVATE ${embedded})
    target_link_libraries(${name} PRIVATE platform)
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${GAUGE_MODULE_EXPORTS} -Wl,--no-undefined)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${GAUGE_MODULE_EXPORTS})
  endif()
endfunction()
