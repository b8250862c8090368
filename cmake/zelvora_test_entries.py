#!/usr/bin/env python3
"""Writes the ctest entries of one GoogleTest executable.

  zelvora_test_entries.py --exe EXE --out FILE --heavy LIST --timeout S
                          [--group N] [--workdir DIR] [-- EXECUTOR ARG...]

Lists the executable's tests (--gtest_list_tests) and gives ctest an entry
per group of up to N neighbouring tests of one suite, run in one process:
most tests take a fraction of a second, less than starting the process
that runs them, so a process per test spends most of a run starting
programs. The tests named in LIST (a line per test: the seconds it took
in the sanitized tree on an idle machine, then its name as GoogleTest
gives it, or the name alone; "#" starts a comment) were measured slow: neighbours of one suite among
them share an entry while their seconds add up to at most HEAVY_BUDGET,
and one without seconds, or over the budget alone, keeps an entry of its
own, so that ctest spreads them over the processors and no entry nears its
time limit. An entry of one test is named as the test; an entry of several
is named "Suite.{First,Second,...}", so that `ctest -R Second` still finds
it."""
import argparse
import os
import subprocess
import sys

# Seconds of sanitized tests on an idle machine that one entry may hold:
# beside eight busy processes the same entry takes up to five times as
# long, which keeps it within a tenth of its limit there.
HEAVY_BUDGET = 4.0


def listed_tests(command, workdir, timeout):
    out = subprocess.run(command + ["--gtest_list_tests"], cwd=workdir, capture_output=True, text=True,
                         timeout=timeout)
    if out.returncode != 0:
        sys.exit(f"listing the tests of {command[-1]} failed ({out.returncode}):\n{out.stdout}{out.stderr}")
    suites = []
    for line in out.stdout.splitlines():
        if not line.strip() or line.startswith("Running main()") or line.startswith("Note:"):
            continue
        if not line.startswith(" "):
            suites.append((line.split("#")[0].strip(), []))
        elif suites:
            suites[-1][1].append(line.split("#")[0].strip())
    return suites


def heavy_tests(path):
    """{test name: seconds, or None where the list gives none}"""
    costs = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split("#")[0].split()
            if len(fields) == 1:
                costs[fields[0]] = None
            elif fields:
                costs[fields[1]] = float(fields[0])
    return costs


def entries(suites, heavy, group):
    """(name, [full test names], disabled) in the listing's order; a disabled
    test is an entry of its own that ctest lists and does not run."""
    result = []
    for suite, tests in suites:
        pending = []
        weighed = []
        weight = 0.0
        for test in tests:
            full = suite + test
            if "DISABLED_" in full:
                result.append((full, [full], True))
                continue
            if full in heavy:
                cost = heavy[full]
                if weighed and (cost is None or weight + cost > HEAVY_BUDGET or len(weighed) == group):
                    result.append(_entry(suite, weighed))
                    weighed, weight = [], 0.0
                if cost is None or cost > HEAVY_BUDGET:
                    result.append((full, [full], False))
                else:
                    weighed.append(test)
                    weight += cost
                continue
            pending.append(test)
            if len(pending) == group:
                result.append(_entry(suite, pending))
                pending = []
        if weighed:
            result.append(_entry(suite, weighed))
        if pending:
            result.append(_entry(suite, pending))
    return result


def _entry(suite, tests):
    fulls = [suite + t for t in tests]
    if len(tests) == 1:
        return fulls[0], fulls, False
    return suite + "{" + ",".join(tests) + "}", fulls, False


def bracket(text):
    level = 1
    while "]" + "=" * level + "]" in text:
        level += 1
    return "[" + "=" * level + "[" + text + "]" + "=" * level + "]"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--exe", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--heavy", required=True)
    p.add_argument("--timeout", required=True)
    p.add_argument("--group", type=int, default=6)
    p.add_argument("--workdir", default=".")
    argv = sys.argv[1:]
    executor = []
    if "--" in argv:
        executor = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    a = p.parse_args(argv)

    command = executor + [a.exe]
    suites = listed_tests(command, a.workdir, 120)
    lines = []
    for name, tests, disabled in entries(suites, heavy_tests(a.heavy), max(1, a.group)):
        args = " ".join(bracket(x) for x in command + ["--gtest_filter=" + ":".join(tests),
                                                         "--gtest_also_run_disabled_tests"])
        lines.append(f"add_test({bracket(name)} {args})")
        props = f"WORKING_DIRECTORY {bracket(a.workdir)} TIMEOUT {a.timeout}"
        if disabled:
            props += " DISABLED TRUE"
        if len(tests) == 1:
            # a skipped test is shown as skipped; in a group the others' results count
            props += " SKIP_REGULAR_EXPRESSION " + bracket(r"\[  SKIPPED \]")
        lines.append(f"set_tests_properties({bracket(name)} PROPERTIES {props})")
    with open(a.out + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(a.out + ".tmp", a.out)


if __name__ == "__main__":
    main()
