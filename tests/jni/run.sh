#!/usr/bin/env bash
# Usage: run.sh JDK BUILD-FOLDER
set -euo pipefail
jdk=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$jdk/bin/javac" -encoding UTF-8 -d "$work" "$(dirname "$0")"/*.java

# A sanitized library needs its runtime to be loaded first; the virtual machine handles its own faults and frees little.
sanitizer=$(ldd "$build/lib/libtarv.so" | awk '/libasan/ { print $3 }')
LD_PRELOAD=${sanitizer:+$sanitizer libstdc++.so.6} ASAN_OPTIONS=handle_segv=0:detect_leaks=0 \
    "$jdk/bin/java" -Xcheck:jni -XX:+AllowUserSignalHandlers -Djava.library.path="$build/lib" -cp "$work" \
    BoundaryTest "$build/content/" "$work/writable/"
