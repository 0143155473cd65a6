# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for the browser build: Debian's emscripten, with SDL2 and its
# libraries from scripts/build-web-deps.sh.
#
# PIPOCA_WEB_DEPS_PREFIX names the folder the script built. Left unset, the
# script is run to find it (and builds it the first time, about five minutes).
# The compilers are the prefix's wrappers, which carry emscripten's
# environment, so a later `cmake --build` from any shell behaves the same.

if(NOT PIPOCA_WEB_DEPS_PREFIX)
  if(DEFINED ENV{PIPOCA_WEB_DEPS_PREFIX})
    set(PIPOCA_WEB_DEPS_PREFIX "$ENV{PIPOCA_WEB_DEPS_PREFIX}")
  else()
    execute_process(
      COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../build-web-deps.sh"
      OUTPUT_VARIABLE _pipoca_prefix
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE _pipoca_rc)
    if(NOT _pipoca_rc EQUAL 0 OR NOT IS_DIRECTORY "${_pipoca_prefix}")
      message(FATAL_ERROR "scripts/build-web-deps.sh failed (${_pipoca_rc})")
    endif()
    set(PIPOCA_WEB_DEPS_PREFIX "${_pipoca_prefix}")
  endif()
  set(PIPOCA_WEB_DEPS_PREFIX "${PIPOCA_WEB_DEPS_PREFIX}" CACHE PATH "Browser build's dependency prefix")
endif()
# try_compile projects read this file again without the cache variable.
set(ENV{PIPOCA_WEB_DEPS_PREFIX} "${PIPOCA_WEB_DEPS_PREFIX}")

include("${PIPOCA_WEB_DEPS_PREFIX}/share/pipoca/web-env.cmake")

set(CMAKE_C_COMPILER "${PIPOCA_WEB_DEPS_PREFIX}/bin/emcc" CACHE FILEPATH "")
set(CMAKE_CXX_COMPILER "${PIPOCA_WEB_DEPS_PREFIX}/bin/em++" CACHE FILEPATH "")
set(CMAKE_AR "${PIPOCA_WEB_DEPS_PREFIX}/bin/emar" CACHE FILEPATH "")
set(CMAKE_RANLIB "${PIPOCA_WEB_DEPS_PREFIX}/bin/emranlib" CACHE FILEPATH "")

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Ours first: emscripten's sysroot carries an SDL2 config that asks for its
# downloading port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${PIPOCA_WEB_DEPS_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${PIPOCA_WEB_DEPS_PREFIX}")
