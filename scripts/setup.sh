# Shared by ./run, ./test and .ci/run; expects the project's root as the current folder.

install_missing_packages() {
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# What the tests read from the environment to narrow, rewrite or skip what they check: the trials' filters and shards
# (TARV_HOSTILE_*, TARV_DAMAGED_FILE, TARV_MONKEY_*, TARV_CHILDREN_*), the rewrite of the shots' fingerprints
# (TARV_SHOTS_REWRITE), GoogleTest's filters, shards and repeats (GTEST_*) and the sanitizers' options, which can
# suppress their findings. A full check clears them all, whatever its environment holds; ctest sets the trials' own.
clear_test_environment() {
    local name
    for name in $(compgen -e); do
        case $name in
            TARV_* | GTEST_* | ASAN_OPTIONS | LSAN_OPTIONS | UBSAN_OPTIONS) unset "$name" ;;
        esac
    done
}
