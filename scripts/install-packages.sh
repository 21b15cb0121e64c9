#!/usr/bin/env bash
# Installs the missing packages of the given groups of packages.txt. A service that comes with what this run
# installs is kept off: the tests start the servers that they need themselves, and a machine that builds Tavu
# should not answer on a mail port at every boot. What was installed before is the admin's and stays as it is.
set -euo pipefail

packages=()
for group in "$@"; do
    read -ra line <<<"$(sed -n "s/^$group //p" "$(dirname "$0")/packages.txt" | tr '\n' ' ')"
    packages+=("${line[@]}")
done

# Every installed package, as "name[:arch] priority", from one question to dpkg: asking per package costs
# seconds when everything is there.
installed() {
    dpkg-query -W -f '${db:Status-Status} ${binary:Package} ${Priority}\n' | sed -n 's/^installed //p'
}
before=$(installed)
declare -A present
while read -r package _; do present[${package%%:*}]=1; done <<<"$before"
missing=()
for package in "${packages[@]}"; do
    [[ ${present[$package]-} ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
    # Said before sudo asks, so that a user without its rights knows what to hand on.
    echo "These Debian packages are missing: ${missing[*]}"
    echo "They are installed with sudo now. Without sudo rights, ask an admin to run:"
    echo "    sudo apt-get install --no-install-recommends ${missing[*]}"
    command -v sudo >/dev/null || { echo "sudo is not installed here."; exit 1; }
fi
echo "Installing: ${missing[*]}"
# Nothing starts while the packages are installed, unless the machine has a policy of its own.
policy=/usr/sbin/policy-rc.d
if [[ ! -e $policy ]]; then
    "${as_root[@]}" sh -c "printf '#!/bin/sh\nexit 101\n' >$policy && chmod 755 $policy"
    trap '"${as_root[@]}" rm -f "$policy"' EXIT
fi
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
failed=0
{ "${as_root[@]}" "${apt[@]}" update && "${as_root[@]}" "${apt[@]}" install -y --no-install-recommends \
    "${missing[@]}" >/dev/null; } || failed=$?

# What this run installed: the missing packages and what apt pulled in with them, also when it stopped half
# way. One that belongs to every standard Debian system (procps's boot script, say) keeps its services.
mapfile -t new < <(awk 'NR == FNR { seen[$1]; next } !($1 in seen) && $2 ~ /^(optional|extra)$/ { print $1 }' \
    <(printf '%s\n' "$before") <(installed))
units=()
scripts=()
if ((${#new[@]})); then
    for file in $(dpkg-query -L "${new[@]}"); do
        if [[ $file =~ ^(/usr)?/lib/systemd/system/[^/@]+\.(service|socket|timer|path)$ && ! -L $file ]]; then
            units+=("${file##*/}")
        elif [[ $file == /etc/init.d/* ]]; then
            scripts+=("${file##*/}")
        fi
    done
fi

# The package enabled them; the policy kept them from starting, unless the machine's own let them.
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
((failed == 0 || EUID == 0)) || echo "The packages were not installed: an admin can run the command above."
exit "$failed"
