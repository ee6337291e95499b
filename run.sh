#!/usr/bin/env bash
# Builds Brix and starts it. The options are the game's own: see ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install_packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target play)
exec "$root/build/release/bin/brix" "$@"
