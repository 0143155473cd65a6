// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page that exercises the browser build's libraries the way the game will:
// a window on the canvas, Quicksand text and a colour emoji through SDL2_ttf,
// a PNG through SDL2_image, frames from emscripten_set_main_loop, taps logged,
// and an audio device that the browser lets run only after the first tap.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cmath>
#include <cstdio>

namespace {

struct Smoke {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* title = nullptr;
  SDL_Texture* emoji = nullptr;
  SDL_Texture* picture = nullptr;
  int titleW = 0, titleH = 0, emojiW = 0, emojiH = 0, pictureW = 0, pictureH = 0;
  int frames = 0;
  // -1 means no tap yet; frame draws the dot only once x is 0 or more.
  int tapX = -1, tapY = -1;
  bool audioReported = false;
};

// Global because the main loop calls frame without arguments: main fills in the renderer, textures
// and sizes, and frame reads them from here.
Smoke smoke;
// Written by the audio callback, read by the frame: both on the page's one thread.
int audioCallbacks = 0;

// A soft tone; its only job is to prove the device runs.
void fillAudio(void*, Uint8* stream, int len) {
  // Kept between calls so that the wave carries on from one block to the next; starting at zero
  // each time would click at the joins.
  static float phase = 0.0f;
  auto* out = reinterpret_cast<float*>(stream);
  // len counts bytes, not samples: a block of 1024 mono floats arrives as 4096.
  for (int i = 0; i < len / static_cast<int>(sizeof(float)); ++i) {
    out[i] = 0.05f * std::sin(phase);
    // One sample's step of a 440 Hz wave at 48000 Hz, about 109 samples to a cycle. It holds only
    // for the rate that main asks for.
    phase += 2.0f * 3.14159265f * 440.0f / 48000.0f;
  }
  ++audioCallbacks;
}

// Needs smoke.renderer to exist, since the texture is made for it. If the text can't be rendered,
// it returns null and leaves w and h as they were, which for the sizes in smoke is 0. The surface
// is only a stepping stone and is freed here, while the texture passes to the caller.
SDL_Texture* textTexture(TTF_Font* font, const char* utf8, SDL_Color colour, int* w, int* h) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8, colour);
  if (!surface) {
    std::printf("smoke: text failed: %s\n", TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(smoke.renderer, surface);
  *w = surface->w;
  *h = surface->h;
  SDL_FreeSurface(surface);
  return texture;
}

void frame() {
  SDL_Event event;
  // Empties the whole queue each frame: of several taps in one frame, each is logged but the last
  // one places the dot.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      smoke.tapX = event.button.x;
      smoke.tapY = event.button.y;
      std::printf("smoke: tap %d %d\n", smoke.tapX, smoke.tapY);
    } else if (event.type == SDL_KEYDOWN) {
      std::printf("smoke: key %s\n", SDL_GetKeyName(event.key.keysym.sym));
    }
  }

  SDL_SetRenderDrawColor(smoke.renderer, 191, 230, 255, 255);
  SDL_RenderClear(smoke.renderer);
  // A green hill, so a blank canvas and a drawn one differ at a glance.
  SDL_SetRenderDrawColor(smoke.renderer, 120, 200, 110, 255);
  for (int x = 0; x < 640; x += 4) {
    // The top edge stays between 270 and 330, so each strip has a positive height and reaches the
    // window's bottom at 400.
    const int top = 300 + static_cast<int>(30.0 * std::sin(x / 90.0));
    const SDL_Rect strip{x, top, 4, 400 - top};
    SDL_RenderFillRect(smoke.renderer, &strip);
  }

  const SDL_Rect titleAt{(640 - smoke.titleW) / 2, 30, smoke.titleW, smoke.titleH};
  SDL_RenderCopy(smoke.renderer, smoke.title, nullptr, &titleAt);
  // Drawn 128 wide with the height in proportion: a 136 by 128 glyph becomes 120 high. A width of
  // 0, left by failed text, is replaced by 1 to avoid dividing by zero.
  const SDL_Rect emojiAt{110, 130, 128, 128 * smoke.emojiH / (smoke.emojiW ? smoke.emojiW : 1)};
  SDL_RenderCopy(smoke.renderer, smoke.emoji, nullptr, &emojiAt);
  // Sways by less than 6 pixels either way, one cycle in about 126 frames.
  const int bob = static_cast<int>(6.0 * std::sin(smoke.frames / 20.0));
  const SDL_Rect pictureAt{400, 130 + bob, smoke.pictureW, smoke.pictureH};
  SDL_RenderCopy(smoke.renderer, smoke.picture, nullptr, &pictureAt);

  if (smoke.tapX >= 0) {
    SDL_SetRenderDrawColor(smoke.renderer, 230, 60, 90, 255);
    const SDL_Rect dot{smoke.tapX - 8, smoke.tapY - 8, 16, 16};
    SDL_RenderFillRect(smoke.renderer, &dot);
  }
  SDL_RenderPresent(smoke.renderer);

  // Opening the device proves little, as the browser may still hold the sound back; a callback
  // that has run is the proof. The flag keeps this to one line in the log.
  if (audioCallbacks > 0 && !smoke.audioReported) {
    smoke.audioReported = true;
    std::printf("smoke: audio running\n");
  }

  if (++smoke.frames == 1) {
    std::printf("smoke: first frame\n");
  } else if (smoke.frames == 30) {
    std::printf("smoke: frame 30\n");
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
    std::printf("smoke: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  smoke.window = SDL_CreateWindow("Pipoca", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 400, 0);
  smoke.renderer = SDL_CreateRenderer(smoke.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!smoke.renderer) {
    std::printf("smoke: no accelerated renderer (%s); using software\n", SDL_GetError());
    smoke.renderer = SDL_CreateRenderer(smoke.window, -1, SDL_RENDERER_SOFTWARE);
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(smoke.renderer, &info);
  std::printf("smoke: renderer %s\n", info.name);

  // IMG_Init returns the formats it has ready rather than an error code, so the PNG bit itself is
  // tested.
  if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::printf("smoke: TTF/IMG init failed: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* quicksand = TTF_OpenFont("/assets/Quicksand-Bold.ttf", 44);
  // A bitmap font: the size argument picks a strike, and there is one.
  TTF_Font* emoji = TTF_OpenFont("/assets/NotoColorEmoji.ttf", 0);
  if (!quicksand || !emoji) {
    std::printf("smoke: font failed: %s\n", TTF_GetError());
    return 1;
  }
  smoke.title = textTexture(quicksand, "Olá, Pipoca! Hello!", SDL_Color{40, 60, 140, 255}, &smoke.titleW, &smoke.titleH);
  smoke.emoji = textTexture(emoji, "\xF0\x9F\x90\xB6", SDL_Color{0, 0, 0, 255}, &smoke.emojiW, &smoke.emojiH);
  SDL_Surface* png = IMG_Load("/assets/flower.png");
  if (!png) {
    std::printf("smoke: picture failed: %s\n", IMG_GetError());
    return 1;
  }
  // The sizes are copied out before the surface is freed, because frame needs them for the target
  // rectangle.
  smoke.pictureW = png->w;
  smoke.pictureH = png->h;
  smoke.picture = SDL_CreateTextureFromSurface(smoke.renderer, png);
  SDL_FreeSurface(png);
  std::printf("smoke: ready title %dx%d emoji %dx%d picture %dx%d\n", smoke.titleW, smoke.titleH, smoke.emojiW,
              smoke.emojiH, smoke.pictureW, smoke.pictureH);

  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = fillAudio;
  SDL_AudioSpec have{};
  // The final 0 allows no changes to the format: SDL converts if the device differs, so fillAudio
  // can rely on mono floats at 48000 Hz.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  // A missing device is only logged, and the page goes on without sound.
  if (device == 0) {
    std::printf("smoke: audio failed: %s\n", SDL_GetError());
  } else {
    // SDL opens devices paused, so fillAudio isn't called before this.
    SDL_PauseAudioDevice(device, 0);
    std::printf("smoke: audio open %d Hz\n", have.freq);
  }

  // 0 lets the browser's animation frames set the pace. 1 makes the call act as an endless loop
  // that doesn't return here, so everything frame needs must be ready by now.
  emscripten_set_main_loop(frame, 0, 1);
  return 0;
}
