#!/usr/bin/env bash
# Installs what is missing, builds Orvanto in Release and starts it. Without a display, it
# starts it on a virtual one (Xvfb), saves a screenshot of the window to build/orvanto.png and
# closes it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DORVANTO_BUILD_TESTS=OFF -DORVANTO_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)"
program="$PWD/build/release/bin/orvanto"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

exec ./scripts/screenshot.sh "$program" build/orvanto.png
