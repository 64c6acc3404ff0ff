#!/bin/sh
# Runs a test program with ORVANTO_FULL_DISK_DIR naming a folder on a 64 KiB tmpfs of its own,
# mounted in a private user and mount namespace that nothing outside the program sees. Where the
# host allows no such namespace, the test is reported as skipped (status 77).
set -eu
if [ "${1:-}" = "--inside" ]; then
  shift
  mount -t tmpfs -o size=64k orvanto-full-disk "$ORVANTO_FULL_DISK_DIR"
  status=0
  "$@" || status=$?
  umount "$ORVANTO_FULL_DISK_DIR"
  exit "$status"
fi
if ! command -v unshare >/dev/null || ! unshare -Urm true 2>/dev/null; then
  echo "no private mount namespace on this host: skipped"
  exit 77
fi
ORVANTO_FULL_DISK_DIR=$(mktemp -d)
export ORVANTO_FULL_DISK_DIR
trap 'rmdir "$ORVANTO_FULL_DISK_DIR"' EXIT
status=0
unshare -Urm "$0" --inside "$@" || status=$?
exit "$status"
