#!/usr/bin/env bash
# Builds Brix and starts it, with a local server unless the options or the settings name another.
# The options are the game's own: see ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
bin=$root/build/release/bin

"$root/scripts/install_packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target play)

for option in "$@"; do
    case $option in -h | --help) exec "$bin/brix" --help ;; esac
done

server_data=$("$bin/brix" --print-local-server-folder "$@")
[[ -n $server_data ]] || exec "$bin/brix" "$@"

# This process becomes the game, and the kernel ends the server when it ends, in whatever way.
if ! read -r _ url < <(exec setpriv --pdeathsig TERM "$bin/brix-server" --data "$server_data" --port 0); then
    echo "run.sh: the local server did not start" >&2
    exit 1
fi
exec "$bin/brix" "$@" --server "$url" --ca "$server_data/cert.pem"
