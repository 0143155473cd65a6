# Everything a child sees or hears is generated here from assets/ by our own tools.
# The generated tree is ${PIPOCA_ASSET_OUT}; the game finds it next to the binary.
set(PIPOCA_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
set(PIPOCA_PYTHON /usr/bin/python3)
add_custom_target(pipoca_assets ALL)

include(${CMAKE_CURRENT_LIST_DIR}/pictures.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/audio.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/tracing.cmake OPTIONAL)
