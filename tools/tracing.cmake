# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tracing letters (print from the Hershey single-stroke font, cursive authored) and
# connect-the-dots pictures.

set(PIPOCA_TRACING_TOOL ${CMAKE_CURRENT_LIST_DIR}/tracing/make_tracing.py)
file(GLOB PIPOCA_TRACING_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tracing/*.py)
file(GLOB_RECURSE PIPOCA_TRACING_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/dots/*.json ${CMAKE_SOURCE_DIR}/assets/tracing/*.json)
set(PIPOCA_TRACING_FONTS
  /usr/share/hershey-fonts/rowmans.jhf)
foreach(font ${PIPOCA_TRACING_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install the Debian package hershey-fonts-data")
  endif()
endforeach()
set(PIPOCA_TRACING_STAMP ${PIPOCA_ASSET_OUT}/tracing/.stamp)

pipoca_generator(TARGET pipoca_tracing TOOL ${PIPOCA_TRACING_TOOL}
  OUTPUTS ${PIPOCA_TRACING_STAMP}
  ARGS --assets ${CMAKE_SOURCE_DIR}/assets --out ${PIPOCA_ASSET_OUT}
    --stamp ${PIPOCA_TRACING_STAMP}
  DEPENDS ${PIPOCA_TRACING_TOOL_SOURCES} ${PIPOCA_TRACING_SOURCES} ${PIPOCA_TRACING_FONTS}
  COMMENT "Building tracing letters and connect-the-dots pictures")

pipoca_tool_test(tracing_tool ${CMAKE_CURRENT_LIST_DIR}/tracing)
