#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Builds one commit twice and compares what it ships, byte for byte: the
# Debian package, and kalimbra.exe, its installer and its MSI. Each build is a
# clone of its own in a temporary folder of its own (the two paths of
# different lengths), started at another time, under another umask, locale
# and time zone, with no SOURCE_DATE_EPOCH: the build takes its dates from the
# commit. On a difference Debian's diffoscope shows where the files differ.
#   bench/reproducible_build.sh [--linux | --windows] [--keep] [COMMIT]
# COMMIT defaults to HEAD, without what is not committed; --keep leaves the
# two builds in place. KALIMBRA_JOBS sets the parallel jobs (default: every
# core). The Windows builds need the cross Qt of scripts/setup-windows.
# Prints each build's time and the whole run's; ends with status 1 when a file
# differs.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)

linux=1
windows=1
keep=0
commit=HEAD
while [ $# -gt 0 ]; do
    case $1 in
        --linux) windows=0 ;;
        --windows) linux=0 ;;
        --keep) keep=1 ;;
        -*) echo "usage: $0 [--linux | --windows] [--keep] [COMMIT]" >&2; exit 2 ;;
        *) commit=$1 ;;
    esac
    shift
done
commit=$(git -C "$repository" rev-parse --verify "$commit^{commit}")
jobs=${KALIMBRA_JOBS:-$(nproc)}

# The second build's locale: French where the C library has it.
second_locale=C.UTF-8
if locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
    second_locale=fr_FR.UTF-8
fi

if [ "$windows" = 1 ]; then
    # Both builds find the same cross Qt, as the toolchain would for this user.
    export KALIMBRA_WINDOWS_QT=${KALIMBRA_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/kalimbra/windows-qt/current}
    if [ ! -f "$KALIMBRA_WINDOWS_QT/lib/cmake/Qt6/Qt6Config.cmake" ]; then
        echo "No cross Qt at $KALIMBRA_WINDOWS_QT: run scripts/setup-windows, or pass --linux" >&2
        exit 1
    fi
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kalimbra-reproducible.XXXXXX")
if [ "$keep" = 0 ]; then
    trap 'rm -rf "$work"' EXIT
fi

# build NAME SOURCE-FOLDER UMASK LOCALE TIME-ZONE: clones the commit into the
# folder and builds and packs it there; what it ships lands in $work/NAME.
build() {
    local name=$1 source=$2 mask=$3 language=$4 zone=$5
    local out=$work/$name start
    start=$(date +%s)
    mkdir -p "$out"
    git clone --quiet --no-checkout "$repository" "$source"
    git -C "$source" checkout --quiet --detach "$commit"
    (
        umask "$mask"
        export LC_ALL=$language LANG=$language TZ=$zone
        unset SOURCE_DATE_EPOCH
        cd "$source"
        if [ "$linux" = 1 ]; then
            cmake --preset release -DKALIMBRA_BUILD_BENCHMARKS=OFF >"$out/linux.log" 2>&1
            cmake --build --preset release --parallel "$jobs" >>"$out/linux.log" 2>&1
            (cd build/release && cpack -G DEB) >>"$out/linux.log" 2>&1
            cp build/release/kalimbra_*.deb "$out/"
        fi
        if [ "$windows" = 1 ]; then
            cmake --preset windows -DKALIMBRA_BUILD_TESTS=OFF >"$out/windows.log" 2>&1
            cmake --build --preset windows --parallel "$jobs" --target kalimbra msi >>"$out/windows.log" 2>&1
            (cd build/windows && cpack -G NSIS) >>"$out/windows.log" 2>&1
            cp build/windows/kalimbra.exe build/windows/kalimbra-*-win64.exe \
               build/windows/kalimbra-*-win64.msi "$out/"
        fi
    ) || { echo "The $name build failed: see $out/*.log" >&2; keep=1; trap - EXIT; exit 1; }
    echo "$name build ($source, umask $mask, $language, $zone): $(($(date +%s) - start)) s"
}

echo "Building $commit twice in $work with $jobs jobs"
run_start=$(date +%s)
build first "$work/a/kalimbra" 022 C.UTF-8 UTC
# Another second on the clock, whatever the builds took.
sleep 1
build second "$work/second-build/sources/kalimbra" 077 "$second_locale" Pacific/Chatham
echo "Both builds: $(($(date +%s) - run_start)) s"

differ=0
for file in "$work"/first/*; do
    name=${file##*/}
    case $name in *.log) continue ;; esac
    other=$work/second/$name
    if cmp -s "$file" "$other"; then
        echo "identical: $name ($(stat -c %s "$file") bytes, sha256 $(sha256sum "$file" | cut -c 1-16))"
        continue
    fi
    differ=1
    echo "DIFFERENT: $name"
    if command -v diffoscope >/dev/null; then
        # The report's beginning here, all of it beside the builds.
        report=$work/$name.diffoscope.txt
        diffoscope --no-progress --max-diff-block-lines 40 --text "$report" "$file" "$other" || true
        head -n 300 "$report"
        echo "(the whole report: $report, kept with --keep)"
    else
        echo "(diffoscope is missing: scripts/setup installs it)"
        cmp "$file" "$other" | head -n 1 || true
    fi
done
if [ "$differ" = 1 ]; then
    echo "The two builds differ."
    exit 1
fi
echo "The two builds are identical."
