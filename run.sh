#!/usr/bin/env bash
# Builds Brix and starts it. The game starts its own local server unless the options or the settings name another.
# The options are the game's own: see ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# Two starts at once install and build one after the other, and the second then finds nothing to do.
mkdir -p "$root/build"
(cd "$root" && flock build/.run.lock sh -c \
    'scripts/install_packages.sh && cmake --preset release >/dev/null && cmake --build --preset release --target play')

exec "$root/build/release/bin/brix" "$@"
