#!/usr/bin/env bash
# Builds the game when needed and starts it with the given options.
set -euo pipefail
cd "$(dirname "$0")"

# Cached objects are shared between clones: paths are taken relative to the project.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target plinkora

args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in
    *" --headless "*) ;;
    *) args+=(--headless) ;;
  esac
fi
exec build/plinkora "${args[@]}"
