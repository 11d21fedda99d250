#!/usr/bin/env python3
"""Started without a display, scripts/run and the program each end in one line that says what to do; given one,
scripts/run builds at TALVS_JOBS compile jobs and starts the program. scripts/run runs in a small checkout of its own,
whose installer, cmake and programs only note that they ran."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
PROGRAM = sys.argv[1]
SAYS = "TALVS cannot open its windows: "
NOTE = '#!/bin/sh\necho "$(basename "$0") $*" >>"$NOTES"\n'


def environment(**settings):
    env = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = ""
    env.update(settings)
    return env


def stub(path, text=NOTE):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    path.chmod(0o755)


def run_script(base, arguments, **settings):
    """scripts/run in the checkout at base; its exit status, what it wrote, and what ran."""
    notes = base / "notes"
    notes.write_text("")
    stub(base / "scripts" / "install-packages")
    stub(base / "stubs" / "cmake")
    stub(base / "build" / "release" / "bin" / "talvs-init", 'echo "Log in as ADMIN"\n')
    stub(base / "build" / "release" / "bin" / "talvs")
    (base / "build" / "release" / "build.ninja").write_text("")
    env = environment(NOTES=str(notes), TALVS_HOME=str(base / "home"),
                      PATH=f"{base / 'stubs'}{os.pathsep}{os.environ['PATH']}", **settings)
    done = subprocess.run([str(base / "scripts" / "run"), *arguments], env=env, capture_output=True, text=True,
                          timeout=60)
    return done.returncode, done.stdout, done.stderr, notes.read_text().splitlines()


def main():
    failures = []

    def expect(title, holds, seen):
        if not holds:
            failures.append(f"FAILED: {title}: {seen}")

    with tempfile.TemporaryDirectory() as root:
        base = pathlib.Path(root)
        (base / "scripts").mkdir()
        shutil.copy(ROOT / "scripts" / "run", base / "scripts" / "run")

        code, out, err, ran = run_script(base, [])
        expect("scripts/run without a display says so in one line, before anything is installed or built",
               code == 1 and out == "" and len(err.splitlines()) == 1 and err.startswith(SAYS + "no display is set")
               and "DISPLAY" in err.split(".", 1)[1] and ran == [], (code, out, err, ran))

        build = base / "build" / "release"
        code, out, err, ran = run_script(base, ["--one", "two"], DISPLAY=":0", TALVS_JOBS="3")
        expect("scripts/run with a display builds at TALVS_JOBS jobs and starts the program with its arguments",
               code == 0 and ran == ["install-packages --no-tests",
                                     f"cmake --build {build} --parallel 3 --target talvs talvs-init",
                                     "talvs --one two"] and "Log in as ADMIN" in out, (code, out, err, ran))

    for title, settings, names in [("no display named", {}, "no display is set"),
                                   ("a display that is not there", {"DISPLAY": ":4093"}, "the display :4093")]:
        with tempfile.TemporaryDirectory() as home:
            done = subprocess.run([PROGRAM], env=environment(TALVS_HOME=home, **settings), capture_output=True,
                                  text=True, timeout=60)
        last = done.stderr.splitlines()[-1] if done.stderr else ""
        expect(f"the program with {title} ends in one line that says so",
               done.returncode == 1 and last.startswith(SAYS + names) and "DISPLAY" in last
               and (settings or done.stderr == last + "\n"), (done.returncode, done.stderr))

    print("\n".join(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
