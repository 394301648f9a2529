# Sourced by the other scripts: the Debian 12 packages they need, and how to get them.

build_packages=(
    clang-19 lld-19 g++ cmake ninja-build ccache pkg-config python3 librsvg2-bin
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev librecast-dev
    libfreetype-dev fonts-league-spartan fonts-quicksand libtinygltf-dev libstb-dev libopenal-dev
    libsqlite3-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libfmt-dev
    libcli11-dev libcpp-httplib-dev libgtest-dev libgmock-dev
    libbenchmark-dev
)

test_packages=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool)

# Installs those of the given packages that are missing, through sudo when not root.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -x installed >/dev/null || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
