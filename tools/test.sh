#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# whole test suite. Usage: tools/test.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh --tests
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Check -DQV_SANITIZE=ON -DQV_WERROR=ON
cmake --build build-test -j "$(nproc)"
# The leak check's scan of dynamic thread-local storage reads ranges that GCC 12's
# runtime records wrongly for modules loaded at run time (the shell loads the module
# and the stand-ins so), and faults in them ("Tracer caught signal 11") depending on
# the size of the environment; those blocks are reachable from the threads' own
# storage, which is still scanned.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-test && ctest --output-on-failure -j "$(nproc)" "$@"
