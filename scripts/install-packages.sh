#!/usr/bin/env bash
# Installs the missing packages of the given groups of packages.txt.
set -euo pipefail

missing=()
for group in "$@"; do
    for package in $(sed -n "s/^$group //p" "$(dirname "$0")/packages.txt"); do
        status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null || true)
        [[ $status == installed ]] || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
((EUID == 0)) || apt=(sudo "${apt[@]}")
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
