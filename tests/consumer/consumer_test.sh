#!/usr/bin/env bash
# Builds and runs the consumer project against the library, the way a user would.
# Usage: consumer_test.sh install <build dir> <work dir>     installs the library into <work dir>/prefix
#        consumer_test.sh cmake|pkgconfig <consumer dir> <work dir>
#        consumer_test.sh subdir <consumer dir> <work dir> <source dir> [cmake args...]
set -euo pipefail
mode=$1
dir=$2
work=$3
prefix=$work/prefix
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

check() {
    "$@" >"$work/out.$mode"
    diff -u "$dir/expected.txt" "$work/out.$mode"
    echo "consumer output is as expected ($mode)"
}

case $mode in
install)
    rm -rf "$prefix"
    cmake --install "$dir" --prefix "$prefix"
    test -f "$prefix/include/picture/picture.h"
    test -f "$prefix/lib/cmake/picture/pictureConfig.cmake"
    test -f "$prefix/lib/cmake/picture/pictureConfigVersion.cmake"
    test -f "$prefix/lib/pkgconfig/picture.pc"
    ! ls "$prefix"/bin/picture_demo 2>/dev/null
    ;;
cmake)
    rm -rf "$work/cmake"
    cmake -S "$dir" -B "$work/cmake" "${generator[@]}" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/cmake" >/dev/null
    check "$work/cmake/consumer"
    ;;
pkgconfig)
    export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    read -r -a flags <<<"$(pkg-config --cflags --libs picture)"
    c++ -std=c++17 "$dir/main.cpp" "${flags[@]}" -o "$work/consumer_pc"
    LD_LIBRARY_PATH=$prefix/lib check "$work/consumer_pc"
    ;;
subdir)
    source_dir=$4
    shift 4
    rm -rf "$work/subdir"
    cmake -S "$dir" -B "$work/subdir" "${generator[@]}" -DPICTURE_SOURCE_DIR="$source_dir" "$@" >/dev/null
    cmake --build "$work/subdir" >/dev/null
    check "$work/subdir/consumer"
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
