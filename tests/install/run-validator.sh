#!/bin/sh
# Runs one validator of the desktop files (its command line as the arguments). When the validator
# is not installed the test is reported as skipped (exit 77, the tests' SKIP_RETURN_CODE).
if ! command -v "$1" >/dev/null 2>&1; then
  echo "SKIPPED: $1 is not installed; scripts/install-deps installs it"
  exit 77
fi
exec "$@"
