#!/usr/bin/env python3
"""scripts/check-meanings over small checkouts: what it lets through and what it refuses."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-meanings"

STORED = """struct Payee : Record {
    RECORD(Payee);
    COLUMN(number, Text<10>); // the payee
%s
};
extern const Table<Payee> payee;
"""
# Each case: the columns of a stored table, and the faults expected, as the first word of each line that the check
# writes.
CASES = [
    ("a comment at the end, a series and a heading pass",
     """    COLUMN(t_city_1, Text<30>); // cities of the two offices
    COLUMN(t_city_2, Text<30>);

    // The address printed on the check
    COLUMN(addr1, Text<40>);
    COLUMN(zip, Text<10>);""", []),
    ("a column without a comment, and one after a blank line under a heading",
     """    COLUMN(amount, Money);
    // The address printed on the check
    COLUMN(addr1, Text<40>);

    COLUMN(zip, Text<10>);""", ["src/data/payee.h:4:", "src/data/payee.h:8:"]),
    ("a series does not carry past a column of another name",
     """    COLUMN(t_city_1, Text<30>); // cities of the two offices
    COLUMN(t_zip_1, Text<10>);""", ["src/data/payee.h:5:"]),
]
# A record that no table names is not checked.
UNSTORED = "struct Row : Record {\n    RECORD(Row);\n    COLUMN(amount, Money);\n};\n"


def run(columns):
    with tempfile.TemporaryDirectory() as root:
        base = pathlib.Path(root)
        (base / "src" / "data").mkdir(parents=True)
        (base / "src" / "data" / "payee.h").write_text(STORED % columns)
        (base / "src" / "data" / "row.cpp").write_text(UNSTORED)
        done = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        return done.returncode, done.stderr


def main():
    failed = 0
    for title, columns, expected in CASES:
        code, report = run(columns)
        found = sorted(line.split(" ")[0] for line in report.splitlines() if not line.startswith("check-meanings:"))
        if code != (1 if expected else 0) or found != sorted(expected):
            failed += 1
            print(f"FAILED: {title}: exit {code}, found {found}, expected {sorted(expected)}\n{report}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
