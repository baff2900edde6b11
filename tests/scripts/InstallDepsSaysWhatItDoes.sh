#!/usr/bin/env bash
# What scripts/install-deps.sh says and runs when packages are missing, for
# root, for a user with sudo and for one without. It runs with stand-ins for
# dpkg-query, id, sudo and apt-get alone on its PATH, so that neither what
# this machine has installed nor who runs the test changes what it sees, and
# nothing is installed.
set -euo pipefail
script=$1
real_bash=$(command -v bash)
real_grep=$(command -v grep)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

# A PATH of stand-ins: sudo only where the case has it.
# $1: the user's number, $2: "sudo" or "", $3: the packages not installed.
stand_ins() {
  local bin=$work/bin
  rm -rf "$bin" "$work/ran"
  mkdir "$bin"
  : >"$work/ran"
  ln -s "$real_bash" "$bin/bash"
  ln -s "$real_grep" "$bin/grep"
  printf '#!%s\necho %s\n' "$real_bash" "$1" >"$bin/id"
  # The package is the last argument; a missing one is unknown, as to dpkg.
  printf '#!%s\ncase " %s " in *" ${@: -1} "*) exit 1 ;; esac\nprintf "install ok installed"\n' \
    "$real_bash" "$3" >"$bin/dpkg-query"
  printf '#!%s\necho "apt-get $*" >>"%s"\n' "$real_bash" "$work/ran" >"$bin/apt-get"
  if [ "$2" = sudo ]; then
    printf '#!%s\necho "sudo $*" >>"%s"\nexec "$@"\n' "$real_bash" "$work/ran" >"$bin/sudo"
  fi
  chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get"
  [ "$2" != sudo ] || chmod +x "$bin/sudo"
}

failed=0
passed=0
# $1: the case, $2: user, $3: sudo or "", $4: missing, $5: status,
# $6: what it prints, $7: what it tells on stderr, $8: what it runs.
check() {
  stand_ins "$2" "$3" "$4"
  local status=0
  PATH=$work/bin "$real_bash" "$script" >"$work/out" 2>"$work/err" || status=$?
  local problems=()
  [ "$status" -eq "$5" ] || problems+=("status $status, not $5")
  [ "$(cat "$work/out")" = "$6" ] || problems+=("printed: $(cat "$work/out")")
  [ "$(cat "$work/err")" = "$7" ] || problems+=("told: $(cat "$work/err")")
  [ "$(cat "$work/ran")" = "$8" ] || problems+=("ran: $(cat "$work/ran")")
  if [ ${#problems[@]} -eq 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf '%s:\n' "$1"
    printf '  %s\n' "${problems[@]}"
  fi
}

install="apt-get install -y -q --no-install-recommends fusefat dosfstools"
check "a user without sudo" 1000 "" "fusefat dosfstools" 1 "" \
  "Missing packages: fusefat dosfstools
Install them as root, then start again:
  apt-get update && apt-get install fusefat dosfstools" ""
check "a user with sudo" 1000 sudo "fusefat dosfstools" 0 "Installing: fusefat dosfstools" "" \
  "sudo apt-get update -q
apt-get update -q
sudo $install
$install"
check "root" 0 "" "fusefat dosfstools" 0 "Installing: fusefat dosfstools" "" \
  "apt-get update -q
$install"
check "nothing missing" 1000 "" "" 0 "" "" ""

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
