/* Touches each library so that the linker must resolve all of them. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <png.h>
#include <zlib.h>
#include <stdio.h>

int main(void) {
  FT_Library ft;
  int ok = SDL_Init(0) == 0 && TTF_Init() == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0 &&
           FT_Init_FreeType(&ft) == 0;
  printf("%d %s %u %s\n", ok, hb_version_string(), (unsigned)png_access_version_number(), zlibVersion());
  return ok ? 0 : 1;
}
