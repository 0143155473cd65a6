# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures drawn from assets/catalogue and assets/ui, and the catalogues the game reads.
# The tool keeps its own cache of drawn pictures, so a change to one item redraws only it;
# with no change at all the stamp is newer than every input and nothing runs.

file(GLOB_RECURSE PIPOCA_CONTENT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/catalogue/*.json
  ${CMAKE_SOURCE_DIR}/assets/ui/*.json
  ${CMAKE_SOURCE_DIR}/assets/text/*.json)
file(GLOB PIPOCA_PICTURE_TOOL CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pictures/*.py)
set(PIPOCA_PICTURE_FONTS
  /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/andika/Andika-Bold.ttf)
set(PIPOCA_PICTURE_STAMP ${PIPOCA_ASSET_OUT}/pictures/.stamp)

pipoca_generator(TARGET pipoca_pictures TOOL ${CMAKE_CURRENT_LIST_DIR}/pictures/build.py
  OUTPUTS ${PIPOCA_PICTURE_STAMP}
  ARGS --assets ${CMAKE_SOURCE_DIR}/assets --out ${PIPOCA_ASSET_OUT}
    --stamp ${PIPOCA_PICTURE_STAMP}
  DEPENDS ${PIPOCA_CONTENT_SOURCES} ${PIPOCA_PICTURE_TOOL} ${PIPOCA_PICTURE_FONTS}
  COMMENT "Drawing pictures and writing catalogues")

if(PIPOCA_TESTS)
  # Every catalogue array against the lengths and alignments the games rely on.
  add_test(NAME catalogue_check
    COMMAND ${PIPOCA_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_catalogue.py
      --assets ${CMAKE_SOURCE_DIR}/assets --out ${PIPOCA_ASSET_OUT})
endif()
pipoca_tool_test(picture_tool ${CMAKE_CURRENT_LIST_DIR}/pictures/tests)
if(PIPOCA_TESTS)
  # No two pictures of a group a game shows together may be one drawing in two colours.
  add_test(NAME picture_lookalikes
    COMMAND ${PIPOCA_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/pictures/lookalike.py
      --assets ${CMAKE_SOURCE_DIR}/assets --out ${PIPOCA_ASSET_OUT})
endif()
