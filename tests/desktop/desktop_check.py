#!/usr/bin/env python3
"""Checks of what the install gives the desktop: the desktop entry and the metainfo pass their
validators, each manual page describes every option its program's --help prints, and the icons are
the emblem at every size.

  desktop_check.py entry FILE.desktop
  desktop_check.py metainfo FILE.metainfo.xml --version X.Y.Z
  desktop_check.py man PAGE.6 --program EXE
  desktop_check.py icons DIR --sizes 16,22,...
"""
import argparse
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


class Failure(Exception):
    pass


def run(*command):
    r = subprocess.run(command, capture_output=True, text=True)
    return r.returncode, (r.stdout + r.stderr).strip()


def check_entry(args):
    status, out = run("desktop-file-validate", args.file)
    # It prints hints as well as errors; either is a fault we can fix.
    if status != 0 or out:
        raise Failure("desktop-file-validate %s:\n%s" % (args.file, out))
    keys = dict(line.split("=", 1) for line in open(args.file, encoding="utf-8") if "=" in line)
    want = {"Exec": "keshvale", "Icon": "keshvale", "Type": "Application"}
    for key, value in want.items():
        if keys.get(key, "").strip() != value:
            raise Failure("%s: %s is %r, %r expected" % (args.file, key, keys.get(key), value))
    categories = keys.get("Categories", "").strip().split(";")
    if "Game" not in categories or "ActionGame" not in categories:
        raise Failure("%s: Categories %r lacks Game or ActionGame" % (args.file, keys.get("Categories")))


def check_metainfo(args):
    status, out = run("appstreamcli", "validate", "--no-net", "--explain", args.file)
    if status != 0:
        raise Failure("appstreamcli validate %s:\n%s" % (args.file, out))
    root = ET.parse(args.file).getroot()
    app_id = root.findtext("id")
    launchable = root.findtext("launchable[@type='desktop-id']")
    if launchable != "%s.desktop" % app_id:
        raise Failure("%s: launches %r, the entry of %s is %s.desktop" % (args.file, launchable, app_id, app_id))
    if root.find("content_rating") is None:
        raise Failure("%s: no content rating" % args.file)
    newest = root.find("releases/release")
    if newest is None or newest.get("version") != args.version:
        raise Failure("%s: the newest release is %s, the build makes %s"
                      % (args.file, None if newest is None else newest.get("version"), args.version))


def help_options(program):
    r = subprocess.run([program, "--help"], capture_output=True, text=True)
    if r.returncode != 0:
        raise Failure("%s --help ended with status %d" % (program, r.returncode))
    options = sorted(set(re.findall(r"(?<![\w-])--[a-z][a-z0-9-]*", r.stdout)))
    if not options:
        raise Failure("%s --help names no option:\n%s" % (program, r.stdout))
    return options


def described_options(page):
    """The option names that head an item (.TP) of the page."""
    lines = open(page, encoding="utf-8").read().split("\n")
    heads = set()
    for i, line in enumerate(lines[:-1]):
        if line.strip() == ".TP" and re.match(r"\.(B|BI|BR) ", lines[i + 1]):
            heads.update(t for t in re.split(r'[\s",]+', lines[i + 1].replace("\\-", "-")) if t.startswith("-"))
    return heads


def check_man(args):
    status, out = run("groff", "-man", "-ww", "-z", "-Tutf8", args.file)
    if status != 0 or out:
        raise Failure("groff finds faults in %s:\n%s" % (args.file, out))
    missing = [o for o in help_options(args.program) if o not in described_options(args.file)]
    if missing:
        raise Failure("%s describes no %s, which %s --help prints" % (args.file, ", ".join(missing), args.program))


def check_icons(args):
    """Each PNG is square at its size, a round emblem: clear in the corners, opaque in the middle; the
    SVG is one picture the same shape."""
    for size in args.sizes.split(","):
        path = "%s/keshvale-%s.png" % (args.file, size)
        r = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True)
        n = int(size)
        if r.returncode != 0 or len(r.stdout) != n * n * 4:
            raise Failure("%s is no %s x %s picture" % (path, size, size))
        alpha = r.stdout[3::4]
        corners = [alpha[0], alpha[n - 1], alpha[(n - 1) * n], alpha[n * n - 1]]
        centre = alpha[(n // 2) * n + n // 2]
        if max(corners) > 0 or centre != 255:
            raise Failure("%s is no round emblem: corners %s, centre %d" % (path, corners, centre))
    svg = "%s/keshvale.svg" % args.file
    root = ET.parse(svg).getroot()
    if root.tag != "{http://www.w3.org/2000/svg}svg" or root.get("width") != root.get("height"):
        raise Failure("%s is no square SVG picture: %s %s x %s" % (svg, root.tag, root.get("width"), root.get("height")))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=["entry", "metainfo", "man", "icons"])
    parser.add_argument("file")
    parser.add_argument("--version")
    parser.add_argument("--program")
    parser.add_argument("--sizes")
    args = parser.parse_args()
    try:
        {"entry": check_entry, "metainfo": check_metainfo, "man": check_man, "icons": check_icons}[args.what](args)
    except Failure as e:
        print("FAILED: %s" % e, file=sys.stderr)
        return 1
    print("%s: %s is sound" % (args.what, args.file))
    return 0


if __name__ == "__main__":
    sys.exit(main())
