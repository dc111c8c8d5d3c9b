#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# debian/rules runs the suites in a package build and none with nocheck: asked what it would do
# (make -n), it configures with the tests and runs the suites that need no display, on as many
# jobs as DEB_BUILD_OPTIONS' parallel= gives (one without it); with nocheck among the options,
# it configures without the tests and runs no suite.
# Usage: rules_test.sh SOURCE
set -euo pipefail
# shellcheck source=tests/support/desktop.sh
source "$(dirname "$0")/../support/desktop.sh"
cd "$1"

# would OPTIONS TARGET: what debian/rules would run for TARGET with DEB_BUILD_OPTIONS=OPTIONS.
would() { DEB_BUILD_OPTIONS=$1 make -s -n -f debian/rules "$2" 2>&1; }

for options in "" "parallel=3" "nocheck" "parallel=3 nocheck" "nocheck parallel=3"; do
  configure=$(would "$options" override_dh_auto_configure)
  test=$(would "$options" override_dh_auto_test)
  if [[ " $options " == *" nocheck "* ]]; then
    [[ $configure == *"-DDEVINOR_BUILD_TESTS=OFF"* ]] || problem "'$options': the tests are configured: $configure"
    [[ $test != *ctest* ]] || problem "'$options': a suite runs: $test"
  else
    [[ $configure == *"-DDEVINOR_BUILD_TESTS=ON"* ]] || problem "'$options': the tests are not configured: $configure"
    jobs=1
    [[ $options != *parallel=3* ]] || jobs=3
    [[ $test == *"ctest --test-dir obj-"*"-L 'unit|widget|soak'"*"-j$jobs"* ]] ||
      problem "'$options': the suites do not run on $jobs job(s): $test"
  fi
done
((failed == 0)) || fail "see above"
echo "rules_test: the suites run in a package build, and none with nocheck"
