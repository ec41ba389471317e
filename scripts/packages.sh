# Installs the Debian packages that are missing (sourced by run.sh and test.sh).
# Root installs directly, anyone else through sudo; nothing is asked when there is no terminal.

# Everything needed to build and run the game.
GAME_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
               libsdl2-mixer-dev libfontconfig-dev fonts-sil-andika fonts-dejavu-core nlohmann-json3-dev
               libcairo2-dev libpango1.0-dev libpixman-1-dev libespeak-ng-dev espeak-ng-data libsimdjson-dev)
# And to build and run the tests and benchmarks.
TEST_PACKAGES=("${GAME_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils poppler-utils)
# The fuzz targets are built with clang and its sanitizer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
            echo "Install them as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_jobs() { nproc 2>/dev/null || echo 2; }
