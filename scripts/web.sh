#!/usr/bin/env bash
# Builds the game for the browser into build-web/ and prints where the page is.
#   scripts/web.sh            build (installing emscripten and the SDL family on first use)
#   scripts/web.sh --serve    build, then serve the page on http://127.0.0.1:PORT/ (NW_WEB_PORT, 8080)
#   scripts/web.sh --test     build, then run the browser check and the scenarios under node
# The SDL libraries are built once with emscripten from Debian's source packages, into the user's
# cache folder under a name made of their versions, and reused by every later build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-build}
case "$mode" in build|--serve|--test) ;; *) echo "usage: scripts/web.sh [--serve|--test]" >&2; exit 2 ;; esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Debian packages, only those missing. The browser check also needs Chromium and npm.
web_pkgs=(emscripten nodejs dpkg-dev cmake ninja-build libglm-dev libcli11-dev nlohmann-json3-dev
          fonts-dejavu-core gzip python3)
[ "$mode" = "--test" ] && web_pkgs+=(chromium npm)
missing=()
for p in "${web_pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm may come with a node that is not Debian's: then it is there without the package.
if [ "$mode" = "--test" ] && command -v npm >/dev/null; then
  missing=("${missing[@]/npm/}")
fi
apt_updated=0
apt_update() { [ $apt_updated = 1 ] || { $SUDO apt-get update -qq; apt_updated=1; }; }
want=()
for p in "${missing[@]}"; do [ -n "$p" ] && want+=("$p"); done
if [ ${#want[@]} -gt 0 ]; then
  echo "Installing: ${want[*]}"
  apt_update
  $SUDO apt-get install -y -qq --no-install-recommends "${want[@]}"
fi

# The versions the SDL family is built at: the source packages apt would fetch.
src_version() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1; }
# `apt-get source` needs source entries: add them beside the binary ones this machine already has.
ensure_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    [ -n "$(src_version libsdl2)" ] || apt_update
    return
  fi
  echo "Adding source entries for apt-get source"
  local list=/etc/apt/sources.list.d/nightwake-deb-src
  if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
    cat /etc/apt/sources.list.d/*.sources | sed -E 's/^Types:.*/Types: deb-src/' | $SUDO tee "$list.sources" >/dev/null
  else
    sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list | $SUDO tee "$list.list" >/dev/null
  fi
  apt_updated=0
  apt_update
}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/nightwake/web
emver=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')

build_sdl_family() {
  ensure_deb_src
  local sdl mixer ttf image ft
  sdl=$(src_version libsdl2); mixer=$(src_version libsdl2-mixer); ttf=$(src_version libsdl2-ttf)
  image=$(src_version libsdl2-image); ft=$(src_version freetype)
  for v in "$sdl" "$mixer" "$ttf" "$image" "$ft"; do
    [ -n "$v" ] || { echo "cannot find the SDL family's source packages" >&2; exit 1; }
  done
  prefix="$cache/sdl-$sdl-mixer-$mixer-ttf-$ttf-image-$image-freetype-$ft-emcc-$emver"
  prefix=${prefix//[:~+]/_}
  [ -f "$prefix/.complete" ] && return
  echo "Building the SDL family with emscripten into $prefix (once)"
  local work; work=$(mktemp -d)
  rm -rf "$prefix"
  (
    cd "$work"
    apt-get source -qq --download-only "libsdl2=$sdl" "libsdl2-mixer=$mixer" "libsdl2-ttf=$ttf" \
      "libsdl2-image=$image" "freetype=$ft" >/dev/null
    for dsc in *.dsc; do dpkg-source -x --no-check "$dsc" >/dev/null; done
  )
  local jobs; jobs=$(nproc 2>/dev/null || echo 2)
  cmake_lib() {  # folder, then its options
    local dir=$1; shift
    emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@" >"$dir.log" 2>&1 || { tail -30 "$dir.log"; exit 1; }
    cmake --build "$dir/build-web" -j "$jobs" >>"$dir.log" 2>&1 || { tail -30 "$dir.log"; exit 1; }
    cmake --install "$dir/build-web" >>"$dir.log" 2>&1 || { tail -30 "$dir.log"; exit 1; }
  }
  cmake_lib "$(ls -d "$work"/libsdl2-2*/)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake_lib "$(ls -d "$work"/freetype-*/)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # Only what the game uses: WAV sound, TrueType text, PNG pictures by the built-in decoder and writer.
  cmake_lib "$(ls -d "$work"/libsdl2-mixer-*/)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
  cmake_lib "$(ls -d "$work"/libsdl2-ttf-*/)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_FREETYPE=ON
  cmake_lib "$(ls -d "$work"/libsdl2-image-*/)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
  rm -rf "$work"
  touch "$prefix/.complete"
}

build_sdl_family
echo "SDL family: $prefix"

# The game: the page (index.html, .js, .wasm, .data) and the scenario runner for node.
export NODE_PATH=/usr/share/nodejs  # the optimiser's JavaScript passes need Debian's acorn
cmake --preset web -DNW_WEB_SDL_PREFIX="$prefix" >/dev/null
cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"
echo "The page: $root/build-web/index.html (serve the folder: scripts/web.sh --serve)"

case "$mode" in
  --serve)
    port=${NW_WEB_PORT:-8080}
    echo "Serving on http://127.0.0.1:$port/ (only this machine; Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
    ;;
  --test)
    exec web/test.sh
    ;;
esac
