#!/usr/bin/env bash
# Checks the formatting, builds with the sanitizers and runs every test. Arguments go to ctest: ./test.sh -R Task
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_packages.sh
scripts/format.sh --check
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
