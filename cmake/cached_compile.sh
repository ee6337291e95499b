#!/usr/bin/env bash
# Compiler launcher: ccache, set up so that several checkouts share one cache.
# A precompiled header holds its checkout's absolute paths, so it is never cached itself; the files that use it are
# keyed on a checksum of its source instead of on its bytes.
set -eu
export CCACHE_BASEDIR=${0%/cmake/*} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

if [[ " $* " == *" -emit-pch "* ]]; then
    "$@"
    while [[ $1 != -o ]]; do shift; done
    exec sha256sum <"${2%.pch}" >"$2.sum"
fi

# CMake also names the header's source, which is redundant, and by a path that ccache does not make relative.
command=()
while (($#)); do
    if [[ $1 == -Xclang && $2 == -include ]]; then shift 4; else command+=("$1") && shift; fi
done
exec ccache "${command[@]}"
