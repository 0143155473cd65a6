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

# Each language's voices are a data package of their own (pipoca-voices-LANG.js and .data):
# the page loads English with itself and fetches another language the first time it is chosen
# (shell.html), so the first download carries one language's voices.
set(PIPOCA_WEB_LANGUAGES en pt)
set(PIPOCA_WEB_PACKAGES)
# Without the generated assets (the compile check) there is nothing to pack.
if(TARGET pipoca_assets)
  foreach(lang IN LISTS PIPOCA_WEB_LANGUAGES)
    set(pkg pipoca-voices-${lang})
    add_custom_command(
      OUTPUT ${CMAKE_BINARY_DIR}/${pkg}.data ${CMAKE_BINARY_DIR}/${pkg}.js
      COMMAND ${CMAKE_COMMAND} -E env EMCC_SKIP_SANITY_CHECK=1
        /usr/bin/python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${pkg}.data
        --preload ${PIPOCA_ASSET_OUT}/voices/${lang}@/assets/voices/${lang}
        --js-output=${pkg}.js
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      DEPENDS ${PIPOCA_VOICE_STAMP}
      COMMENT "Packing the ${lang} voices"
      VERBATIM)
    list(APPEND PIPOCA_WEB_PACKAGES ${CMAKE_BINARY_DIR}/${pkg}.data ${CMAKE_BINARY_DIR}/${pkg}.js)
  endforeach()
endif()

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
# no voices (they are packages of their own). Run on every build; it redoes only what changed
# and touches its stamp only then.
set(PIPOCA_WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)
set(PIPOCA_WEB_ASSETS_STAMP ${CMAKE_BINARY_DIR}/web-assets.stamp)
set(PIPOCA_WEB_PRELOAD)
if(TARGET pipoca_assets)
  add_custom_target(pipoca_web_assets
    COMMAND /usr/bin/python3 ${PIPOCA_WEB_DIR}/shrink_pictures.py --src ${PIPOCA_ASSET_OUT}
      --out ${PIPOCA_WEB_ASSETS} --stamp ${PIPOCA_WEB_ASSETS_STAMP}
    BYPRODUCTS ${PIPOCA_WEB_ASSETS_STAMP}
    COMMENT "Making the page's pictures smaller"
    VERBATIM)
  add_dependencies(pipoca_web_assets pipoca_assets)
  set(PIPOCA_WEB_PRELOAD "${PIPOCA_WEB_ASSETS}@/assets")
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
# Packages loaded beside the page's own (the voices) need the file system's loaders exported.
target_link_options(pipoca PRIVATE -sFORCE_FILESYSTEM=1)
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
set(PIPOCA_WEB_ICONS ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png
  ${CMAKE_BINARY_DIR}/icon-maskable-512.png)
add_custom_command(
  OUTPUT ${PIPOCA_WEB_ICONS}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/icon/make_icon.py --web --out ${CMAKE_BINARY_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/icon/make_icon.py ${CMAKE_SOURCE_DIR}/tools/tool_common.py
  COMMENT "Drawing the app icons"
  VERBATIM)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${PIPOCA_WEB_DIR}/manifest.webmanifest
    ${CMAKE_BINARY_DIR}/manifest.webmanifest
  DEPENDS ${PIPOCA_WEB_DIR}/manifest.webmanifest
  VERBATIM)
add_custom_target(pipoca_web_app ALL DEPENDS ${PIPOCA_WEB_PACKAGES} ${PIPOCA_WEB_ICONS}
  ${CMAKE_BINARY_DIR}/manifest.webmanifest)
add_dependencies(pipoca pipoca_web_app)
if(TARGET pipoca_assets)
  add_dependencies(pipoca_web_app pipoca_assets)
  # The worker is written after the page is linked, as it names the hash of what was built.
  add_custom_command(TARGET pipoca POST_BUILD
    COMMAND /usr/bin/python3 ${PIPOCA_WEB_DIR}/write_worker.py
      --template ${PIPOCA_WEB_DIR}/service_worker.js --dir ${CMAKE_BINARY_DIR}
    VERBATIM)
  add_dependencies(pipoca pipoca_web_assets)
  set_property(TARGET pipoca APPEND PROPERTY LINK_DEPENDS ${PIPOCA_WEB_ASSETS_STAMP})
endif()
