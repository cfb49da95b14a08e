# What the launcher, CI and the benchmark share. The caller sets $root to the project's folder.

# Each need is a command or a header, then the Debian package that brings it.
build_needs=(c++:g++ cmake:cmake make:make)
test_needs=(gtest/gtest.h:libgtest-dev gmock/gmock.h:libgmock-dev tmux:tmux qpdf:qpdf
  pdftoppm:poppler-utils dbfdump:shapelib)

say() { echo "vm2: $1" >&2; }

fail() {
  say "$1"
  exit "${2:-1}"
}

have() {
  if [[ $1 == *.h ]]; then
    [[ -e /usr/include/$1 || -e /usr/local/include/$1 ]]
  else
    type -P "$1" >/dev/null
  fi
}

# Installs the missing packages on Debian; elsewhere, names them and fails.
need() {
  local entry missing=() as_root=()
  for entry in "$@"; do have "${entry%%:*}" || missing+=("${entry#*:}"); done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  if ! have apt-get || { ((EUID != 0)) && ! have sudo; }; then
    fail "Please install these packages first: ${missing[*]}"
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq || say "The package lists could not be updated."
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" ||
    fail "Please install these packages first: ${missing[*]}"
}

# Shows a command's output only when it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || fail "$output"
}

# configure BUILD_FOLDER [OPTIONS]. A cache from before the project was moved is dropped.
configure() {
  grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$1/CMakeCache.txt" || rm -f "$1/CMakeCache.txt"
  quietly cmake -S "$root" -B "$@" -DVM2_WERROR="${VM2_WERROR:-OFF}"
}

# Builds the programs and installs them in the folder named.
build_programs() {
  local options=()
  need "${build_needs[@]}"
  if [[ ! -x $root/build/prnsetup ]]; then
    say "Building the programs; this takes a minute the first time."
    options=(-DBUILD_TESTING=OFF)
  fi
  configure "$root/build" "${options[@]}"
  quietly cmake --build "$root/build" --target programs --parallel "$(nproc)"
  quietly cmake --install "$root/build" --prefix "$1"
}
