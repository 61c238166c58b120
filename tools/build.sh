# What ./play and ./check share: installing what is missing, and building. Sourced from the top of the project.

game_packages="g++ cmake ninja-build pkg-config python3 libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libsdl2-ttf-dev nlohmann-json3-dev libplist-dev zlib1g-dev default-jdk-headless librsvg2-bin fonts-liberation
    libgl1-mesa-dri"
test_packages="libgtest-dev libgmock-dev clang-format xvfb xauth xdotool x11-apps"

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If the build fails, install your system's equivalents of:" "$@"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing the packages that are missing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS]
configure() {
    local folder=$1 generator=()
    shift
    [ -f "$folder/CMakeCache.txt" ] || ! command -v ninja >/dev/null || generator=(-G Ninja)
    cmake -S . -B "$folder" "${generator[@]}" --log-level=WARNING "$@"
}

jobs=$(getconf _NPROCESSORS_ONLN)
