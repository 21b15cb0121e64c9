#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer: ./run.sh [picture]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" build
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target app)
exec "$root/build/release/app/Tavu" "$@"
