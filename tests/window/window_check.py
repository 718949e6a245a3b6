#!/usr/bin/env python3
"""The real game in a real X window: scaling, full screen, mouse and keys, minimise, close, its icon, and
the pause when the window loses the focus.

Runs build/bin/keshvale under Xvfb (a display of its own, chosen by the server) with openbox as window
manager, drives it from outside with xdotool and reads the picture back from screenshots of the X
screen (xwd).  One run covers one screen size; see CASES and README.md.
"""
import argparse
import os
import shutil
import signal
import subprocess
import struct
import sys
import tempfile
import time

FRAME_W, FRAME_H = 800, 600
TOLERANCE = 2  # pixels the drawn rectangle may differ from the expected one
DARK = 12      # a channel at or below this counts as the black of the bars

# Main-menu buttons (left, top), 140 x 70; the options and extras pages' back buttons.
MAIN_OPTIONS = (230, 200)
EXTRAS_BACK = (230, 440)

# Screen sizes and what each run does there. Window sizes are client sizes asked of the window manager.
CASES = {
    "1280x720": {"screen": (1280, 720), "windows": [(1200, 700), (900, 690), (640, 480)], "focus": True},
    "1920x1080": {"screen": (1920, 1080), "windows": [(1700, 1000), (1000, 1000), (820, 610)]},
    "1024x768": {"screen": (1024, 768), "windows": [(1000, 600), (700, 700)]},
    "800x600": {"screen": (800, 600), "windows": [(700, 500), (400, 300)]},
    "640x480": {"screen": (640, 480), "windows": [(600, 400), (320, 240)]},
    # Room for twice the frame, so that whole-multiple scaling shows a 2x picture.
    "1700x1300": {"screen": (1700, 1300), "windows": [(1650, 1250), (1000, 800)]},
}


# Every wait below is an upper bound on polling, not a delay: generous bounds cost nothing on a quiet
# machine and keep a busy one (a whole test suite side by side) from failing a check that was only slow.
SLACK = 3
PLACE_SLACK = 0  # pixels a window opened at its kept place may stand off it


class Failure(Exception):
    pass


def letterbox(ow, oh, whole):
    """The frame's rectangle (x, y, w, h) in an output of ow x oh, as the game computes it."""
    n = min(ow // FRAME_W, oh // FRAME_H)
    if whole and n >= 1:
        w, h = FRAME_W * n, FRAME_H * n
    else:
        scale = min(ow / FRAME_W, oh / FRAME_H)
        w = min(max(int(FRAME_W * scale + 0.5), 1), ow)
        h = min(max(int(FRAME_H * scale + 0.5), 1), oh)
    return ((ow - w) // 2, (oh - h) // 2, w, h)


def to_screen(box, origin, x, y):
    """The screen pixel showing frame pixel (x, y) of a frame drawn at box in a window at origin."""
    return (origin[0] + box[0] + int((x + 0.5) * box[2] / FRAME_W),
            origin[1] + box[1] + int((y + 0.5) * box[3] / FRAME_H))


class Picture:
    """Raw 8-bit RGB pixels."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data
        self.path = self.dump = self.mask = None

    def drawn_rect(self, region):
        """Bounding box (x, y, w, h) of the not-black pixels inside region (x, y, w, h), or None."""
        rx, ry = max(region[0], 0), max(region[1], 0)
        rw = min(region[0] + region[2], self.width) - rx
        rh = min(region[1] + region[3], self.height) - ry
        if rw <= 0 or rh <= 0:
            return None
        if self.mask is None:
            self.mask = self.data.translate(bytes(0 if v <= DARK else 1 for v in range(256)))
        stride = self.width * 3
        top = bottom = left = right = None
        for y in range(ry, ry + rh):
            row = self.mask[y * stride + rx * 3:y * stride + (rx + rw) * 3]
            first = row.find(1)
            if first < 0:
                continue
            last = row.rfind(1)
            top = y if top is None else top
            bottom = y
            left = first // 3 if left is None else min(left, first // 3)
            right = last // 3 if right is None else max(right, last // 3)
        if top is None:
            return None
        return (rx + left, top, right - left + 1, bottom - top + 1)

    def region(self, box):
        """The raw pixels of a rectangle."""
        stride = self.width * 3
        return b"".join(self.data[y * stride + box[0] * 3:y * stride + (box[0] + box[2]) * 3]
                        for y in range(box[1], box[1] + box[3]))

    def frame(self, box):
        """The part of the screen at box scaled to the 800 x 600 frame."""
        data = subprocess.run(["convert", "xwd:-", "-crop", "%dx%d+%d+%d" % (box[2], box[3], box[0], box[1]),
                               "+repage", "-resize", "%dx%d!" % (FRAME_W, FRAME_H), "-depth", "8", "rgb:-"],
                              input=self.dump, check=True, capture_output=True).stdout
        return Picture(FRAME_W, FRAME_H, data)


def distance(a, b, regions):
    """Mean absolute channel difference of two 800 x 600 pictures over the given regions (every other row)."""
    total = count = 0
    for (x, y, w, h) in regions:
        for row in range(y, y + h, 2):
            start = (row * FRAME_W + x) * 3
            total += sum(abs(p - q) for p, q in zip(a.data[start:start + w * 3], b.data[start:start + w * 3]))
            count += w * 3
    return total / count


def faces(*tops):
    """The label areas of 140 x 70 menu buttons at x 230 and these tops."""
    return [(245, top + 15, 110, 40) for top in tops]


# Each page compared where it has buttons (the options page also at its first bar).
PAGE_REGIONS = {
    "main": faces(120, 200, 280, 360, 440),
    "options": faces(100, 180, 260, 340, 420, 500) + [(405, 125, 130, 30)],
    "extras": faces(200, 280, 360, 440),
    "start": faces(120, 200, 280),
}
# A page is recognised when it is this close to its reference and clearly farther from every other.
PAGE_MATCH, PAGE_MARGIN = 10, 8

# Play is recognised by the panel's energy and ammunition boxes as a new game starts them.
PLAY_REGIONS = [(620, 130, 165, 85), (620, 290, 165, 90)]
# The pause swings the frozen stage about the frame's middle: every corner of the frame is then bare.
PAUSE_CORNERS = [(x, y, 20, 20) for x in (2, FRAME_W - 22) for y in (2, FRAME_H - 22)]
# Long enough to see a whole swing of the pause (and a pause that would end by itself).
HOLD = 3
# Where play runs with the focus taken by another window and given back: (PauseOnFocusLoss, pauses).
FOCUS_RUNS = [(1, True), (0, False)]


class Display:
    """An Xvfb server of its own with openbox on it."""

    def __init__(self, size, work, keep):
        self.work, self.keep = work, keep
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % size, "-nolisten", "tcp"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "w"))
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    raise Failure("Xvfb did not start (see xvfb.log)")
                number += chunk
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), SDL_AUDIODRIVER="dummy")
        self.env.pop("SDL_VIDEODRIVER", None)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(work, "openbox.log"), "w"))
        deadline = time.time() + SLACK * 10
        # openbox is up once it answers for the desktops (without a window manager xdotool refuses).
        while subprocess.run(["xdotool", "get_num_desktops"], env=self.env, capture_output=True).returncode != 0:
            if time.time() > deadline:
                raise Failure("openbox did not start")
            if self.wm.poll() is not None:
                # It can give up when the fresh X server is slow to answer: start it again.
                self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=open(os.path.join(work, "openbox.log"), "a"))
            time.sleep(0.05)
        self.shots = 0

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True)
        if r.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(map(str, args)), r.stderr.strip()))
        return r.stdout

    def shot(self, label):
        """A screenshot of the whole X screen (xwd's dump of the root window), kept as PNG with --keep."""
        self.shots += 1
        for attempt in range(5):
            # A dump taken while the window manager remaps a window can fail; the next one is whole.
            r = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True)
            if r.returncode == 0:
                break
            time.sleep(0.1)
        else:
            raise Failure("xwd cannot dump the screen: %s" % r.stderr.decode(errors="replace").strip())
        dump = r.stdout
        picture = read_xwd(dump)
        picture.dump = dump
        picture.path = os.path.join(self.work, "shot-%02d-%s.png" % (self.shots, label.replace(" ", "-")))
        if self.keep:
            subprocess.run(["convert", "xwd:-", picture.path], input=dump, check=True, capture_output=True)
        return picture

    def close(self):
        for p in (self.wm, self.xvfb):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def read_png(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
    width, height = map(int, size.stdout.split())
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return Picture(width, height, data)


def read_xwd(dump):
    """An X window dump of a 24-bit screen (24 or 32 bits a pixel) as RGB."""
    fields = struct.unpack(">25I", dump[:100])
    header, width, height, byte_order, bits, line, colours = (fields[0], fields[4], fields[5], fields[7], fields[11],
                                                              fields[12], fields[19])
    if bits not in (24, 32):
        raise Failure("the screen dump has %d bits a pixel, 24 or 32 expected" % bits)
    step = bits // 8
    start = header + colours * 12
    pixels = b"".join(dump[start + y * line:start + y * line + width * step] for y in range(height))
    rgb = bytearray(width * height * 3)
    # Least significant byte first: blue, green, red (and a spare byte).
    red, green, blue = (2, 1, 0) if byte_order == 0 else (step - 3, step - 2, step - 1)
    rgb[0::3], rgb[1::3], rgb[2::3] = pixels[red::step], pixels[green::step], pixels[blue::step]
    return Picture(width, height, bytes(rgb))


class Game:
    """One run of the real game in a program folder of its own."""

    def __init__(self, display, args, name, ini, home=None):
        """ini: the lines of section Keshvale; with home, the folder of an earlier run and its file as it left it."""
        self.display, self.name = display, name
        self.home = home or os.path.join(display.work, name)
        if home is None:
            os.makedirs(self.home)
            with open(os.path.join(self.home, "Keshvale.ini"), "w") as f:
                f.write("[Keshvale]\n" + ini)
        self.log = open(os.path.join(self.home, "output.txt"), "w")
        # A program folder of its own: configuration, error log and scores stay out of the build and the user's.
        self.proc = subprocess.Popen([args.game, "--data", args.data, "--home", self.home], env=display.env,
                                     cwd=self.home,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.window = self.find_window()

    def find_window(self):
        """The game's window, once it has stayed the same for a moment: SDL may make its first window anew
        when it sets up the renderer."""
        deadline = time.time() + SLACK * 30
        seen = None
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise Failure("%s: the game ended at start with status %d" % (self.name, self.proc.returncode))
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Keshvale$"], env=self.display.env,
                               capture_output=True, text=True)
            found = r.stdout.split()[0] if r.returncode == 0 and r.stdout.split() else None
            if found and found == seen:
                return found
            seen = found
            time.sleep(0.3)
        raise Failure("%s: no game window" % self.name)

    def geometry(self):
        """The window's client area (x, y, w, h) on the screen (xdotool counts the frame's offset twice)."""
        r = subprocess.run(["xwininfo", "-id", self.window], env=self.display.env, capture_output=True, text=True)
        if r.returncode != 0:
            self.window = self.find_window()
            r = subprocess.run(["xwininfo", "-id", self.window], env=self.display.env, capture_output=True, text=True,
                               check=True)
        out = r.stdout
        v = dict(line.strip().split(":", 1) for line in out.splitlines() if line.count(":") == 1)
        return tuple(int(v[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def on_window(self, *args):
        """xdotool with %w standing for the game's window. SDL may make its window anew while it sets up
        the renderer: a window that has gone is looked up again."""
        try:
            return self.display.xdotool(*[self.window if a == "%w" else a for a in args])
        except Failure as e:
            if "BadWindow" not in str(e):
                raise
            self.window = self.find_window()
            return self.display.xdotool(*[self.window if a == "%w" else a for a in args])

    def key(self, *keys):
        self.on_window("windowfocus", "--sync", "%w")
        self.display.xdotool("key", *keys)

    def resize(self, size):
        self.on_window("windowsize", "--sync", "%w", *size)

    def click(self, x, y):
        self.display.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.1)  # the pointer's arrival is a frame the game sees before the click
        self.display.xdotool("click", 1)

    def close(self):
        """Closes the window through the window manager and returns the exit status."""
        self.on_window("windowactivate", "--sync", "%w")
        self.display.xdotool("key", "alt+F4")
        try:
            return self.proc.wait(20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise Failure("%s: the game did not end when its window was closed" % self.name)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class Run:
    def __init__(self, args, case):
        self.args, self.case = args, CASES[case]
        self.work = args.work
        self.display = Display(self.case["screen"], self.work, bool(args.keep))
        self.refs = self.make_references()
        self.checks = 0
        self.start = time.time()

    def make_references(self):
        """The menu pages as the headless runner draws them, to tell pages apart in the screenshots."""
        scripts = {
            "main": "5 QUIT\n6\n8 QUIT\n9\n",
            "options": "5 QUIT\n6\n8 QUIT\n9\n40 DOWN\n41\n50 FIRE1\n51\n",
            "extras": "5 QUIT\n6\n8 QUIT\n9\n40 DOWN\n41\n50 DOWN\n51\n60 DOWN\n61\n70 FIRE1\n71\n",
            "start": "5 QUIT\n6\n8 QUIT\n9\n40 FIRE1\n41\n",
            # A new game from the start menu; the stage map has gone by tick 1000.
            "play": "5 QUIT\n6\n8 QUIT\n9\n40 FIRE1\n41\n50 FIRE1\n51\n",
        }
        refs, procs = {}, []
        for page, script in scripts.items():
            folder = os.path.join(self.work, "ref-" + page)
            os.makedirs(folder)
            with open(os.path.join(folder, "input.txt"), "w") as f:
                f.write(script)
            procs.append((page, folder, subprocess.Popen(
                [self.args.sim, "--data", self.args.data, "--home", folder, "--seed", "5", "--frames", "1001",
                 "--input", os.path.join(folder, "input.txt"), "--png", folder, "--png-at", "200,1000"],
                stdout=subprocess.DEVNULL)))
        for page, folder, p in procs:
            if p.wait() != 0:
                raise Failure("the runner could not draw the %s page" % page)
            refs[page] = read_png(os.path.join(folder, "frame-%06d.png" % (1000 if page == "play" else 200)))
        self.play_ref = refs.pop("play")
        return refs

    def check(self, ok, message):
        self.checks += 1
        if not ok:
            raise Failure(message)

    def expect_frame(self, game, label, full, whole, timeout=8):
        """Waits until the window is in full screen (or not) and the frame fills the expected letterbox
        rectangle of its client area."""
        screen = (0, 0) + self.case["screen"]
        deadline = time.time() + SLACK * timeout
        while True:
            client = game.geometry()
            picture = self.display.shot(label)
            expected = letterbox(client[2], client[3], whole)
            # A window larger than the screen shows only its part on the screen.
            expected = clip((client[0] + expected[0], client[1] + expected[1], expected[2], expected[3]), screen)
            found = picture.drawn_rect(client)
            if (client == screen) == full and found and all(abs(a - b) <= TOLERANCE for a, b in zip(found, expected)):
                self.checks += 1
                print("  %5.1f s %-30s client %s: drawn %s" % (time.time() - self.start, label, client, found))
                return client, found
            if time.time() > deadline:
                raise Failure("%s: %s: the frame is drawn at %s, expected %s in the client area %s%s (%s)"
                              % (game.name, label, found, expected, client,
                                 "" if (client == screen) == full else ", full screen %s expected" % full, picture.path))
            time.sleep(0.2)

    def page(self, picture, box):
        frame = picture.frame(box)
        scores = {name: distance(frame, ref, PAGE_REGIONS[name]) for name, ref in self.refs.items()}
        best = min(scores, key=scores.get)
        clear = scores[best] < PAGE_MATCH and all(v >= scores[best] + PAGE_MARGIN for k, v in scores.items() if k != best)
        return (best if clear else None), scores

    def expect_page(self, game, name, box, timeout=8):
        deadline = time.time() + SLACK * timeout
        while True:
            picture = self.display.shot(name)
            path = picture.path
            seen, scores = self.page(picture, box)
            if seen == name:
                self.checks += 1
                print("  %5.1f s page %-25s %s" % (time.time() - self.start, name,
                                                      " ".join("%s %.1f" % kv for kv in sorted(scores.items()))))
                return
            if time.time() > deadline:
                raise Failure("%s: expected the %s page, the picture is %s %s (%s)"
                              % (game.name, name, "the " + seen if seen else "no page", scores, path))
            time.sleep(0.3)

    def await_frames(self, game, box, count, timeout=10):
        """Waits until the game has drawn count new frames (the menu's backdrop drifts every frame)."""
        deadline = time.time() + SLACK * timeout
        last = self.display.shot("frame").region(box)
        while count > 0:
            self.check(time.time() < deadline, "%s: the game drew no new frame for %d s" % (game.name, timeout))
            now = self.display.shot("frame").region(box)
            if now != last:
                count -= 1
                last = now
            else:
                time.sleep(0.05)

    def expect_pointer(self, game, box, want, timeout=5):
        deadline = time.time() + SLACK * timeout
        while True:
            out = self.display.xdotool("getmouselocation", "--shell")
            at = dict(line.split("=", 1) for line in out.split())
            at = (int(at["X"]), int(at["Y"]))
            if all(abs(a - b) <= TOLERANCE for a, b in zip(at, want)):
                self.checks += 1
                # The menu focuses the button under the pointer once it has seen the pointer move there.
                self.await_frames(game, box, 2)
                return
            if time.time() > deadline:
                raise Failure("%s: the focus put the pointer at %s, expected %s" % (game.name, at, want))
            time.sleep(0.1)

    def reach_main_menu(self, game, full, whole):
        """Escape skips the intro and the spoken sequence; it does nothing on the main menu."""
        deadline = time.time() + SLACK * 40
        start = time.time()
        while True:
            client = (0, 0) + self.case["screen"] if full else game.geometry()
            box = letterbox(client[2], client[3], whole)
            box = (client[0] + box[0], client[1] + box[1], box[2], box[3])
            game.key("Escape")
            time.sleep(0.5)
            picture = self.display.shot("start")
            seen, scores = self.page(picture, box)
            if seen == "main":
                print("  main menu after %.1f s" % (time.time() - start))
                return
            if time.time() > deadline:
                raise Failure("%s: the main menu never came; the frame at %s is %s %s (%s)"
                              % (game.name, box, "the " + seen if seen else "no page", scores, picture.path))

    def expect_icon(self, game):
        """The window's icon as the window manager reads it (_NET_WM_ICON) is the emblem the content holds."""
        r = subprocess.run(["xprop", "-id", game.window, "-notype", "32c", "_NET_WM_ICON"], env=self.display.env,
                           capture_output=True, text=True)
        values = r.stdout.partition("=")[2].replace(",", " ").split()
        self.check(r.returncode == 0 and len(values) > 2, "%s: the window has no icon: %s"
                   % (game.name, (r.stdout + r.stderr).strip()))
        width, height = int(values[0]), int(values[1])
        icon = os.path.join(self.args.data, "icons", "keshvale-%d.png" % width)
        self.check(width == height and os.path.isfile(icon) and len(values) == 2 + width * height,
                   "%s: the window's icon is %s x %s with %d values, no emblem of the content's"
                   % (game.name, width, height, len(values) - 2))
        want = subprocess.run(["convert", icon, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
        got = bytearray()
        for v in values[2:]:
            argb = int(v) & 0xFFFFFFFF
            got += bytes(((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24))
        # Transparent pixels carry no colour worth comparing: only alpha counts there.
        diff = sum(abs(a - b) for i, (a, b) in enumerate(zip(got, want)) if i % 4 == 3 or want[i - i % 4 + 3])
        self.check(diff / len(want) < 1, "%s: the window's icon differs from %s (mean %.2f)"
                   % (game.name, icon, diff / len(want)))
        print("  icon %d x %d, as %s" % (width, height, os.path.basename(icon)))

    def finish(self, game):
        status = game.close()
        self.check(status == 0, "%s: the game ended with status %d" % (game.name, status))
        log = os.path.join(game.home, "Errorlog.txt")
        self.check(not os.path.exists(log), "%s: the game wrote an error log: %s"
                   % (game.name, open(log).read() if os.path.exists(log) else ""))
        output = open(os.path.join(game.home, "output.txt")).read()
        self.check("keshvale:" not in output and "engine:" not in output, "%s: the game reported: %s"
                   % (game.name, output))

    def timed(self, name, step):
        start = time.time()
        step()
        print("%s: %.1f s" % (name, time.time() - start))

    def full_screen_run(self, whole, render_mode):
        """Starts in full screen: menus by keyboard and mouse, then Alt+Enter and F11 to a window and back."""
        screen = self.case["screen"]
        name = "full-%s-r%d" % ("whole" if whole else "smooth", render_mode)
        print("%s on %dx%d" % (name, *screen))
        game = Game(self.display, self.args, name, "Fullscreen=1\nScaling=%d\nRendermode=%d\n"
                    % (1 if whole else 0, render_mode))
        try:
            self.reach_main_menu(game, True, whole)
            client, box = self.expect_frame(game, "full screen", True, whole)
            origin = client[:2]
            # Keyboard: down three times to the extras button; the pointer follows the focus each time, to
            # the place of the mode the game is in now: full screen right of the face's middle, in a window
            # 20 pixels inside the button's right edge. The second press comes in a window (Alt+Enter).
            for top, full in ((200, True), (280, False), (360, True)):
                if top != 200:
                    game.key("alt+Return")
                    if not full:  # a window that fits the screen, so that the whole picture can be read
                        game.resize(self.case["windows"][0])
                        game.on_window("windowmove", "%w", 0, 0)
                    client, box = self.expect_frame(game, "alt+enter before down", full, whole)
                    origin = client[:2]
                    # The switch moves the pointer over the frame; put it back on the focused button, so
                    # that the hover keeps the focus where it was.
                    self.display.xdotool("mousemove", *to_screen(box_in(box, client), origin, 230 + 70, top - 80 + 35))
                    self.await_frames(game, box, 2)
                game.key("Down")
                place = (230 + 105, top + 25) if full else (230 + 140 - 20, top + 35)
                self.expect_pointer(game, box, to_screen(box_in(box, client), origin, *place))
            game.key("Return")
            self.expect_page(game, "extras", box)
            # Mouse: the extras page's back button, then the main menu's options button, at their scaled places.
            game.click(*to_screen(box_in(box, client), origin, EXTRAS_BACK[0] + 70, EXTRAS_BACK[1] + 35))
            self.expect_page(game, "main", box)
            game.click(*to_screen(box_in(box, client), origin, MAIN_OPTIONS[0] + 70, MAIN_OPTIONS[1] + 35))
            self.expect_page(game, "options", box)
            # Alt+Enter: a window; F11: full screen again; the window comes back at the size it had.
            game.key("alt+Return")
            self.expect_frame(game, "alt+enter to a window", False, whole)
            size = self.case["windows"][0]
            game.resize(size)
            resized, _ = self.expect_frame(game, "window %dx%d" % size, False, whole)
            game.key("F11")
            self.expect_frame(game, "f11 to full screen", True, whole)
            game.key("alt+Return")
            back, _ = self.expect_frame(game, "alt+enter to the window again", False, whole)
            self.check(back[2:] == resized[2:], "%s: the window came back at %s, it was %s"
                       % (name, back[2:], resized[2:]))
            self.finish(game)
        finally:
            game.kill()

    def window_run(self, whole):
        """Starts in a window: resized to the case's sizes, minimised and restored, closed."""
        name = "window-%s" % ("whole" if whole else "smooth")
        print("%s on %dx%d" % (name, *self.case["screen"]))
        game = Game(self.display, self.args, name, "Fullscreen=0\nScaling=%d\n" % (1 if whole else 0))
        try:
            # The first size fits the screen, and the window is moved onto it, so that the whole picture
            # can be read from the start.
            game.resize(self.case["windows"][0])
            game.on_window("windowmove", "%w", 0, 0)
            self.reach_main_menu(game, False, whole)
            self.expect_icon(game)
            for size in self.case["windows"]:
                game.resize(size)
                client, box = self.expect_frame(game, "window %dx%d" % size, False, whole)
            # The mouse in the last window: the options button opens its page.
            game.click(*to_screen(box_in(box, client), client[:2], MAIN_OPTIONS[0] + 70, MAIN_OPTIONS[1] + 35))
            self.expect_page(game, "options", box)
            self.minimise_and_restore(game, box)
            self.expect_frame(game, "restored", False, whole)
            self.expect_page(game, "options", box)
            left = game.geometry()
            self.finish(game)
        finally:
            game.kill()
        # The next start opens the window where and as large as the player left it.
        kept = read_settings(game.home)
        self.check(kept.get("fullscreen") == "0" and int(kept.get("windowwidth", 0)) == left[2]
                   and int(kept.get("windowheight", 0)) == left[3],
                   "%s: the window was %s when the game ended, and the file keeps %s" % (name, left, kept))
        again = Game(self.display, self.args, name + "-again", None, home=game.home)
        try:
            self.reach_main_menu(again, False, whole)
            back = again.geometry()
            self.check(back[2:] == left[2:] and abs(back[0] - left[0]) <= PLACE_SLACK
                       and abs(back[1] - left[1]) <= PLACE_SLACK,
                       "%s: the window opened at %s, it was left at %s" % (name, back, left))
            self.finish(again)
        finally:
            again.kill()

    def minimise_and_restore(self, game, box):
        """Minimised through the window manager, the picture leaves the screen; then the window is back."""
        game.on_window("windowminimize", "--sync", "%w")
        deadline = time.time() + SLACK * 5
        while self.display.shot("minimised").drawn_rect(box) is not None:
            self.check(time.time() < deadline, "%s: the picture is still there after minimising" % game.name)
            time.sleep(0.2)
        game.on_window("windowactivate", "--sync", "%w")

    def looks(self, picture, box):
        """What the frame at box shows of play: "play" (the panel as a new game starts it), "pause" (the
        stage swung so that the frame's corners are bare) or None (between the two: the swing upright)."""
        corners = [to_screen(box, (0, 0), x, y) for (x, y, _, _) in PAUSE_CORNERS]
        size = max(1, 20 * box[2] // FRAME_W)
        if all(picture.drawn_rect((x, y, size, size)) is None for (x, y) in corners):
            return "pause"
        if distance(picture.frame(box), self.play_ref, PLAY_REGIONS) < PAGE_MATCH:
            return "play"
        return None

    def expect_play(self, game, box, timeout=40):
        """Waits until the stage is played: the start of a new game goes through the stage map."""
        deadline = time.time() + SLACK * timeout
        while True:
            picture = self.display.shot("play")
            if self.looks(picture, box) == "play":
                self.checks += 1
                print("  %5.1f s play" % (time.time() - self.start))
                return
            if time.time() > deadline:
                raise Failure("%s: no play after %d s (%s)" % (game.name, SLACK * timeout, picture.path))
            time.sleep(0.3)

    def expect_held(self, game, box, want, label, timeout=8):
        """The frame comes to show want ("play" or "pause") and then, for HOLD seconds, never the other: a
        pause is seen swung at least once, play (which moves on) drawn anew."""
        other = "play" if want == "pause" else "pause"
        deadline = time.time() + SLACK * timeout
        while True:
            picture = self.display.shot(label)
            if self.looks(picture, box) == want:
                break
            self.check(time.time() < deadline, "%s: %s: no %s picture (%s)" % (game.name, label, want, picture.path))
            time.sleep(0.1)
        seen, frames, last = {want: 1}, 0, picture.region(box)
        end = time.time() + HOLD
        while time.time() < end:
            picture = self.display.shot(label)
            looks = self.looks(picture, box)
            self.check(looks != other, "%s: %s: the picture shows %s, %s expected (%s)"
                       % (game.name, label, other, want, picture.path))
            seen[looks] = seen.get(looks, 0) + 1
            now = picture.region(box)
            frames += now != last
            last = now
        self.check(frames > 0, "%s: %s: the picture stood still" % (game.name, label))
        print("  %5.1f s %-30s %s" % (time.time() - self.start, label,
                                      " ".join("%s %d" % (k or "upright", v) for k, v in sorted(seen.items(), key=str))))

    def focus_run(self, pause_on_focus_loss, pauses):
        """A new game in a window: the focus to another window and back, P, minimise and restore."""
        name = "focus-%d" % pause_on_focus_loss
        print("%s on %dx%d" % (name, *self.case["screen"]))
        game = Game(self.display, self.args, name, "Fullscreen=0\nScaling=0\nPauseOnFocusLoss=%d\n"
                    % pause_on_focus_loss)
        # Another client to take the focus, in the screen's corner the game's window leaves free.
        other = subprocess.Popen(["xlogo", "-geometry", "60x60-0-0"], env=self.display.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            game.resize(self.case["windows"][0])
            game.on_window("windowmove", "%w", 0, 0)
            self.reach_main_menu(game, False, False)
            _, box = self.expect_frame(game, "window", False, False)
            game.key("Return")
            self.expect_page(game, "start", box)
            game.key("Return")  # a new game
            self.expect_play(game, box)
            logo = self.display.xdotool("search", "--sync", "--onlyvisible", "--class", "xlogo").split()[0]
            self.display.xdotool("windowactivate", "--sync", logo)
            self.expect_held(game, box, "pause" if pauses else "play", "focus away")
            game.on_window("windowactivate", "--sync", "%w")
            # Back with the focus, a pause stays until the player ends it.
            self.expect_held(game, box, "pause" if pauses else "play", "focus back")
            if not pauses:
                self.finish(game)
                return
            game.key("p")
            self.expect_held(game, box, "play", "p resumes")
            self.minimise_and_restore(game, box)
            # The swinging pause keeps to the frame's rectangle, drawn anew after the restore.
            self.expect_frame(game, "restored", False, False)
            self.expect_held(game, box, "pause", "paused after the restore")
            game.key("p")
            self.expect_held(game, box, "play", "p resumes after restore")
            self.finish(game)
        finally:
            other.terminate()
            other.wait()
            game.kill()

    def run(self):
        try:
            self.timed("full screen, smooth", lambda: self.full_screen_run(whole=False, render_mode=0))
            self.timed("full screen, whole multiples", lambda: self.full_screen_run(whole=True, render_mode=1))
            self.timed("window, smooth", lambda: self.window_run(whole=False))
            self.timed("window, whole multiples", lambda: self.window_run(whole=True))
            for pause_on_focus_loss, pauses in FOCUS_RUNS if self.case.get("focus") else []:
                self.timed("focus, PauseOnFocusLoss=%d" % pause_on_focus_loss,
                           lambda: self.focus_run(pause_on_focus_loss, pauses))
        finally:
            self.display.close()
        print("%d checks passed" % self.checks)


def read_settings(home):
    """Section Keshvale of the program folder's Keshvale.ini, keys in lower case."""
    values, section = {}, None
    with open(os.path.join(home, "Keshvale.ini")) as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                section = line.strip("[]").lower()
            elif "=" in line and section == "keshvale":
                key, value = line.split("=", 1)
                values[key.strip().lower()] = value.strip()
    return values


def clip(rect, bounds):
    x, y = max(rect[0], bounds[0]), max(rect[1], bounds[1])
    right = min(rect[0] + rect[2], bounds[0] + bounds[2])
    bottom = min(rect[1] + rect[3], bounds[1] + bounds[3])
    return (x, y, right - x, bottom - y)


def box_in(box, client):
    """A rectangle found on the screen, relative to the client area."""
    return (box[0] - client[0], box[1] - client[1], box[2], box[3])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--list", action="store_true", help="print the cases (screen sizes) and stop")
    parser.add_argument("--game", help="the keshvale executable")
    parser.add_argument("--sim", help="the keshvale-sim executable (draws reference pages)")
    parser.add_argument("--data", help="the game's assets (the build's bin folder)")
    parser.add_argument("--case", choices=sorted(CASES), help="the screen size")
    parser.add_argument("--keep", help="keep screenshots and program folders in this folder")
    args = parser.parse_args()
    if args.list:
        print(";".join(CASES))
        return 0
    if not (args.game and args.sim and args.data and args.case):
        parser.error("--game, --sim, --data and --case are needed")
    args.game, args.sim, args.data = (os.path.abspath(p) for p in (args.game, args.sim, args.data))
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xwd", "xprop", "convert"):
        if not shutil.which(tool):
            print("window_check: %s is missing (see keshvale.sh's package list)" % tool, file=sys.stderr)
            return 1
    args.work = args.keep or tempfile.mkdtemp(prefix="keshvale-window-")
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    try:
        Run(args, args.case).run()
        return 0
    except Failure as e:
        print("FAILED: %s" % e, file=sys.stderr)
        if not args.keep:
            print("(run again with --keep DIR to look at the screenshots)", file=sys.stderr)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(args.work, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.stdout.reconfigure(line_buffering=True)
    sys.exit(main())
