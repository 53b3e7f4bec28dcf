# The folders of src/, lowest first. A folder includes only itself and those before it.
set(VELMORA_LAYERS
    platform core net analysis library/tags library filter mix processing plugin/engine plugin)

# Sets `result` to the sources below the current folder that match `pattern`. A win32/ or posix/
# subfolder counts only on that system; folders named after EXCLUDE are left out.
function(velmora_sources result pattern)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${pattern})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
  else()
    list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
  endif()
  foreach(folder IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives `target` the project's warnings and `sources`; in a unity build each subfolder is one unit.
function(velmora_compile target)
  target_sources(${target} PRIVATE ${ARGN})
  target_link_libraries(${target} PRIVATE velmora_warnings)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(source IN LISTS ARGN)
    cmake_path(GET source PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${target}_${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# velmora_layer(<name> [USES <layer>...] [EXCLUDE <subfolder>...])
# Makes the static library velmora_<name> from the current folder.
function(velmora_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCLUDE")
  velmora_sources(sources *.cpp EXCLUDE ${arg_EXCLUDE})
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(velmora_${name} STATIC)
  velmora_compile(velmora_${name} ${sources})
  list(TRANSFORM arg_USES PREPEND velmora_)
  target_link_libraries(velmora_${name} PUBLIC ${arg_USES})
  target_include_directories(velmora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  add_dependencies(velmora_${name} check_layers)
endfunction()

# Adds those of the named subfolders that have a CMakeLists.txt.
function(velmora_add_subfolders)
  foreach(pattern IN LISTS ARGN)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS src/*.h src/*.cpp src/*.y src/*.re src/*.l)
add_custom_command(
  OUTPUT layers.checked
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src "-DLAYERS=${VELMORA_LAYERS}"
          -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch layers.checked
  DEPENDS ${layered_files} cmake/check_layers.cmake
  COMMENT "Checking that folders include only downwards"
  VERBATIM)
add_custom_target(check_layers DEPENDS layers.checked)
