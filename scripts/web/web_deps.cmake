# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's libraries as one target, and the link flags of a page.
#
#   include(scripts/web/web_deps.cmake)
#   target_link_libraries(app PRIVATE pipoca_web_sdl)
#   pipoca_web_page(app PRELOAD "${dir}@/assets")   # app.js, .wasm, .data
#
# Needs the toolchain in this folder (it puts the dependency prefix on the
# search path).

# harfbuzz's exported target names Threads::Threads without finding it.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(harfbuzz CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
# A config from emscripten's sysroot would link its port, which downloads.
foreach(dir SDL2_DIR SDL2_ttf_DIR SDL2_image_DIR harfbuzz_DIR)
  string(FIND "${${dir}}" "${PIPOCA_WEB_DEPS_PREFIX}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${dir} is ${${dir}}, outside ${PIPOCA_WEB_DEPS_PREFIX}")
  endif()
endforeach()

set(PIPOCA_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The voices' decoder: opusfile on Opus and libogg, from the prefix alone.
if(NOT TARGET pipoca_web_opusfile)
  foreach(lib opusfile opus ogg)
    find_library(PIPOCA_WEB_LIB_${lib} ${lib} PATHS "${PIPOCA_WEB_DEPS_PREFIX}/lib" NO_DEFAULT_PATH)
    if(NOT PIPOCA_WEB_LIB_${lib})
      message(FATAL_ERROR "lib${lib}.a is missing from ${PIPOCA_WEB_DEPS_PREFIX}: rerun scripts/build-web-deps.sh")
    endif()
  endforeach()
  add_library(pipoca_web_opusfile INTERFACE)
  target_include_directories(pipoca_web_opusfile SYSTEM INTERFACE "${PIPOCA_WEB_DEPS_PREFIX}/include/opus"
    "${PIPOCA_WEB_DEPS_PREFIX}/include")
  target_link_libraries(pipoca_web_opusfile INTERFACE
    ${PIPOCA_WEB_LIB_opusfile} ${PIPOCA_WEB_LIB_opus} ${PIPOCA_WEB_LIB_ogg})
endif()

if(NOT TARGET pipoca_web_sdl)
  add_library(pipoca_web_sdl INTERFACE)
  # FindFreetype's target lacks libpng and zlib, which colour emoji need: name them here.
  target_link_libraries(pipoca_web_sdl INTERFACE
    SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static
    harfbuzz::harfbuzz Freetype::Freetype PNG::PNG ZLIB::ZLIB)
endif()

# Makes TARGET the page's script: TARGET.js beside its .wasm and .data; the page itself
# (shell.html) loads it. PRELOAD takes emscripten's "source@destination" pairs, packed into
# TARGET.data.
function(pipoca_web_page target)
  cmake_parse_arguments(ARG "" "" "PRELOAD" ${ARGN})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    # The desktop SDL1 emulation in JavaScript must not shadow our SDL2.
    -sUSE_SDL=0
    # SDL2's audio calls these from JavaScript; its built-in port would add them.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PIPOCA_WEB_DIR}/library_funcs.json")
  foreach(pair IN LISTS ARG_PRELOAD)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${pair}")
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PIPOCA_WEB_DIR}/library_funcs.json")
endfunction()
