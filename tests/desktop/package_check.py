#!/usr/bin/env python3
"""The Debian package: made by CPack from the build, unpacked into a temporary root (dpkg -x), its
layout and dependencies checked, the installed runner and game started from there with throw-away
home folders, and lintian run over it.

  package_check.py --build BUILD --version X.Y.Z --bindir games --app-id ID --icon-sizes 16,22,...

Every start must find the installed content, keep its files under the XDG folder (with XDG_DATA_HOME
unset: ~/.local/share/keshvale; set: $XDG_DATA_HOME/keshvale) and change nothing else: not the
installed tree, not the home, not the working folder.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# A key code no keyboard has: the game logs it, so the log shows where the program folder is.
BAD_INI = "[USER INPUT]\r\nUP1=9999\r\n"


class Failure(Exception):
    pass


def snapshot(top, leave_out=()):
    """Every file and folder under top with what would show a change."""
    seen = {}
    for folder, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if os.path.join(folder, d) not in leave_out]
        for name in dirs + files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            seen[os.path.relpath(path, top)] = (st.st_mode, st.st_size, st.st_mtime_ns)
    return seen


def changes(before, after):
    return sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))


class Check:
    def __init__(self, args, work):
        self.args, self.work = args, work
        self.root = os.path.join(work, "root")
        self.bin = os.path.join(self.root, "usr", args.bindir)

    def build_package(self):
        out = os.path.join(self.work, "out")
        r = subprocess.run(["cpack", "--config", os.path.join(self.args.build, "CPackConfig.cmake"), "-B", out],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise Failure("cpack failed:\n%s%s" % (r.stdout, r.stderr))
        deb = os.path.join(out, "keshvale_%s_amd64.deb" % self.args.version)
        if not os.path.isfile(deb):
            raise Failure("cpack made %s, not %s" % (os.listdir(out), os.path.basename(deb)))
        return deb

    def control(self, deb):
        fields = {}
        for field in ("Package", "Section", "Depends", "Maintainer", "Description"):
            fields[field] = subprocess.run(["dpkg-deb", "-f", deb, field], capture_output=True, text=True,
                                           check=True).stdout.strip()
        if fields["Section"] != "games":
            raise Failure("the package's section is %r" % fields["Section"])
        depends = [d.split()[0] for d in fields["Depends"].split(",") if d.strip()]
        # From dpkg-shlibdeps: the libraries the programs link, with the C++ and C runtimes.
        for library in ("libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libstdc++6", "libc6"):
            if library not in depends:
                raise Failure("the package does not depend on %s: Depends: %s" % (library, fields["Depends"]))
        if not fields["Maintainer"] or not fields["Description"]:
            raise Failure("the package names no maintainer or description")
        print("Depends: %s" % fields["Depends"])

    def layout(self):
        share = os.path.join(self.root, "usr", "share")
        wanted = [os.path.join(self.bin, p) for p in ("keshvale", "keshvale-sim")]
        wanted += [os.path.join(share, "keshvale", p) for p in ("grafix/imagelistmenu.oil", "icons/keshvale-64.png")]
        wanted += [os.path.join(share, "keshvale", d) for d in ("Level", "wav", "musix")]
        wanted += [os.path.join(share, "icons/hicolor/%sx%s/apps/keshvale.png" % (s, s)) for s in self.args.icon_sizes]
        wanted += [os.path.join(share, "icons/hicolor/scalable/apps/keshvale.svg"),
                   os.path.join(share, "applications/%s.desktop" % self.args.app_id),
                   os.path.join(share, "metainfo/%s.metainfo.xml" % self.args.app_id),
                   os.path.join(share, "man/man6/keshvale.6.gz"), os.path.join(share, "man/man6/keshvale-sim.6.gz"),
                   os.path.join(share, "doc/keshvale/copyright"), os.path.join(share, "doc/keshvale/changelog.gz")]
        missing = [os.path.relpath(p, self.root) for p in wanted if not os.path.exists(p)]
        if missing:
            raise Failure("the package lacks %s" % ", ".join(missing))
        size = subprocess.run(["identify", "-format", "%w %h", os.path.join(share, "icons/hicolor/48x48/apps/keshvale.png")],
                              capture_output=True, text=True, check=True).stdout
        if size != "48 48":
            raise Failure("the 48 px icon is %s" % size)

    def start(self, name, xdg_data_home, command, run):
        """One start from the installed tree; returns the program folder it must have used."""
        home = os.path.join(self.work, name, "home")
        cwd = os.path.join(self.work, name, "cwd")
        os.makedirs(home)
        os.makedirs(cwd)
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env.update(HOME=home, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        if xdg_data_home:
            env["XDG_DATA_HOME"] = os.path.join(self.work, name, xdg_data_home)
        folder = os.path.join(env.get("XDG_DATA_HOME", os.path.join(home, ".local", "share")), "keshvale")
        os.makedirs(folder)
        with open(os.path.join(folder, "Keshvale.ini"), "w", newline="") as f:
            f.write(BAD_INI)
        before = snapshot(self.work, [os.path.join(self.work, "out")])
        output = run([os.path.join(self.bin, command[0])] + command[1:], env, cwd, folder)
        after = snapshot(self.work, [os.path.join(self.work, "out")])
        mine = os.path.relpath(folder, self.work)
        strays = [p for p in changes(before, after) if p != mine and not p.startswith(mine + os.sep)]
        if strays:
            raise Failure("%s wrote outside its program folder %s: %s" % (name, folder, ", ".join(strays)))
        log = os.path.join(folder, "Errorlog.txt")
        if not os.path.isfile(log):
            raise Failure("%s kept no error log in %s (output: %s)" % (name, folder, output))
        text = open(log, encoding="utf-8", errors="replace").read()
        if "ProgramFolder=%s%s (the preference folder: the content is installed)" % (folder, os.sep) not in text:
            raise Failure("%s: the error log names another program folder:\n%s" % (name, text))
        if "UP1=9999" not in text:
            raise Failure("%s: the configuration's fault is not in the log:\n%s" % (name, text))
        # The game tells a player at a terminal too; the runner keeps its standard error for its own words.
        if command[0] == "keshvale" and "UP1=9999" not in output:
            raise Failure("%s: the configuration's fault is not on standard error:\n%s" % (name, output))
        # The engine says so when a file it needs beside the game's (the window's icon) is missing.
        if "engine:" in output:
            raise Failure("%s: the engine reported:\n%s" % (name, output))
        print("%s: program folder %s" % (name, folder))

    def run_runner(self, program, env, cwd, folder):
        r = subprocess.run(program, env=env, cwd=cwd, capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            raise Failure("%s ended with status %d:\n%s" % (" ".join(program), r.returncode, r.stderr))
        return r.stderr

    def run_game(self, program, env, cwd, folder):
        err = open(os.path.join(self.work, "game-output.txt"), "w+")
        p = subprocess.Popen(program, env=env, cwd=cwd, stdout=err, stderr=subprocess.STDOUT)
        try:
            # The log comes with the configuration, before the content loads; the game is up once it
            # has loaded everything and is still running a moment later (a missing file ends it at once).
            deadline = time.time() + 120
            while not os.path.exists(os.path.join(folder, "Errorlog.txt")) and p.poll() is None:
                if time.time() > deadline:
                    raise Failure("the game wrote no error log")
                time.sleep(0.1)
            time.sleep(3)
            if p.poll() is not None:
                err.seek(0)
                raise Failure("the game ended at start with status %d:\n%s" % (p.returncode, err.read()))
            # SDL turns the signal into a quit request: the game closes as from its window.
            p.send_signal(signal.SIGTERM)
            status = p.wait(30)
            if status != 0:
                raise Failure("the game ended with status %d" % status)
        finally:
            if p.poll() is None:
                p.kill()
                p.wait()
        err.seek(0)
        output = err.read()
        err.close()
        os.remove(err.name)
        return output

    def lintian(self, deb):
        r = subprocess.run(["lintian", deb], capture_output=True, text=True)
        errors = [line for line in r.stdout.splitlines() if line.startswith("E:")]
        print(r.stdout.strip() or "lintian: nothing to report")
        if errors:
            raise Failure("lintian reports errors:\n%s" % "\n".join(errors))

    def run(self):
        deb = self.build_package()
        self.control(deb)
        subprocess.run(["dpkg", "-x", deb, self.root], check=True)
        self.layout()
        installed = snapshot(self.root)
        self.start("runner-xdg-unset", None, ["keshvale-sim", "--stage", "0", "0", "--frames", "120"], self.run_runner)
        self.start("runner-xdg-set", "data", ["keshvale-sim", "--stage", "3", "1", "--frames", "120"], self.run_runner)
        self.start("game-xdg-set", "data", ["keshvale", "--window"], self.run_game)
        self.start("game-xdg-unset", None, ["keshvale", "--window"], self.run_game)
        changed = changes(installed, snapshot(self.root))
        if changed:
            raise Failure("the installed tree changed: %s" % ", ".join(changed))
        self.lintian(deb)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="the build folder (with CPackConfig.cmake)")
    parser.add_argument("--version", required=True)
    parser.add_argument("--bindir", required=True, help="the programs' folder under /usr")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--icon-sizes", required=True, type=lambda s: s.split(","))
    parser.add_argument("--keep", help="work in this folder and keep it")
    args = parser.parse_args()
    for tool in ("cpack", "dpkg-deb", "dpkg", "lintian", "identify"):
        if not shutil.which(tool):
            print("package_check: %s is missing (see keshvale.sh's package list)" % tool, file=sys.stderr)
            return 1
    work = args.keep or tempfile.mkdtemp(prefix="keshvale-package-")
    os.makedirs(work, exist_ok=True)
    try:
        Check(args, work).run()
        print("the package is sound")
        return 0
    except Failure as e:
        print("FAILED: %s" % e, file=sys.stderr)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
