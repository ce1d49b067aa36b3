#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing for packages already present.
# --bench adds the peer libraries the benchmarks compare against (those the release offers).
# --tools adds what the content tools need (sox for tools/make_sounds.py, ffmpeg for
# tools/make_video.py, espeak-ng for the voices, the WenQuanYi font and fonttools for
# tools/make_cjk_font.py); CI does not run them.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libfreetype-dev libbox2d-dev libpng-dev zlib1g-dev libsdl2-dev libsndfile1-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ccache clang libclang-rt-dev lld libcurl4-openssl-dev libcpp-httplib-dev libssl-dev libarchive-dev)
if [ "${1:-}" = "--bench" ]; then
  for p in libopencv-dev libcsv-dev libfccp-dev libpixman-1-dev; do
    apt-cache show "$p" >/dev/null 2>&1 && packages+=("$p") || echo "install-deps: $p is not offered here; its peer benchmark is left out" >&2
  done
fi
if [ "${1:-}" = "--tools" ]; then
  packages+=(sox ffmpeg espeak-ng fonts-wqy-microhei python3-fonttools)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
