#!/usr/bin/env bash
# The whole test run on a fresh Debian 12 machine: install what is missing, build both presets, run every
# test natively (also under the sanitizers) and under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake --preset native
cmake --build --preset native
ctest --preset native

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer: registry exports, identify blocks and
# registry values are untrusted input.
cmake --preset native-sanitize
cmake --build --preset native-sanitize
ctest --preset native-sanitize

cmake --preset windows
cmake --build --preset windows
ctest --preset windows

# The installer end to end: the release programs packed (the project's version and a higher one), installed,
# upgraded, refused as a downgrade and removed under Wine. Outside CTest: it builds the release preset and needs
# the native quill-server.
tests/e2e/package/msi_lifecycle.sh
