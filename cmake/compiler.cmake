# How everything in the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# A song must give the same numbers wherever it is analysed: SSE2 arithmetic, never contracted.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off)

set(VELMORA_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty for none")
if(VELMORA_SANITIZERS)
  add_compile_options(-fsanitize=${VELMORA_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VELMORA_SANITIZERS})
endif()

if(WIN32)
  enable_language(RC)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  set(CMAKE_SHARED_MODULE_PREFIX "")
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
  # Static runtimes: the product imports only DLLs that Windows ships.
  add_link_options(-static)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The host's stack is only 4-byte aligned.
    add_compile_options(-mstackrealign)
  endif()
else()
  find_package(Threads REQUIRED)
  link_libraries(Threads::Threads)
endif()

# Warnings for the project's own code. GCC 12 raises -Wrestrict falsely inside std::string.
add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Werror;-Wno-missing-field-initializers>"
  "$<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wshadow=local;-Wno-restrict>")
