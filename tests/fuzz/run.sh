#!/usr/bin/env bash
# tests/fuzz/run.sh [SECONDS]: fuzzes the text readers on one core. Inputs and findings stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
install_packages packages.txt tests/fuzz/packages.txt

build release engine_lib

out=build/fuzz
mkdir -p $out/corpus
make --silent --keep-going --jobs=2 --file=tests/fuzz/Makefile OUT=$out
split --lines=1 --filter='head -c -1 >$FILE' tests/fuzz/seeds.txt $out/corpus/seed-
$out/readers $out/corpus -max_total_time="${1:-600}" -max_len=1024 -timeout=10 -artifact_prefix=$out/ \
    -print_funcs=0 -print_final_stats=1
