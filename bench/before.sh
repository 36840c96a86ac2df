# SPDX-License-Identifier: MIT
# Sourced by the bench scripts: builds this tree in build/ and, given a commit,
# that commit's tree in build-before/ (kept while the commit stays the same).
#   build_tree SOURCE_DIR BUILD_DIR
#   build_before HERE COMMIT   prints the path of the commit's program

build_tree() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_BENCH=OFF >/dev/null
  cmake --build "$2" -j "$(nproc)" --target tricktable >/dev/null
}

build_before() {
  local here=$1 commit=$2
  local src="$here/build-before/src"
  if [ ! -f "$here/build-before/commit" ] || [ "$(cat "$here/build-before/commit")" != "$commit" ]; then
    rm -rf "$src" && mkdir -p "$src"
    git -C "$here" archive "$commit" | tar -x -C "$src"
    echo "$commit" >"$here/build-before/commit"
  fi
  build_tree "$src" "$here/build-before/build"
  echo "$here/build-before/build/tricktable"
}
