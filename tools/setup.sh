# Shared by ./play and ./check, which source it from the top of the tree.

# Installs those of packages.txt that this machine lacks.
install_packages() {
    local wanted installed package missing=() sudo=
    wanted=$(grep -Ev '^(#|$)' packages.txt)
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p')
    for package in $wanted; do
        [[ $'\n'$installed$'\n' == *$'\n'$package$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}
