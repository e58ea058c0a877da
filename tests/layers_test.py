#!/usr/bin/env python3
"""Fails when an #include crosses a layer the wrong way.

usage: layers_test.py SOURCE_DIR
       layers_test.py --self-test   (the check itself, on small trees of its own)

Each folder is one layer and includes only from itself and the layers below it (as
CONTRIBUTING.md draws them); the toolkit-free layers include no Qt header, and the Win32
front end none either.
"""
import pathlib
import re
import sys
import tempfile

# layer -> the project folders its files may include from
ALLOWED = {
    "calc": {"calc"},
    "form": {"calc", "form"},
    "report": {"calc", "form", "report"},
    "about": {"calc", "form", "about"},
    "icons": {"icons"},
    "lib": {"calc", "form", "lib", "table54b"},
    "qt": {"calc", "form", "qt"},
    "window": {"calc", "form", "report", "about", "icons", "qt", "window", "table54b"},
    "win32": {"calc", "form", "report", "about", "win32", "table54b"},
    "cli": {"calc", "form", "cli", "qt", "win32", "table54b"},
    "app": {"calc", "form", "report", "about", "icons", "qt", "window", "table54b", "app"},
}
# what the command line may take from a front end's folder: the locale's conventions only
CLI_FROM_FRONT_ENDS = {"qt/locale_format.h", "win32/locale_format.h", "win32/utf16.h",
                       "win32/win.h"}
NO_QT = {"calc", "form", "report", "about", "lib", "win32", "cli"}
# top-level folders of code that are no layer: they may include any layer
NOT_LAYERS = {"tests", "bench"}

PROJECT = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z]*)[>/]", re.M)


def unknown_folders(root):
    """Top-level folders holding C++ that are neither a layer nor known to be none: a new
    folder must be given its layer before it passes."""
    faults = []
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        name = folder.name
        if name in ALLOWED or name in NOT_LAYERS or name.startswith((".", "build")):
            continue
        if any(p.suffix in (".cpp", ".h") for p in folder.rglob("*")):
            faults.append(f"{name}/: a folder of code that has no layer")
    return faults


def check(root):
    faults = unknown_folders(root)
    for layer, allowed in ALLOWED.items():
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            where = path.relative_to(root)
            for included in PROJECT.findall(text):
                top = included.split("/")[0] if "/" in included else layer
                if top not in allowed:
                    faults.append(f"{where}: includes {included} from a layer above {layer}/")
                elif layer == "cli" and top in ("qt", "win32") and included not in CLI_FROM_FRONT_ENDS:
                    faults.append(f"{where}: the command line includes {included} of a front end")
            if layer in NO_QT:
                for header in SYSTEM.findall(text):
                    if layer == "cli" and path.name == "locale_option.cpp":
                        continue  # the Linux command line reads locales through QtCore
                    faults.append(f"{where}: includes Qt's <{header}> in a toolkit-free layer")
    return faults


def self_test():
    """The check on trees of its own: a sound one passes, each fault is found."""
    cases = [
        ("sound", {"calc/a.h": "", "form/b.cpp": '#include "calc/a.h"\n'}, 0),
        ("an unknown folder", {"calc/a.h": "", "newlayer/c.cpp": ""}, 1),
        ("an include from above", {"calc/a.h": '#include "form/b.h"\n', "form/b.h": ""}, 1),
        ("Qt in the core", {"calc/a.h": "#include <QString>\n"}, 1),
    ]
    failed = 0
    for name, files, want in cases:
        with tempfile.TemporaryDirectory() as tmp:
            for rel, text in files.items():
                path = pathlib.Path(tmp, rel)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            got = len(check(pathlib.Path(tmp)))
        if got != want:
            failed += 1
            print(f"FAIL {name}: {got} faults, want {want}")
    if not failed:
        print("all passed")
    return 1 if failed else 0


def main():
    if sys.argv[1] == "--self-test":
        return self_test()
    faults = check(pathlib.Path(sys.argv[1]))
    for fault in faults:
        print("FAIL", fault)
    if not faults:
        print("all layers keep to their includes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
