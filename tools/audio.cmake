# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Voices (flite for English, espeak-ng for Portuguese, in Ogg Opus; cached per text) and
# synthesised sounds and music (Ogg Vorbis).

file(GLOB_RECURSE PIPOCA_VOICE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.json)
set(PIPOCA_VOICE_TOOL ${CMAKE_CURRENT_LIST_DIR}/voices/render_voices.py)
set(PIPOCA_VOICE_STAMP ${PIPOCA_ASSET_OUT}/voices/.stamp)

# Every JSON file is a dependency, since any of them may hold a clip; the cache keeps a change
# that touches no text from rendering anything.
pipoca_generator(TARGET pipoca_voices TOOL ${PIPOCA_VOICE_TOOL}
  OUTPUTS ${PIPOCA_VOICE_STAMP}
  ARGS --assets ${CMAKE_SOURCE_DIR}/assets --out ${PIPOCA_ASSET_OUT}
    --cache ${CMAKE_BINARY_DIR}/voice-cache --stamp ${PIPOCA_VOICE_STAMP}
  DEPENDS ${PIPOCA_VOICE_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/voices/loudness.py
    ${CMAKE_CURRENT_LIST_DIR}/voices/pronunciation.py
  COMMENT "Rendering voices")

set(PIPOCA_SOUND_TOOL ${CMAKE_CURRENT_LIST_DIR}/sounds/synth_sounds.py)
file(GLOB PIPOCA_SOUND_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sounds/*.py)
set(PIPOCA_SOUND_OUTPUTS)
foreach(name click select right wrong star applause jingle whoosh pop)
  list(APPEND PIPOCA_SOUND_OUTPUTS ${PIPOCA_ASSET_OUT}/sfx/${name}.ogg)
endforeach()
list(APPEND PIPOCA_SOUND_OUTPUTS ${PIPOCA_ASSET_OUT}/music/bgm.ogg)

pipoca_generator(TARGET pipoca_sounds TOOL ${PIPOCA_SOUND_TOOL}
  OUTPUTS ${PIPOCA_SOUND_OUTPUTS}
  ARGS --out ${PIPOCA_ASSET_OUT}
  DEPENDS ${PIPOCA_SOUND_TOOL_SOURCES}
  COMMENT "Synthesising sounds and music")

pipoca_tool_test(voice_tool ${CMAKE_CURRENT_LIST_DIR}/voices)
pipoca_tool_test(sound_tool ${CMAKE_CURRENT_LIST_DIR}/sounds)
if(PIPOCA_TESTS)
  set_tests_properties(sound_tool PROPERTIES ENVIRONMENT "PIPOCA_ASSET_OUT=${PIPOCA_ASSET_OUT}")
endif()
