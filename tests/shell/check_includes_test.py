#!/usr/bin/env python3
"""scripts/check-includes over small checkouts: what it lets through and what it refuses."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes"
CMAKELISTS = """set(TALVS_PLATFORM core store forms)
set(TALVS_AREAS
    employees  # comments do not count
    matching)
"""
# Each case: the files of src/ that it writes, and the faults expected, as (file, included header).
CASES = [
    ("what points down the list passes",
     {"data/a.h": '#include "platform/store/b.h"\n#include <vector>\n#include "generated.inc"\n',
      "matching/forms/c.cpp": '#include "employees/widgets/pickers.h"\n#include "employees/rules.h"\n'
                              '#include "matching/forms/d.h"\n#include "shell/screens/employees.h"\n',
      "employees/widgets/pickers.cpp": '#include "employees/rules.h"\n'}, []),
    ("up the list, even from a header",
     {"platform/core/a.h": '#include "platform/store/b.h"\n',
      "data/c.h": '  #  include <shell/screen.h>\n',
      "employees/d.h": '#include "matching/search.h"\n'},
     [("platform/core/a.h", "platform/store/b.h"), ("data/c.h", "shell/screen.h"),
      ("employees/d.h", "matching/search.h")]),
    ("within an area, rules, then widgets, then forms",
     {"employees/e.cpp": '#include "employees/widgets/pickers.h"\n',
      "employees/widgets/f.cpp": '#include "employees/forms/list.h"\n'},
     [("employees/e.cpp", "employees/widgets/pickers.h"), ("employees/widgets/f.cpp", "employees/forms/list.h")]),
    ("another area's forms, from a later area and from the sample",
     {"matching/forms/g.cpp": '#include "employees/forms/pickers.h"\n',
      "sample/h.cpp": '#include "matching/forms/screens.h"\n'},
     [("matching/forms/g.cpp", "employees/forms/pickers.h"), ("sample/h.cpp", "matching/forms/screens.h")]),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        base = pathlib.Path(root)
        (base / "CMakeLists.txt").write_text(CMAKELISTS)
        for name, text in files.items():
            path = base / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        return done.returncode, done.stderr


def main():
    failed = 0
    for title, files, expected in CASES:
        code, report = run(files)
        found = sorted((line.split(":")[0].removeprefix("src/"), line.split(": ")[1].split(" ")[0])
                       for line in report.splitlines() if line.startswith("src/"))
        if code != (1 if expected else 0) or found != sorted(expected):
            failed += 1
            print(f"FAILED: {title}: exit {code}, found {found}, expected {sorted(expected)}\n{report}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
