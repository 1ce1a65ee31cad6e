#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh [--sanitize] [ctest options, such as -L engine or -R Input]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_packages
build "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
