# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The language table and each language's texts, checked and copied into the generated tree.
# The check also reads the C++ sources, so a text key used in code but in no language file
# fails the build where it is added.

set(PIPOCA_TEXT_TOOL ${CMAKE_CURRENT_LIST_DIR}/texts/build_texts.py)
file(GLOB PIPOCA_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/text/*.json ${CMAKE_SOURCE_DIR}/assets/ui/languages.json)
file(GLOB_RECURSE PIPOCA_TEXT_CODE CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
set(PIPOCA_TEXT_STAMP ${PIPOCA_ASSET_OUT}/text/.stamp)

pipoca_generator(TARGET pipoca_texts TOOL ${PIPOCA_TEXT_TOOL}
  OUTPUTS ${PIPOCA_TEXT_STAMP}
  ARGS --assets ${CMAKE_SOURCE_DIR}/assets --out ${PIPOCA_ASSET_OUT}
    --src ${CMAKE_SOURCE_DIR}/src --stamp ${PIPOCA_TEXT_STAMP}
  DEPENDS ${PIPOCA_TEXT_SOURCES} ${PIPOCA_TEXT_CODE}
  COMMENT "Checking every language's texts")

if(PIPOCA_TESTS)
  # The same check as the build's, on the sources as they stand.
  add_test(NAME text_check
    COMMAND ${PIPOCA_PYTHON} ${PIPOCA_TEXT_TOOL} --check-only
      --assets ${CMAKE_SOURCE_DIR}/assets --src ${CMAKE_SOURCE_DIR}/src
      --out ${CMAKE_BINARY_DIR}/text-check)
endif()
pipoca_tool_test(text_tool ${CMAKE_CURRENT_LIST_DIR}/texts)
