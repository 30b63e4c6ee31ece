#!/usr/bin/env bash
# `make run` starts the program the build made: with no display, the command its hint gives names
# that program, as built in the build folder given (the release folder has the same layout).
# Usage: make_start_test.sh <source folder> <build folder>
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath --relative-to="$source_dir" "$2")

hint=$(cd "$source_dir" && env -u DISPLAY -u WAYLAND_DISPLAY \
  make --no-print-directory -s start RELEASE_DIR="$build_dir")
program=$(sed -n 's/^ *xvfb-run -a //p' <<<"$hint")
if [ -z "$program" ]; then
  echo "the hint gives no command: $hint"
  exit 1
fi
if [ ! -f "$source_dir/$program" ] || [ ! -x "$source_dir/$program" ]; then
  echo "the hint starts $program, which the build did not make"
  exit 1
fi
echo "make run starts $program"
