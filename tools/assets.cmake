# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything a child sees or hears is generated here from assets/ by our own tools.
# The generated tree is ${PIPOCA_ASSET_OUT}; the game finds it next to the binary.
set(PIPOCA_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
set(PIPOCA_PYTHON /usr/bin/python3)
add_custom_target(pipoca_assets ALL)
# What every tool shares (writing only what changed, the common arguments).
set(PIPOCA_TOOL_COMMON ${CMAKE_CURRENT_LIST_DIR}/tool_common.py)

# pipoca_generator(TARGET name TOOL script.py OUTPUTS files... [ARGS args...]
#                  [DEPENDS files...] COMMENT text)
# Runs the tool whenever one of its outputs is older than the tool, the shared module or a
# dependency, as a target of its own that the game's assets wait for. A tool that writes many
# files names a stamp it touches as its one output.
function(pipoca_generator)
  cmake_parse_arguments(G "" "TARGET;TOOL;COMMENT" "OUTPUTS;ARGS;DEPENDS" ${ARGN})
  add_custom_command(
    OUTPUT ${G_OUTPUTS}
    COMMAND ${PIPOCA_PYTHON} ${G_TOOL} ${G_ARGS}
    DEPENDS ${G_TOOL} ${PIPOCA_TOOL_COMMON} ${G_DEPENDS}
    COMMENT "${G_COMMENT}"
    VERBATIM)
  add_custom_target(${G_TARGET} DEPENDS ${G_OUTPUTS})
  add_dependencies(pipoca_assets ${G_TARGET})
endfunction()

# pipoca_tool_test(name folder [pattern]): the unit tests (test_*.py) of a tool's folder.
function(pipoca_tool_test name folder)
  set(pattern "test_*.py")
  if(ARGC GREATER 2)
    set(pattern ${ARGV2})
  endif()
  if(PIPOCA_TESTS)
    add_test(NAME ${name} COMMAND ${PIPOCA_PYTHON} -m unittest discover -s ${folder} -p ${pattern})
  endif()
endfunction()
pipoca_tool_test(tool_common ${CMAKE_CURRENT_LIST_DIR} test_tool_common.py)

include(${CMAKE_CURRENT_LIST_DIR}/pictures.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/audio.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/tracing.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/texts.cmake OPTIONAL)
