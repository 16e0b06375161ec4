#!/usr/bin/env bash
# Installs the suite under a read-only prefix and uses it there as an ordinary user:
#     use_installation.sh BUILD_TREE | PACKAGE.deb
set -euo pipefail
from=$(realpath "$1")
tests=$(cd "$(dirname "$0")/.." && pwd)

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
prefix=$scratch/usr home=$scratch/home
fail() {
    echo "$*" >&2
    exit 1
}

if [[ $from == *.deb ]]; then
    dpkg-deb --extract "$from" "$scratch"
    build_tree=$(dirname "$from")
else
    cmake --install "$from" --prefix "$prefix" >/dev/null
    build_tree=$from
fi
cp "$tests/filler/shell/fill_on_desktop.sh" "$scratch"
chmod -R a+rX,a-w "$scratch"/*
chmod 755 "$scratch"

# Nothing leads back to where it was built.
loaded=$(ldd "$prefix"/bin/* "$prefix"/lib/vireo/*)
[[ $loaded != *"not found"* && $loaded != *"$build_tree/"* ]] || fail "Libraries come from elsewhere: $loaded"
if grep -rlF "$build_tree" "$prefix/share"; then fail "These files name the build tree."; fi
[ -s "$prefix/share/vireo/marfill.hlp" ] || fail "The user guide is missing."
# What the libraries load on first use lies beside them, where the programs look for it.
for module in vireocrypto vireoprinting; do
    [ -s "$prefix/lib/vireo/lib$module.so" ] || fail "The module $module is missing."
done
cc -fsyntax-only -I "$prefix/include/vireo" -x c - <<<'#include "script/vsi.h"'

mkdir -m 700 "$home" "$home/run"
as_user=(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8
         DBUS_SESSION_BUS_ADDRESS=disabled: CUPS_SERVER="$home/run/cups")
# A build with the thread checker checks the user's programs too. The user may not write to the folder of reports, so
# their reports come on the error output, and a program that found a race ends with a failure.
if [ -n "${TSAN_OPTIONS:-}" ]; then
    as_user+=(TSAN_OPTIONS="$(sed -E 's/(^| )log_path=[^ ]*//' <<<"$TSAN_OPTIONS")")
fi
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody: "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_user[@]}")
fi
cd "$home"

samples=$prefix/share/vireo
"${as_user[@]}" xvfb-run -a "$scratch/fill_on_desktop.sh" vireoformsfiller "$samples/Expense Report.VTM" \
    "$home/Trip.VFM" "$samples/Purchase Order.VTM"
grep -q "Ann Lee" Trip.VFM || fail "The saved form lacks what was typed."

# The desktop knows both kinds of file, and opens them with the filler. A package's triggers make these lists.
desktop-file-validate "$prefix/share/applications/vireo-forms.desktop"
[ -s "$prefix/share/icons/hicolor/scalable/apps/vireo-forms.svg" ] || fail "The icon is missing."
"${as_user[@]}" bash -ec "
    mkdir -p .local/share
    cp -r --no-preserve=mode '$prefix'/share/{mime,applications} .local/share
    update-mime-database .local/share/mime
    update-desktop-database .local/share/applications"
for known in "Trip.VFM:application/x-vireo-form" "$samples/Leave Request.VTM:application/x-vireo-template"; do
    file=${known%:*} type=${known##*:}
    [[ $("${as_user[@]}" gio info -a standard::content-type "$file") == *"$type" ]] || fail "$file is no $type."
    [[ $("${as_user[@]}" gio mime "$type") == *vireo-forms.desktop* ]] || fail "Nothing opens $type."
done
