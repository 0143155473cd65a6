# Tracing letters (from the Hershey single-stroke fonts) and connect-the-dots pictures.

set(PIPOCA_TRACING_TOOL ${CMAKE_CURRENT_LIST_DIR}/tracing/make_tracing.py)
file(GLOB PIPOCA_TRACING_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tracing/*.py)
file(GLOB_RECURSE PIPOCA_TRACING_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/dots/*.json ${CMAKE_SOURCE_DIR}/assets/tracing/*.json)
set(PIPOCA_TRACING_FONTS
  /usr/share/hershey-fonts/rowmans.jhf /usr/share/hershey-fonts/scripts.jhf)
foreach(font ${PIPOCA_TRACING_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install the Debian package hershey-fonts-data")
  endif()
endforeach()
set(PIPOCA_TRACING_STAMP ${PIPOCA_ASSET_OUT}/tracing/.stamp)

add_custom_command(
  OUTPUT ${PIPOCA_TRACING_STAMP}
  COMMAND ${PIPOCA_PYTHON} ${PIPOCA_TRACING_TOOL}
    --assets ${CMAKE_SOURCE_DIR}/assets
    --out ${PIPOCA_ASSET_OUT}
    --stamp ${PIPOCA_TRACING_STAMP}
  DEPENDS ${PIPOCA_TRACING_TOOL_SOURCES} ${PIPOCA_TRACING_SOURCES} ${PIPOCA_TRACING_FONTS}
  COMMENT "Building tracing letters and connect-the-dots pictures"
  VERBATIM)
add_custom_target(pipoca_tracing DEPENDS ${PIPOCA_TRACING_STAMP})
add_dependencies(pipoca_assets pipoca_tracing)

if(PIPOCA_TESTS)
  add_test(NAME tracing_tool COMMAND ${PIPOCA_PYTHON} -m unittest discover -s
    ${CMAKE_CURRENT_LIST_DIR}/tracing -p "test_*.py")
endif()
