# Compiler and linker settings of the three builds.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

function(add_cxx_options)
  foreach(option ${ARGN})
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:${option}>)
  endforeach()
endfunction()

# Sources are UTF-8; a narrow literal is Big5 in every build.
add_cxx_options(-fexec-charset=CP950 -Wall -Wextra -Wshadow=local -Werror)
add_cxx_options(-Wno-restrict) # GCC 12 sees overlaps in std::string that are not there

# What the table compiler makes: the install tree's data files, and sources to compile.
set(KAVEL_NATIVE_DIR ${PROJECT_SOURCE_DIR}/build/native CACHE PATH "Where the native build lies")
set(KAVEL_TABLES_DIR ${KAVEL_NATIVE_DIR}/tables)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated ${KAVEL_NATIVE_DIR}/generated)

if(WIN32)
  enable_language(RC)
  string(APPEND CMAKE_RC_FLAGS " --codepage=65001")
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0501)
  add_cxx_options(-O2 -ffunction-sections -fdata-sections)
  add_link_options(-static -s -Wl,--gc-sections,--no-insert-timestamp)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Our stdcall exports are undecorated, and callers find them under those names.
    add_link_options(-Wl,--kill-at,--enable-stdcall-fixup)
  endif()
else()
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_cxx_options(-O1 -g1 -fno-omit-frame-pointer ${sanitizers})
  add_link_options(${sanitizers})
endif()
