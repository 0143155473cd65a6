// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* Touches each library so that the linker must resolve all of them. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <opusfile.h>
#include <png.h>
#include <zlib.h>
#include <stdio.h>

int main(void) {
  FT_Library ft;
  int ok = SDL_Init(0) == 0 && TTF_Init() == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0 &&
           FT_Init_FreeType(&ft) == 0;
  /* Not an Opus stream: opusfile must say so rather than crash. */
  static const unsigned char junk[64] = {0};
  int err = 0;
  OggOpusFile *of = op_open_memory(junk, sizeof junk, &err);
  ok = ok && of == NULL && err != 0;
  printf("%d %s %u %s %s\n", ok, hb_version_string(), (unsigned)png_access_version_number(), zlibVersion(),
         opus_get_version_string());
  return ok ? 0 : 1;
}
