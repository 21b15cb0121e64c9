#!/usr/bin/env bash
# Installs the missing packages of the given groups of packages.txt, and keeps their services off: the tests
# start the servers that they need themselves, and a machine that builds Tavu should not answer on a mail
# port at every boot.
set -euo pipefail

as_root=()
((EUID == 0)) || as_root=(sudo)

packages=()
for group in "$@"; do
    read -ra line <<<"$(sed -n "s/^$group //p" "$(dirname "$0")/packages.txt" | tr '\n' ' ')"
    packages+=("${line[@]}")
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    # Nothing starts while the packages are installed, unless the machine has a policy of its own.
    policy=/usr/sbin/policy-rc.d
    if [[ ! -e $policy ]]; then
        "${as_root[@]}" sh -c "printf '#!/bin/sh\nexit 101\n' >$policy && chmod 755 $policy"
        trap '"${as_root[@]}" rm -f "$policy"' EXIT
    fi
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    "${as_root[@]}" "${apt[@]}" update
    "${as_root[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
fi

# The services of these packages, and of the packages that were installed only for them. One that belongs
# to every standard Debian system (procps's boot script, say) is the system's own and stays as it is.
with_services=()
automatic=" $(apt-mark showauto | tr '\n' ' ') "
for package in "${packages[@]}"; do
    with_services+=("$package")
    for dependency in $(dpkg-query -W -f '${Depends}, ${Pre-Depends}' "$package" | tr ',|' '\n' |
        sed 's/^ *//; s/[ :(].*//'); do
        [[ $automatic == *" $dependency "* ]] && with_services+=("$dependency")
    done
done
units=()
scripts=()
for package in $(printf '%s\n' "${with_services[@]}" | sort -u); do
    [[ $(dpkg-query -W -f '${db:Status-Status} ${Priority}' "$package" 2>/dev/null) == "installed "@(optional|extra) ]] ||
        continue
    for file in $(dpkg-query -L "$package"); do
        if [[ $file =~ ^(/usr)?/lib/systemd/system/[^/@]+\.(service|socket|timer|path)$ && ! -L $file ]]; then
            units+=("${file##*/}")
        elif [[ $file == /etc/init.d/* ]]; then
            scripts+=("${file##*/}")
        fi
    done
done

on=()
for unit in "${units[@]}"; do
    if [[ $(systemctl is-enabled "$unit" 2>/dev/null) == enabled* ]] || systemctl -q is-active "$unit" 2>/dev/null; then
        on+=("$unit")
    fi
done
if ((${#on[@]})); then
    echo "Turning off services that came with the packages: ${on[*]}"
    "${as_root[@]}" systemctl disable --quiet "${on[@]}"
    [[ ! -d /run/systemd/system ]] || "${as_root[@]}" systemctl stop "${on[@]}"
fi
# Without systemd, a boot script starts the service.
for script in "${scripts[@]}"; do
    enabled=$(compgen -G "/etc/rc[2-5].d/S??$script" || true)
    running=
    [[ -d /run/systemd/system ]] || ! "/etc/init.d/$script" status >/dev/null 2>&1 || running=yes
    [[ $enabled || $running ]] || continue
    echo "Turning off a service that came with the packages: $script"
    "${as_root[@]}" update-rc.d "$script" disable >/dev/null 2>&1
    [[ ! $running ]] || "${as_root[@]}" "/etc/init.d/$script" stop >/dev/null
done
