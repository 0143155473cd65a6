# Voices (flite for English, espeak-ng for Portuguese; cached per text) and synthesised sounds and music.

file(GLOB_RECURSE PIPOCA_VOICE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.json)
set(PIPOCA_VOICE_TOOL ${CMAKE_CURRENT_LIST_DIR}/voices/render_voices.py)
set(PIPOCA_VOICE_STAMP ${PIPOCA_ASSET_OUT}/voices/.stamp)

# Every JSON file is a dependency, since any of them may hold a clip; the cache keeps a change
# that touches no text from rendering anything.
add_custom_command(
  OUTPUT ${PIPOCA_VOICE_STAMP}
  COMMAND ${PIPOCA_PYTHON} ${PIPOCA_VOICE_TOOL}
    --assets ${CMAKE_SOURCE_DIR}/assets
    --out ${PIPOCA_ASSET_OUT}
    --cache ${CMAKE_BINARY_DIR}/voice-cache
    --stamp ${PIPOCA_VOICE_STAMP}
  DEPENDS ${PIPOCA_VOICE_TOOL} ${PIPOCA_VOICE_SOURCES}
  COMMENT "Rendering voices"
  VERBATIM)
add_custom_target(pipoca_voices DEPENDS ${PIPOCA_VOICE_STAMP})
add_dependencies(pipoca_assets pipoca_voices)

set(PIPOCA_SOUND_TOOL ${CMAKE_CURRENT_LIST_DIR}/sounds/synth_sounds.py)
file(GLOB PIPOCA_SOUND_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sounds/*.py)
set(PIPOCA_SOUND_OUTPUTS)
foreach(name click select right wrong star applause jingle whoosh pop)
  list(APPEND PIPOCA_SOUND_OUTPUTS ${PIPOCA_ASSET_OUT}/sfx/${name}.ogg)
endforeach()
list(APPEND PIPOCA_SOUND_OUTPUTS ${PIPOCA_ASSET_OUT}/music/bgm.ogg)

add_custom_command(
  OUTPUT ${PIPOCA_SOUND_OUTPUTS}
  COMMAND ${PIPOCA_PYTHON} ${PIPOCA_SOUND_TOOL} --out ${PIPOCA_ASSET_OUT}
  DEPENDS ${PIPOCA_SOUND_TOOL_SOURCES}
  COMMENT "Synthesising sounds and music"
  VERBATIM)
add_custom_target(pipoca_sounds DEPENDS ${PIPOCA_SOUND_OUTPUTS})
add_dependencies(pipoca_assets pipoca_sounds)

if(PIPOCA_TESTS)
  add_test(NAME voice_tool COMMAND ${PIPOCA_PYTHON} -m unittest discover -s
    ${CMAKE_CURRENT_LIST_DIR}/voices -p "test_*.py")
  add_test(NAME sound_tool COMMAND ${PIPOCA_PYTHON} -m unittest discover -s
    ${CMAKE_CURRENT_LIST_DIR}/sounds -p "test_*.py")
  set_tests_properties(sound_tool PROPERTIES ENVIRONMENT "PIPOCA_ASSET_OUT=${PIPOCA_ASSET_OUT}")
endif()
