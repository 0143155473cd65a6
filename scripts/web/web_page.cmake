# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a browser page: build/web/pipoca.{html,js,wasm,data}.
# Included from the top-level CMakeLists.txt when the toolchain is emscripten, after the engine
# and game libraries and the asset targets are defined; web_deps.cmake comes first.

set(PIPOCA_SRC ${CMAKE_SOURCE_DIR}/src)

# The SDL backend, and the browser's frame loop around it.
file(GLOB PIPOCA_SDL_SRC CONFIGURE_DEPENDS
  ${PIPOCA_SRC}/platform/sdl/*.cpp ${PIPOCA_SRC}/platform/web/*.cpp)
add_library(pipoca_sdl STATIC ${PIPOCA_SDL_SRC} ${PIPOCA_SRC}/platform/empty.cpp)
target_link_libraries(pipoca_sdl PUBLIC pipoca_platform pipoca_web_sdl)
target_compile_options(pipoca_sdl PRIVATE ${PIPOCA_WARNINGS})

add_executable(pipoca ${PIPOCA_SRC}/main.cpp)
target_link_libraries(pipoca PRIVATE pipoca_game pipoca_sdl)
target_compile_options(pipoca PRIVATE ${PIPOCA_WARNINGS})
# The data folder kept in IndexedDB, loaded before main runs.
set(PIPOCA_WEB_PRE_JS ${PIPOCA_SRC}/platform/web/data_folder.js)
target_link_options(pipoca PRIVATE -lidbfs.js "SHELL:--pre-js ${PIPOCA_WEB_PRE_JS}"
  # The page's tests ask where objects are drawn (pipoca_object_centre).
  -sEXPORTED_RUNTIME_METHODS=ccall)
set_property(TARGET pipoca APPEND PROPERTY LINK_DEPENDS ${PIPOCA_WEB_PRE_JS})

# The served files, alone in one folder any web host can serve: index.html (the page),
# pipoca.{js,wasm,data} (the code, and what the menu needs), packages/ (each category's
# pictures and each language's voices, fetched when first needed), packages.json, the app's
# manifest, icons and offline worker.
set(PIPOCA_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set_target_properties(pipoca PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PIPOCA_WEB_SITE})

# Fonts go where the desktop finds them, so the text code needs no browser case. Colour emoji
# are cut down to the ones the game writes as text: the whole font is 10 MB gzipped.
set(PIPOCA_WEB_FONT_DIR /usr/share/fonts)
set(PIPOCA_WEB_TEXT_FONTS
  truetype/quicksand/Quicksand-Regular.ttf
  truetype/quicksand/Quicksand-Bold.ttf
  opentype/comic-neue/ComicNeue-Bold.otf)
set(PIPOCA_WEB_EMOJI_FONT truetype/noto/NotoColorEmoji.ttf)
set(PIPOCA_WEB_EMOJI_OUT ${CMAKE_BINARY_DIR}/web-fonts/NotoColorEmoji.ttf)

# The page's own copy of the generated assets: pictures with smaller palettes, no review sheets,
# no voices. Then pack_site.py splits it by packages.json: what the menu needs goes to
# web-core (packed into pipoca.data), each category's picture groups and each language's voice
# groups become packages in site/packages. Run on every build; each redoes only what changed
# and touches its output only then.
set(PIPOCA_WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)
set(PIPOCA_WEB_CORE ${CMAKE_BINARY_DIR}/web-core)
set(PIPOCA_WEB_ASSETS_STAMP ${CMAKE_BINARY_DIR}/web-assets.stamp)
set(PIPOCA_WEB_PRELOAD)
if(TARGET pipoca_assets)
  add_custom_target(pipoca_web_assets
    COMMAND /usr/bin/python3 ${PIPOCA_WEB_DIR}/shrink_pictures.py --src ${PIPOCA_ASSET_OUT}
      --out ${PIPOCA_WEB_ASSETS} --stamp ${PIPOCA_WEB_ASSETS_STAMP}
    COMMAND /usr/bin/python3 ${PIPOCA_WEB_DIR}/pack_site.py --config ${PIPOCA_WEB_DIR}/packages.json
      --assets ${PIPOCA_WEB_ASSETS} --voices ${PIPOCA_ASSET_OUT}/voices --core ${PIPOCA_WEB_CORE}
      --site ${PIPOCA_WEB_SITE}
    BYPRODUCTS ${PIPOCA_WEB_ASSETS_STAMP}
    COMMENT "Making the page's pictures smaller and packing them by category"
    VERBATIM)
  add_dependencies(pipoca_web_assets pipoca_assets)
  set(PIPOCA_WEB_PRELOAD "${PIPOCA_WEB_CORE}@/assets")
endif()
set(text_font_paths)
foreach(font IN LISTS PIPOCA_WEB_TEXT_FONTS)
  if(NOT EXISTS ${PIPOCA_WEB_FONT_DIR}/${font})
    message(FATAL_ERROR "${PIPOCA_WEB_FONT_DIR}/${font} is missing: run scripts/install-deps.sh")
  endif()
  list(APPEND text_font_paths ${PIPOCA_WEB_FONT_DIR}/${font})
  list(APPEND PIPOCA_WEB_PRELOAD "${PIPOCA_WEB_FONT_DIR}/${font}@${PIPOCA_WEB_FONT_DIR}/${font}")
endforeach()
list(APPEND PIPOCA_WEB_PRELOAD "${PIPOCA_WEB_EMOJI_OUT}@${PIPOCA_WEB_FONT_DIR}/${PIPOCA_WEB_EMOJI_FONT}")

# Emoji in the code's strings and in the catalogues the game reads; the catalogues are written
# by the picture tool, so this runs after it.
file(GLOB_RECURSE PIPOCA_WEB_EMOJI_SOURCES CONFIGURE_DEPENDS
  ${PIPOCA_SRC}/*.cpp ${PIPOCA_SRC}/*.h)
set(emoji_after)
if(DEFINED PIPOCA_PICTURE_STAMP)
  list(APPEND emoji_after ${PIPOCA_PICTURE_STAMP})
endif()
add_custom_command(
  OUTPUT ${PIPOCA_WEB_EMOJI_OUT}
  COMMAND /usr/bin/python3 ${PIPOCA_WEB_DIR}/emoji_subset.py
    --font ${PIPOCA_WEB_FONT_DIR}/${PIPOCA_WEB_EMOJI_FONT}
    --text-fonts ${text_font_paths}
    --scan ${PIPOCA_SRC} ${PIPOCA_ASSET_OUT}
    --out ${PIPOCA_WEB_EMOJI_OUT}
  DEPENDS ${PIPOCA_WEB_DIR}/emoji_subset.py ${PIPOCA_WEB_EMOJI_SOURCES} ${emoji_after}
    ${PIPOCA_WEB_FONT_DIR}/${PIPOCA_WEB_EMOJI_FONT}
  COMMENT "Cutting the colour emoji font down to the emoji the game writes"
  VERBATIM)
add_custom_target(pipoca_web_emoji DEPENDS ${PIPOCA_WEB_EMOJI_OUT})
if(TARGET pipoca_assets)
  add_dependencies(pipoca_web_emoji pipoca_assets)
endif()
add_dependencies(pipoca pipoca_web_emoji)

pipoca_web_page(pipoca PRELOAD ${PIPOCA_WEB_PRELOAD})
# The page writes the packages it fetches into the file system (FS.writeFile).
target_link_options(pipoca PRIVATE -sFORCE_FILESYSTEM=1)
# The page itself: shell.html, which loads pipoca.js once the offline worker looks after it.
add_custom_command(
  OUTPUT ${PIPOCA_WEB_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${PIPOCA_WEB_DIR}/shell.html ${PIPOCA_WEB_SITE}/index.html
  DEPENDS ${PIPOCA_WEB_DIR}/shell.html
  VERBATIM)
set_property(TARGET pipoca APPEND PROPERTY LINK_DEPENDS ${PIPOCA_WEB_EMOJI_OUT} ${text_font_paths})
if(TARGET pipoca_assets)
  add_dependencies(pipoca pipoca_assets)
  # Repack when the generated pictures, voices, sounds or tracing data change.
  foreach(stamp PIPOCA_PICTURE_STAMP PIPOCA_VOICE_STAMP PIPOCA_TRACING_STAMP PIPOCA_SOUND_OUTPUTS)
    if(DEFINED ${stamp})
      set_property(TARGET pipoca APPEND PROPERTY LINK_DEPENDS ${${stamp}})
    endif()
  endforeach()
endif()

# The page as an app: a manifest with icons, and a service worker that keeps the page, its code
# and every package once fetched, so it installs on a home screen and plays offline. The
# worker's cache is named after a hash of the files it serves, so a new build replaces it.
set(PIPOCA_WEB_ICONS ${PIPOCA_WEB_SITE}/icon-192.png ${PIPOCA_WEB_SITE}/icon-512.png
  ${PIPOCA_WEB_SITE}/icon-maskable-512.png)
add_custom_command(
  OUTPUT ${PIPOCA_WEB_ICONS}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/icon/make_icon.py --web --out ${PIPOCA_WEB_SITE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/icon/make_icon.py ${CMAKE_SOURCE_DIR}/tools/tool_common.py
  COMMENT "Drawing the app icons"
  VERBATIM)
add_custom_command(
  OUTPUT ${PIPOCA_WEB_SITE}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${PIPOCA_WEB_DIR}/manifest.webmanifest
    ${PIPOCA_WEB_SITE}/manifest.webmanifest
  DEPENDS ${PIPOCA_WEB_DIR}/manifest.webmanifest
  VERBATIM)
# The licences beside the data: the game's copyright file and the fonts' SIL Open Font License.
set(PIPOCA_WEB_OFL_FROM /usr/share/doc/fonts-quicksand/copyright)
add_custom_command(
  OUTPUT ${PIPOCA_WEB_SITE}/COPYING.txt
  COMMAND /usr/bin/python3 ${PIPOCA_WEB_DIR}/notices.py --copyright ${CMAKE_SOURCE_DIR}/data/copyright
    --ofl-from ${PIPOCA_WEB_OFL_FROM} --out ${PIPOCA_WEB_SITE}/COPYING.txt
  DEPENDS ${PIPOCA_WEB_DIR}/notices.py ${CMAKE_SOURCE_DIR}/data/copyright ${PIPOCA_WEB_OFL_FROM}
  COMMENT "Writing the page's licence notices"
  VERBATIM)
add_custom_target(pipoca_web_app ALL DEPENDS ${PIPOCA_WEB_ICONS}
  ${PIPOCA_WEB_SITE}/manifest.webmanifest ${PIPOCA_WEB_SITE}/index.html ${PIPOCA_WEB_SITE}/COPYING.txt)
add_dependencies(pipoca pipoca_web_app)
if(TARGET pipoca_assets)
  add_dependencies(pipoca_web_app pipoca_assets)
  # The worker is written after the page is linked, as it names the hash of what was built.
  add_custom_command(TARGET pipoca POST_BUILD
    COMMAND /usr/bin/python3 ${PIPOCA_WEB_DIR}/write_worker.py
      --template ${PIPOCA_WEB_DIR}/service_worker.js --dir ${PIPOCA_WEB_SITE}
    VERBATIM)
  add_dependencies(pipoca pipoca_web_assets)
  set_property(TARGET pipoca APPEND PROPERTY LINK_DEPENDS ${PIPOCA_WEB_ASSETS_STAMP}
    ${PIPOCA_WEB_DIR}/packages.json)
endif()
