#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pipoca developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds SDL2, SDL2_ttf (FreeType, HarfBuzz, libpng, zlib), SDL2_image (PNG
# only) and opusfile (Opus, libogg; the voices) for the browser with Debian's emscripten, from Debian's own source
# packages, into a cache folder keyed by the source versions. Later runs find
# the finished folder and return at once.
#
#   scripts/build-web-deps.sh                 build if needed; print the prefix
#   scripts/build-web-deps.sh --print-prefix  print the prefix if it is built, else exit 1
#   scripts/build-web-deps.sh --force         rebuild even if the cache is complete
#
# The cache root is $PIPOCA_WEB_DEPS (default ~/.cache/pipoca/web-deps). Inside:
#   <key>/          include/, lib/, lib/cmake/..., bin/em* wrappers, share/pipoca/web-env.*
#   emcache-<ver>/  emscripten's own system libraries, built on first use
#   index/          maps the state of apt's source lists to a key, for the fast path
# Progress goes to stderr; stdout carries only the prefix.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="${PIPOCA_WEB_DEPS:-$HOME/.cache/pipoca/web-deps}"
# Bump when the build recipe below changes in a way that changes the output.
RECIPE=2
SRC_PKGS=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libogg opus opusfile)
TOOLS=(emscripten nodejs node-acorn dpkg-dev cmake ninja-build make bzip2 xz-utils)
SRC_LIST=/etc/apt/sources.list.d/pipoca-deb-src.sources

mode=build
case "${1:-}" in
  "") ;;
  --print-prefix) mode=print ;;
  --force) mode=force ;;
  *) echo "usage: $0 [--print-prefix|--force]" >&2; exit 2 ;;
esac

log() { echo "web-deps: $*" >&2; }
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

install_tools() {
  local missing=() p
  for p in "${TOOLS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The emscripten package version is part of the key: its libc and ABI go into every object.
emscripten_version() { dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo none; }

# Cheap fingerprint of what apt knows about sources: changes after an apt-get
# update that brought new source versions, and when the source entries change.
apt_state() {
  {
    emscripten_version; echo "recipe $RECIPE"
    stat -c '%n %s %Y' /etc/apt/sources.list.d/* /etc/apt/sources.list 2>/dev/null || true
    stat -c '%n %s %Y' /var/lib/apt/lists/*_Sources* 2>/dev/null || true
  } | sha256sum | cut -c1-16
}

# Mirrors the machine's own Debian archive entries as deb-src, same suites.
ensure_deb_src() {
  if [ -f "$SRC_LIST" ]; then return 0; fi
  log "adding deb-src entries in $SRC_LIST"
  local tmp
  tmp="$(mktemp)"
  /usr/bin/python3 - "$tmp" <<'PY'
import glob, re, sys
out = []
# deb822 files: copy every enabled Debian stanza, as deb-src.
for path in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    if path.endswith('pipoca-deb-src.sources'):
        continue
    for stanza in re.split(r'\n\s*\n', open(path).read()):
        fields = {}
        for line in stanza.splitlines():
            m = re.match(r'^([A-Za-z-]+):\s*(.*)$', line)
            if m:
                fields[m.group(1).lower()] = m.group(2).strip()
        if 'deb' not in fields.get('types', '').split():
            continue
        if fields.get('enabled', 'yes').lower() == 'no':
            continue
        # Security updates are left out: their source pool is not served to
        # these machines, and point releases bring the same fixes later.
        if not re.search(r'/debian/?(\s|$)', fields.get('uris', '') + ' '):
            continue
        keep = ['Types: deb-src']
        for key in ('uris', 'suites', 'components', 'signed-by'):
            if key in fields:
                name = {'uris': 'URIs', 'signed-by': 'Signed-By'}.get(key, key.capitalize())
                keep.append(f'{name}: {fields[key]}')
        out.append('\n'.join(keep))
# One-line format.
for path in ['/etc/apt/sources.list'] + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        m = re.match(r'^deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)$', line.strip())
        if m and re.search(r'/debian/?$', m.group(2)):
            opts = m.group(1) or ''
            out.append(f'Types: deb-src\nURIs: {m.group(2)}\nSuites: {m.group(3)}\nComponents: {m.group(4)}'
                       + ('' if not opts else f'\n# options were: {opts.strip()}'))
if not out:
    sys.exit('no Debian archive found among the apt sources')
open(sys.argv[1], 'w').write('# Debian source packages for the browser build of the dependencies\n'
                             + '\n\n'.join(out) + '\n')
PY
  $SUDO install -m 0644 "$tmp" "$SRC_LIST"
  rm -f "$tmp"
  $SUDO apt-get update -qq
}

# The exact .dsc names apt-get source would fetch: they carry the versions.
source_versions() {
  local dscs
  dscs="$(apt-get source --print-uris -qq "${SRC_PKGS[@]}" 2>/dev/null | awk '{print $2}' | grep '\.dsc$')" || return 1
  [ "$(echo "$dscs" | wc -l)" -eq ${#SRC_PKGS[@]} ] || return 1
  printf 'recipe %s\nemscripten %s\n%s\n' "$RECIPE" "$(emscripten_version)" "$dscs"
}

# --- fast path: the fingerprint names a finished folder -------------------------
if [ "$mode" != force ] && [ -f "$ROOT/index/$(apt_state)" ]; then
  key="$(cat "$ROOT/index/$(apt_state)")"
  if [ -f "$ROOT/$key/.complete" ]; then
    echo "$ROOT/$key"
    exit 0
  fi
fi
if [ "$mode" = print ]; then
  # Without asking apt anything heavier, a missing index means "not known to be built".
  exit 1
fi

install_tools
ensure_deb_src
# Taken before asking apt, so that an update during a long build maps to
# whatever that update brings, not to this build.
STATE="$(apt_state)"
if ! VERSIONS="$(source_versions)"; then
  log "apt has no source lists yet; updating"
  $SUDO apt-get update -qq
  STATE="$(apt_state)"
  VERSIONS="$(source_versions)" || { log "apt-get source cannot find ${SRC_PKGS[*]}"; exit 1; }
fi
key="$(echo "$VERSIONS" | sha256sum | cut -c1-16)"
PREFIX="$ROOT/$key"
EMCACHE="$ROOT/emcache-$(emscripten_version | tr -c 'A-Za-z0-9.\n' '_')"
mkdir -p "$ROOT/index"

# One build at a time per cache: a second caller waits, then finds it done.
exec 9> "$ROOT/.lock"
if ! flock -n 9; then
  log "another build holds $ROOT/.lock; waiting"
  flock 9
fi
if [ "$mode" != force ] && [ -f "$PREFIX/.complete" ]; then
  echo "$key" > "$ROOT/index/$STATE"
  echo "$PREFIX"
  exit 0
fi

# --- the build ----------------------------------------------------------------------
start=$(date +%s)
log "building into $PREFIX"
echo "$VERSIONS" | sed 's/^/web-deps:   /' >&2
rm -rf "$PREFIX"
WORK="$ROOT/work-$key"
rm -rf "$WORK"
mkdir -p "$PREFIX/bin" "$PREFIX/share/pipoca" "$WORK/src" "$EMCACHE"
JOBS="$(nproc)"

# Wrappers that carry emscripten's environment, so that a build started from
# any shell, ninja included, uses the same writable cache and node modules.
# An empty EM_FROZEN_CACHE lifts the package's frozen-cache setting: the
# system libraries are built here on demand, offline, from emscripten's sources.
# The sanity check costs a tenth of a second on every call, and SDL's
# configure alone makes hundreds; it runs once below instead, and the cache
# is per emscripten version anyway.
EMENV="EM_CACHE='$EMCACHE' EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 EMCC_SKIP_SANITY_CHECK=1"
for tool in emcc em++ emar emranlib em-config emcmake emconfigure emmake; do
  cat > "$PREFIX/bin/$tool" <<EOF
#!/bin/sh
export $EMENV
exec /usr/bin/$tool "\$@"
EOF
  chmod +x "$PREFIX/bin/$tool"
done
cat > "$PREFIX/share/pipoca/web-env.sh" <<EOF
export $EMENV
export PATH="$PREFIX/bin:\$PATH"
EOF
cat > "$PREFIX/share/pipoca/web-env.cmake" <<EOF
set(ENV{EM_CACHE} "$EMCACHE")
set(ENV{EM_FROZEN_CACHE} "")
set(ENV{NODE_PATH} "/usr/share/nodejs")
set(ENV{EMSDK_PYTHON} "/usr/bin/python3")
set(ENV{EMCC_SKIP_SANITY_CHECK} "1")
set(ENV{PATH} "$PREFIX/bin:\$ENV{PATH}")
EOF
echo "$VERSIONS" > "$PREFIX/VERSIONS"
# shellcheck source=/dev/null
. "$PREFIX/share/pipoca/web-env.sh"

EMCC_SKIP_SANITY_CHECK=0 emcc --check > "$WORK/emcc-check.log" 2>&1 || { cat "$WORK/emcc-check.log" >&2; exit 1; }

log "fetching sources"
( cd "$WORK/src" && apt-get source -qq -o APT::Sandbox::User=root "${SRC_PKGS[@]}" > "$WORK/apt-source.log" 2>&1 ) \
  || { cat "$WORK/apt-source.log" >&2; exit 1; }
srcdir() { find "$WORK/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

CMAKE_COMMON=(
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$HERE/web/toolchain.cmake"
  -DPIPOCA_WEB_DEPS_PREFIX="$PREFIX"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_INSTALL_LIBDIR=lib
  -DCMAKE_INSTALL_INCLUDEDIR=include
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)
# Each step's output goes to its own log; a failure shows the tail.
step() {
  local name="$1"; shift
  local t0=$SECONDS
  if ! "$@" > "$WORK/$name.log" 2>&1; then
    tail -n 40 "$WORK/$name.log" >&2
    log "$name failed (full log: $WORK/$name.log)"
    exit 1
  fi
  log "$name done in $((SECONDS - t0)) s"
}
cmake_pkg() {
  local name="$1" src="$2"; shift 2
  cmake -S "$src" -B "$WORK/build-$name" "${CMAKE_COMMON[@]}" "$@" \
    && cmake --build "$WORK/build-$name" -j "$JOBS" \
    && cmake --install "$WORK/build-$name"
}

build_zlib() {
  local src; src="$(srcdir zlib)"
  ( cd "$src" && emconfigure ./configure --static --prefix="$PREFIX" && emmake make -j "$JOBS" libz.a \
    && emmake make install )
}
build_sdl2() {
  cmake_pkg sdl2 "$(srcdir libsdl2)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_HIDAPI=OFF -DSDL_CCACHE=OFF
}

# SDL2 needs nothing else, so it builds beside the font chain.
( step sdl2 build_sdl2 ) &
sdl_pid=$!

step zlib build_zlib
step libpng cmake_pkg libpng "$(srcdir libpng1.6)" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF
# Colour emoji (CBDT bitmaps) need libpng; harfbuzz is left out here to break
# the cycle, SDL2_ttf links both.
step freetype cmake_pkg freetype "$(srcdir freetype)" \
  -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step harfbuzz cmake_pkg harfbuzz "$(srcdir harfbuzz)" \
  -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF

# The voices' decoder. libogg's CMake sizes its integer types by running test programs, and
# opusfile has only autotools, whose configure wants pkg-config for a cross build: both are a
# few sources that build as they are (opusfile without HTTP: clips come from the package).
build_libogg() {
  local src; src="$(srcdir libogg)"
  mkdir -p "$WORK/build-libogg" "$PREFIX/include/ogg" "$PREFIX/lib"
  sed -e 's/@INCLUDE_INTTYPES_H@/0/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/0/' \
    -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
    -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' \
    "$src/include/ogg/config_types.h.in" > "$PREFIX/include/ogg/config_types.h"
  cp "$src/include/ogg/ogg.h" "$src/include/ogg/os_types.h" "$PREFIX/include/ogg/"
  local f objs=()
  for f in bitwise framing; do
    emcc -O2 -DNDEBUG -I"$PREFIX/include" -c "$src/src/$f.c" -o "$WORK/build-libogg/$f.o" || return 1
    objs+=("$WORK/build-libogg/$f.o")
  done
  emar rcs "$PREFIX/lib/libogg.a" "${objs[@]}"
}
build_opusfile() {
  local src; src="$(srcdir opusfile)"
  mkdir -p "$WORK/build-opusfile" "$PREFIX/include/opus"
  local f objs=()
  for f in info internal opusfile stream; do
    emcc -O2 -DNDEBUG -DOP_DISABLE_HTTP -I"$src/include" -I"$PREFIX/include" \
      -I"$PREFIX/include/opus" -c "$src/src/$f.c" -o "$WORK/build-opusfile/$f.o" || return 1
    objs+=("$WORK/build-opusfile/$f.o")
  done
  emar rcs "$PREFIX/lib/libopusfile.a" "${objs[@]}" && cp "$src/include/opusfile.h" "$PREFIX/include/opus/"
}
step libogg build_libogg
# Opus's CMake files are incomplete in its release tarball; its configure is whole. A host
# it takes for a cross build keeps it from running test programs; no assembly, no intrinsics.
build_opus() {
  local src; src="$(srcdir opus)"
  ( cd "$src" && emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$PREFIX" \
      --enable-static --disable-shared --disable-maintainer-mode --disable-extra-programs \
      --disable-doc --disable-rtcd --disable-intrinsics --disable-asm --disable-stack-protector \
      --disable-hardening CFLAGS="-O2 -DNDEBUG" \
    && emmake make -j "$JOBS" && emmake make install )
}
step opus build_opus
step opusfile build_opusfile

wait "$sdl_pid" || exit 1

step sdl2_ttf cmake_pkg sdl2_ttf "$(srcdir libsdl2-ttf)" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
SDL_IMAGE_OFF=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
  SDL_IMAGE_OFF+=("-DSDL2IMAGE_$f=OFF")
done
step sdl2_image cmake_pkg sdl2_image "$(srcdir libsdl2-image)" \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF "${SDL_IMAGE_OFF[@]}"

# A link of every library together proves the set is whole, and makes
# emscripten build the system libraries a program needs into its cache now.
link_check() {
  cmake -S "$HERE/web/link-check" -B "$WORK/build-link-check" "${CMAKE_COMMON[@]}" \
    && cmake --build "$WORK/build-link-check" -j "$JOBS"
}
step link-check link_check

# Nothing may reach out for emscripten's ports: they download.
if grep -ElI "retrieving port|fetch_project|urlopen" "$WORK"/*.log >&2; then
  log "emscripten tried to fetch a port; see the logs above"
  exit 1
fi
mkdir -p "$PREFIX/logs"
cp "$WORK"/*.log "$PREFIX/logs/"
rm -rf "$WORK"
touch "$PREFIX/.complete"
echo "$key" > "$ROOT/index/$STATE"
log "done in $(( $(date +%s) - start )) s; $(du -sh "$PREFIX" | cut -f1) in $PREFIX"
echo "$PREFIX"
