#!/usr/bin/env bash
# Builds and runs the consumer project against the library, the way a user would.
# Usage: consumer_test.sh install <build dir> <prefix> <libdir>   installs the library into <prefix>
#        consumer_test.sh cmake <consumer dir> <work dir> <prefix> <libdir>
#        consumer_test.sh pkgconfig <consumer dir> <work dir> <prefix> <libdir>
#        consumer_test.sh subdir <consumer dir> <work dir> <source dir> [cmake args...]
set -euo pipefail
mode=$1
dir=$2
work=$3
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
mkdir -p "$work"

check() {
    "$@" >"$work/out.$mode"
    diff -u "$dir/expected.txt" "$work/out.$mode"
    echo "consumer output is as expected ($mode)"
}

case $mode in
install)
    prefix=$3
    libdir=$4
    rm -rf "$prefix"
    cmake --install "$dir" --prefix "$prefix"
    test -f "$prefix/include/picture/picture.h"
    test -f "$prefix/$libdir/cmake/picture/pictureConfig.cmake"
    test -f "$prefix/$libdir/cmake/picture/pictureConfigVersion.cmake"
    test -f "$prefix/$libdir/pkgconfig/picture.pc"
    ! ls "$prefix"/bin/picture_demo 2>/dev/null
    ;;
cmake)
    prefix=$4
    libdir=$5
    args=(-DCMAKE_PREFIX_PATH="$prefix")
    # find_package searches lib64 only on platforms that use it (not Debian),
    # so the package folder is named, as a user there would name it.
    if [ "$libdir" = lib64 ]; then
        args+=(-Dpicture_DIR="$prefix/$libdir/cmake/picture")
    fi
    rm -rf "$work/cmake"
    cmake -S "$dir" -B "$work/cmake" "${generator[@]}" "${args[@]}" >/dev/null
    cmake --build "$work/cmake" >/dev/null
    check "$work/cmake/consumer"
    if [ -f "$work/cmake/consumer_fmt" ]; then
        check "$work/cmake/consumer_fmt"
    fi
    ;;
pkgconfig)
    prefix=$4
    libdir=$5
    export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
    # The flags must lead into this prefix, wherever it lies.
    include_dir=$(pkg-config --variable=includedir picture)
    lib_dir=$(pkg-config --variable=libdir picture)
    test "$(realpath "$include_dir")" = "$(realpath "$prefix/include")"
    test "$(realpath "$lib_dir")" = "$(realpath "$prefix/$libdir")"
    read -r -a flags <<<"$(pkg-config --cflags --libs picture)"
    read -r -a cxxflags <<<"${CXXFLAGS:-}"
    "${CXX:-c++}" -std=c++17 "${cxxflags[@]}" "$dir/main.cpp" "${flags[@]}" -o "$work/consumer_pc"
    LD_LIBRARY_PATH=$prefix/$libdir check "$work/consumer_pc"
    ;;
subdir)
    source_dir=$4
    shift 4
    rm -rf "$work/subdir"
    cmake -S "$dir" -B "$work/subdir" "${generator[@]}" -DPICTURE_SOURCE_DIR="$source_dir" "$@" >/dev/null
    cmake --build "$work/subdir" >/dev/null
    check "$work/subdir/consumer"
    if [ -f "$work/subdir/consumer_fmt" ]; then
        check "$work/subdir/consumer_fmt"
    fi
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
