#!/usr/bin/env python3
"""The desktop entry's "Open Picture Folder" action, run as a desktop runs
it: its Exec line read as desktops read it (the string's escapes, then
the quoting of arguments), with a stand-in file
manager on the PATH. Each row: the folder is made if missing, nothing in it
changes, and the file manager is handed the folder.

Usage: desktop_action.py DESKTOP-FILE
"""
import os
import subprocess
import sys
import tempfile


def action_exec(path, action):
    section = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("["):
            section = line
        elif section == f"[Desktop Action {action}]" and line.startswith("Exec="):
            return line[len("Exec="):]
    sys.exit(f"no Exec line for the action {action}")


def unescape_string(value):
    out, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1]))
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def split_arguments(command):
    arguments, current, quoted, i, started = [], [], False, 0, False
    while i < len(command):
        c = command[i]
        if quoted and c == "\\" and i + 1 < len(command) and command[i + 1] in '"`$\\':
            current.append(command[i + 1])
            i += 2
            continue
        if c == '"':
            quoted, started = not quoted, True
        elif c == " " and not quoted:
            if current or started:
                arguments.append("".join(current))
            current, started = [], False
        else:
            current.append(c)
            started = True
        i += 1
    if quoted:
        sys.exit("an unterminated quote in the Exec line")
    if current or started:
        arguments.append("".join(current))
    return arguments


def main():
    arguments = split_arguments(unescape_string(action_exec(sys.argv[1], "open-picture-folder")))
    failures = 0
    # ROW, XDG_DATA_HOME (None: unset), whether the folder is there already
    for row, data_home, present in (
        ("XDG_DATA_HOME set, no folder yet", "DATA", False),
        ("XDG_DATA_HOME empty, no folder yet", "", False),
        ("XDG_DATA_HOME unset, no folder yet", None, False),
        ("the folder there already, with a picture", "DATA", True),
    ):
        with tempfile.TemporaryDirectory() as work:
            home = os.path.join(work, "home")
            data = os.path.join(work, "data")
            expected = os.path.join(data if data_home else os.path.join(home, ".local/share"), "pausa")
            tools = os.path.join(work, "bin")
            os.makedirs(tools)
            handed = os.path.join(work, "handed")
            with open(os.path.join(tools, "xdg-open"), "w") as stand_in:
                stand_in.write(f'#!/bin/sh\nprintf "%s\\n" "$@" > "{handed}"\n')
            os.chmod(os.path.join(tools, "xdg-open"), 0o755)
            if present:
                os.makedirs(expected)
                with open(os.path.join(expected, "mine.jpg"), "wb") as picture:
                    picture.write(b"\xff\xd8\xff")
            env = {"HOME": home, "PATH": tools + ":/usr/bin:/bin"}
            if data_home is not None:
                env["XDG_DATA_HOME"] = data if data_home else ""
            result = subprocess.run(arguments, env=env, timeout=30)
            said = open(handed).read().strip() if os.path.exists(handed) else None
            problems = []
            if result.returncode != 0:
                problems.append(f"exit code {result.returncode}")
            if not os.path.isdir(expected):
                problems.append(f"no folder {expected}")
            if said != expected:
                problems.append(f"the file manager was handed {said!r}, not {expected!r}")
            if present and sorted(os.listdir(expected)) != ["mine.jpg"]:
                problems.append("the folder's contents changed")
            print(("PASS" if not problems else "FAIL") + f" | {row} | " + ("; ".join(problems) or f"made and opened {expected.replace(work, '')}"))
            failures += bool(problems)
    print(f"{4 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
