#!/usr/bin/env python3
"""scripts/check-books over small checkouts: the writes into the books that it refuses, and what it lets through."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-books"
BOOKS = """void Books::write(const Database& db)
{
    insertAll(db, apsnpsht, bank_);  // insertAll(db, inComment, rows) names no book table
    insertAll(db, gjadj, journal_);
}
"""
# Each case: the files that it writes besides src/data/books.cpp, and the faults expected, as (file, line).
CASES = [
    ("reads, declarations and other tables pass",
     {"src/data/banking.cpp": 'const Table<Apsnpsht> apsnpsht{"apsnpsht", {Index{&Apsnpsht::number}}};\n',
      "src/data/ledger.h": "extern const Table<Gjadj> gjadj;\n",
      "src/banking/a.cpp": "auto rows = db.from(apsnpsht).where(&Apsnpsht::amount, 0).all();\n"
                           "db.from(apsnpsht)\n    .orderBy({rowId()})\n    .each([&](const Apsnpsht& row) { f(row); });\n"
                           "auto one = db.find(gjadj, &Gjadj::date, day);\n"
                           "Lock held = db.lockRow(apsnpsht, id);\n"
                           "db.insert(gl, row);  // db.insert(gjadj, row) in a comment\n"
                           "/* db.remove(apsnpsht, row); */\n"
                           "db.insertAll(inComment, rows);\n"
                           "std::string memo = \"db.insert(gjadj, row)\";\n"
                           "db.from(apcustmr).update({{&Apcustmr::name, name}});\n"}, []),
    ("a store call that names a book table, in any of its forms",
     {"src/payables/b.cpp": "db.insert(apsnpsht, row);\n"
                            "db_.insertAll(gjadj,\n              rows);\n"
                            "db.update<Apsnpsht>(apsnpsht, row, {&Apsnpsht::cleared});\n"
                            "db.removeRecords(gjadj, pointers, Database::Recheck::Yes);\n"
                            "db.overwrite(apsnpsht, row, {});\n"},
     [("src/payables/b.cpp", 1), ("src/payables/b.cpp", 2), ("src/payables/b.cpp", 4), ("src/payables/b.cpp", 5),
      ("src/payables/b.cpp", 6)]),
    ("a query that writes, a cursor, a table handed on or named as text",
     {"src/ledger/c.cpp": "db.from(gjadj)\n    .where(&Gjadj::date, day)\n    .remove();\n"
                          "db.from(apsnpsht).where(col(&Apsnpsht::r) != rowId()).update({{&Apsnpsht::r, rowId()}});\n"
                          "stamp(db, apsnpsht);\n"
                          "const TableInfo& table = gjadj;\n"
                          "open(\"apsnpsht\");\n",
      "src/ledger/forms/d.h": "    Cursor<Gjadj> stored_{*this, gjadj, {&Gjadj::date}};\n"},
     [("src/ledger/c.cpp", 1), ("src/ledger/c.cpp", 4), ("src/ledger/c.cpp", 5), ("src/ledger/c.cpp", 6),
      ("src/ledger/c.cpp", 7), ("src/ledger/forms/d.h", 1)]),
    ("the allow-list lets a file write a table, and no other",
     {"scripts/check-books.allow": "# FILE TABLE  # why\nsrc/banking/e.cpp apsnpsht  # marks rows cleared\n",
      "src/banking/e.cpp": "db.updateAll(apsnpsht, taken, {&Apsnpsht::cleared});\ndb.insert(gjadj, row);\n"},
     [("src/banking/e.cpp", 2)]),
    ("a line of the allow-list that allows nothing is a fault",
     {"scripts/check-books.allow": "src/banking/f.cpp apsnpsht  # once marked rows cleared\n",
      "src/banking/f.cpp": "auto rows = db.from(apsnpsht).all();\n"},
     [("scripts/check-books.allow", 1)]),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        base = pathlib.Path(root)
        for name, text in {"src/data/books.cpp": BOOKS, **files}.items():
            path = base / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        return done.returncode, done.stderr


def main():
    failed = 0
    for title, files, expected in CASES:
        code, report = run(files)
        found = sorted((line.split(":")[0], int(line.split(":")[1]))
                       for line in report.splitlines() if not line.startswith("check-books:"))
        if code != (1 if expected else 0) or found != sorted(expected):
            failed += 1
            print(f"FAILED: {title}: exit {code}, found {found}, expected {sorted(expected)}\n{report}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
