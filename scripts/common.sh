# What the scripts share. Sourced, not run.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Takes a leading --32 off the arguments: `choose_bits "$@" && shift`. Sets KAVEL_BITS and WINEPREFIX.
choose_bits() {
    local given=1
    if [ "${1:-}" = --32 ]; then
        KAVEL_BITS=32
        given=0
    fi
    export KAVEL_BITS=${KAVEL_BITS:-64}
    export WINEPREFIX=${KAVEL_PREFIX:-$root/build/prefix$KAVEL_BITS}
    tree=$root/build/win$KAVEL_BITS/Kavel32
    return $given
}

# Ends the Wine processes of this prefix, and waits until its registry is on disk.
stop_wine() {
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    /usr/lib/wine/wineserver64 -w 2>/dev/null || true
}

# Runs the calling script again with these arguments where 32-bit Linux programs can start. On a
# kernel that refuses them, that is a private namespace which hands them to an emulator.
reach_32_bits() {
    if [ "$KAVEL_BITS" = 64 ] || /usr/lib/wine/wine --version >/dev/null 2>&1; then
        return
    fi
    [ -z "${KAVEL_EMULATED:-}" ] || fail "32-bit Wine does not start here, even under emulation"
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    export KAVEL_EMULATED=":i386:M::$magic:$mask:/usr/bin/qemu-i386:" QEMU_RESERVED_VA=0x7fff0000
    exec unshare -Urm bash -c '
        mount -t binfmt_misc none /proc/sys/fs/binfmt_misc &&
            echo "$KAVEL_EMULATED" >/proc/sys/fs/binfmt_misc/register && exec "$@"' - "$0" "$@"
}

# Installs the build into the prefix.
install_kavel() {
    "$root/scripts/wine" "$tree/Setup.exe" /quiet || fail "Setup.exe failed"
}

# Makes Kavel the layout that every program starts with.
use_kavel_keyboard() {
    "$root/scripts/wine" reg add 'HKLM\System\CurrentControlSet\Control\Keyboard Layouts\E0010404' \
        /v 'Ime File' /d Kavel6.Ime /f >/dev/null
}
