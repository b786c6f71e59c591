# Sourced by the set-up scripts: installs the Debian packages given that are missing.
# As root it runs apt-get itself; as another user it goes through sudo when sudo is
# installed. Without sudo, or when sudo refuses, it prints the command for root to
# run and fails, so that nothing is built on a machine that lacks a package.
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    # env, not a variable before sudo: sudo resets the environment it is given.
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    local root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "sudo is not installed, so they cannot be installed from this account." >&2
            tell_root_command "${missing[@]}"
            return 1
        fi
        root=(sudo)
    fi
    echo "Installing${root:+ through sudo}: ${missing[*]}"
    if ! "${root[@]}" "${apt[@]}" update || ! "${root[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
        echo "Could not install: ${missing[*]}" >&2
        tell_root_command "${missing[@]}"
        return 1
    fi
}

tell_root_command() {
    echo "As root (for instance after 'su -'), run:" >&2
    echo "    apt-get update && apt-get install -y --no-install-recommends $*" >&2
    echo "then run this script again." >&2
}
