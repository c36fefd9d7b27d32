# The kinds of thing that we build. Each takes SOURCES and LINKS.

set(KAVEL_TREE ${PROJECT_BINARY_DIR}/Kavel32)

# A static library.
function(kavel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# Puts a binary into FOLDER of the install tree and gives it its version resource.
function(_kavel_deliver name)
  set_target_properties(${name} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${KAVEL_TREE}/${ARG_FOLDER})
  if(NOT ARG_FILE)
    set(ARG_FILE ${name}${default_suffix})
  endif()
  cmake_path(GET ARG_FILE STEM stem)
  cmake_path(GET ARG_FILE EXTENSION suffix)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${stem} SUFFIX ${suffix})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${name}_version.rc @ONLY)
  target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# A program of the product, with icon 1, a version resource and a manifest.
#   DESCRIPTION text   FOLDER Utils   FILE name.exe   ICON own.svg
#   CONSOLE            starts at main(), not WinMain()
#   ELEVATED           asks for administrator's rights
function(kavel_program name)
  cmake_parse_arguments(ARG "CONSOLE;ELEVATED" "DESCRIPTION;FOLDER;FILE;ICON" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(NOT ARG_CONSOLE)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  set(default_suffix .exe)
  set(file_type VFT_APP)
  set(file_subtype VFT2_UNKNOWN)
  _kavel_deliver(${name})

  set(level asInvoker)
  if(ARG_ELEVATED)
    set(level requireAdministrator)
  endif()
  if(NOT ARG_ICON)
    set(ARG_ICON ${PROJECT_SOURCE_DIR}/support/win/kavel.svg)
  endif()
  kavel_icon(${name}.ico ${ARG_ICON})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.manifest.in ${name}.manifest @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${name}_program.rc @ONLY)
  kavel_resources(${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}_program.rc ${name}.ico ${name}.manifest)
endfunction()

# A DLL of the product. It exports what is marked KAVEL_EXPORT; name it as `name::dll` in LINKS.
#   DESCRIPTION text   FOLDER System   FILE name.dll
#   INPUT_METHOD       the version resource is that of an input-method driver
function(kavel_dll name)
  cmake_parse_arguments(ARG "INPUT_METHOD" "DESCRIPTION;FOLDER;FILE" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  set(default_suffix .dll)
  set(file_type VFT_DLL)
  set(file_subtype VFT2_UNKNOWN)
  if(ARG_INPUT_METHOD)
    set(file_type VFT_DRV)
    set(file_subtype VFT2_DRV_INPUTMETHOD)
  endif()
  _kavel_deliver(${name})

  # The import library of an undecorated stdcall export cannot be linked against; the DLL itself can.
  add_library(${name}_dll INTERFACE)
  target_link_libraries(${name}_dll INTERFACE $<TARGET_FILE:${name}>)
  add_dependencies(${name}_dll ${name})
  add_library(${name}::dll ALIAS ${name}_dll)
endfunction()

# Adds a resource script to a target. The other arguments are the files in the current build
# folder that the script takes in by their bare names.
function(kavel_resources target script)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_BINARY_DIR}/)
  target_sources(${target} PRIVATE ${script})
  set_source_files_properties(${script} PROPERTIES
    OBJECT_DEPENDS "${ARGN}" INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
