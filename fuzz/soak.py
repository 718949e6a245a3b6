#!/usr/bin/env python3
"""Long random sessions of keshvale-sim, for a sanitizer build: random taps and holds through menus, play,
pause, name entry and the rest, with optional damaged files in the program folder.

    fuzz/soak.py build-sanitize/bin/keshvale-sim --seeds 1-8 --frames 40000 --jobs 8 \
        --server build-sanitize/bin/scoreserver

    fuzz/soak.py build/bin/keshvale-sim --memory 3000000     (the runner's memory stays flat)

Each session writes its input scripts, states, outputs and runner command lines under --out (default
/tmp/keshvale-soak/SEED/); a session fails when the runner exits non-zero or prints anything on stderr (a sanitizer
report). The input depends only on the seed, so a failing session replays with the same arguments."""
import argparse
import json
import os
import random
import subprocess
import sys
import time
import urllib.request
from concurrent.futures import ThreadPoolExecutor

PLAY = ["LEFT", "RIGHT", "UP", "DOWN", "FIRE1", "FIRE2"]
MENU = ["UP", "DOWN", "LEFT", "RIGHT", "FIRE1", "ENTER", "SPACE"]
RARE = ["PAUSE", "ESC", "QUIT", "TAB", "ALT", "SHIFT", "JUP", "JDOWN", "JLEFT", "JRIGHT", "JFIRE1", "JFIRE2",
        "JBACK", "JSTART", "JPULLED", "UNFOCUSED"]
# Taps that may leave play paused until Pause is pressed.
PAUSING = ["PAUSE", "JSTART", "JPULLED", "UNFOCUSED"]
LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + [str(d) for d in range(10)]


def script(rng, frames):
    """Changes every few ticks: taps (a key for 1-3 ticks, then nothing), holds of play keys, typed words."""
    # Skip the intro and its spoken sequence at once: the sessions are for the rest of the game.
    lines, tick = ["5 QUIT", "6", "8 QUIT", "9"], 12
    while tick < frames:
        roll = rng.random()
        if roll < 0.45:  # a tap, as menus and dialogs want
            keys = [rng.choice(MENU if rng.random() < 0.85 else RARE)]
            lines.append(f"{tick} {' '.join(keys)}")
            tick += rng.randint(1, 3)
            lines.append(f"{tick}")
            tick += rng.randint(2, 25)
            if keys[0] in PAUSING and rng.random() < 0.8:  # mostly a short pause, not the rest of the session
                tick += rng.randint(10, 300)
                lines += [f"{tick} PAUSE", f"{tick + 2}"]
                tick += 5
        elif roll < 0.85:  # play: a few keys held together for a while
            keys = sorted(set(rng.choice(PLAY) for _ in range(rng.randint(1, 3))))
            lines.append(f"{tick} {' '.join(keys)}")
            tick += rng.randint(5, 120)
        elif roll < 0.93:  # letters and words, for the name and code entries
            if rng.random() < 0.5:
                word = "".join(rng.choice(LETTERS) for _ in range(rng.randint(1, 40)))
                lines.append(f"{tick} text:{word}")
            else:
                lines.append(f"{tick} {rng.choice(LETTERS)}")
            tick += 1
            lines.append(f"{tick}")
            tick += rng.randint(1, 10)
        elif roll < 0.95:  # give up: Quit twice ends the game through game over and name entry
            lines += [f"{tick} QUIT", f"{tick + 2}", f"{tick + 6} QUIT", f"{tick + 8}"]
            tick += 10
        else:  # hands off: timers run out, the demo starts, the game is lost
            lines.append(f"{tick}")
            tick += rng.randint(50, 1500)
    return "\n".join(lines) + "\n"


def damaged_home(rng, home):
    """Random bytes as the high-score file, and a configuration with random values, for every other seed."""
    with open(os.path.join(home, "Keshvale.HSC"), "wb") as f:
        f.write(bytes(rng.getrandbits(8) for _ in range(1200)))
    keys = ["Driver", "Detail", "Music", "Speed", "Resolution", "Fullscreen", "Rendermode", "Interface"]
    with open(os.path.join(home, "Keshvale.ini"), "w") as f:
        f.write("[Keshvale]\n")
        for k in keys:
            f.write(f"{k}={rng.choice([0, 1, 2, 3, 5, 255, -1, 2147483647, -2147483648])}\n")
        f.write("Online=0\n[USER INPUT]\n")
        for k in ["UP1", "DOWN1", "LEFT1", "RIGHT1", "FIRE11", "FIRE12", "PAUSE", "QUIT"]:
            if rng.random() < 0.3:  # a few keys moved, unknown or doubled up
                f.write(f"{k}={rng.choice([0, 1, 13, 27, 32, 38, 40, 65, 90, 255, 256, -1, 99999])}\n")


def online_home(home, port):
    """A configuration that offers to send every score to the local server and reads its list from it
    ("Online=0" is what asks for the offer; "Online=1" goes straight to the local table)."""
    with open(os.path.join(home, "Keshvale.ini"), "w") as f:
        f.write(f"[Keshvale]\nOnline=0\n[ONLINE]\nHost=127.0.0.1\nPort={port}\nTimeout=2\n")


def run(sim, seed, frames, out, port, segment, data):
    """One session: runs of at most `segment` frames one after another on the same program folder, so the
    high scores and the error log carry over; a run that ends early (Quit in the menu) or freezes (the send
    page's minimise button, which nothing restores here) costs only its own segment."""
    rng = random.Random(seed)
    folder = os.path.join(out, str(seed))
    home = os.path.join(folder, "home")
    os.makedirs(home, exist_ok=True)
    online = seed % 2 == 1 and port and seed % 4 == 1
    if seed % 2 == 0:
        damaged_home(rng, home)
    elif online:
        online_home(home, port)
    else:
        with open(os.path.join(home, "Keshvale.ini"), "w") as f:
            # Either straight to the local table after name entry, or the offer to send (to no server).
            f.write(f"[Keshvale]\nOnline={rng.randrange(2)}\n")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    left, part, ran, sent = frames, 0, 0, set()
    while left > 0:
        count = min(left, segment)
        input_file = os.path.join(folder, f"input-{part}.txt")
        with open(input_file, "w") as f:
            f.write(script(rng, count))
        state = os.path.join(folder, f"state-{part}.json")
        args = [sim, "--home", home, "--seed", str(seed * 1000 + part), "--input", input_file,
                "--frames", str(count), "--state", state]
        if data:
            args += ["--data", data]
        if rng.random() < 0.35:
            args += ["--stage", str(rng.randrange(8)), str(rng.randrange(5))]
        with open(os.path.join(folder, "commands.txt"), "a") as f:
            f.write(" ".join(args) + "\n")
        done = subprocess.run(args, capture_output=True, text=True, env=env)
        with open(os.path.join(folder, f"stderr-{part}.txt"), "w") as f:
            f.write(done.stderr)
        if done.returncode != 0 or done.stderr.strip():
            return seed, False, ran, " ".join(args), done.stderr[-3000:], sent
        with open(state) as f:
            last = json.load(f)
        ran += last["Tick"]
        if online:
            # The server took this entry: its list must show it at the end.
            if last.get("ServerMessage", "").startswith("CONGRATULATIONS"):
                sent.add(("sent", last["EnteredName"]))
            # Every upload follows name entry, so each row on the server must be an entry of a local table.
            sent |= {("local", row["Name"], row["Score"]) for row in last["HighScoreTable"] if row["Name"]}
        left -= count
        part += 1
    return seed, True, ran, "", "", sent


def list_rows(port):
    """(name, score) of every row on the score server's list page, read as the game reads it:
    rows "<BR>name:score:statement:" after the first "Level"."""
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/highscores/highscore.php?gameid=1&show=100", timeout=10) as r:
        page = r.read().decode("latin-1")
    rows = page.split("Level", 1)[-1].split("<BR>")[1:]
    return {(row.split(":")[0], int(row.split(":")[1])) for row in rows if row.count(":") >= 2}


def memory_check(sim, frames, data, out):
    """One runner process over `frames` frames of the attract loop, its resident memory read from /proc twice a second:
    the largest reading of the last quarter may exceed that of the first quarter (after start-up) by at most
    2 MB, so a leak of a byte a frame shows over a few million frames."""
    os.makedirs(out, exist_ok=True)
    input_file = os.path.join(out, "memory-input.txt")
    with open(input_file, "w") as f:
        # Hands off after the intro: the attract loop plays demo after demo (sprites, sounds, stage loads)
        # and nothing can quit the program before its frames are done.
        f.write("5 QUIT\n6\n8 QUIT\n9\n")
    home = os.path.join(out, "memory-home")
    args = [sim, "--home", home, "--seed", "1", "--input", input_file, "--frames", str(frames)]
    if data:
        args += ["--data", data]
    proc = subprocess.Popen(args, stderr=subprocess.PIPE, text=True)
    samples = []
    while proc.poll() is None:
        try:
            with open(f"/proc/{proc.pid}/status") as f:
                rss = next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))
            samples.append(rss)
        except (OSError, StopIteration):
            pass
        time.sleep(0.5)
    err = proc.stderr.read()
    if proc.returncode != 0 or err.strip() or len(samples) < 8:
        print(f"memory: the runner failed or ran too briefly ({len(samples)} readings)\n{err[-3000:]}", flush=True)
        return False
    quarter = len(samples) // 4
    early, late = max(samples[1:quarter + 1]), max(samples[-quarter:])
    print(f"memory: {frames} frames, resident {early // 1024} MB early, {late // 1024} MB late", flush=True)
    return late - early <= 2 * 1024


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("sim")
    p.add_argument("--seeds", default="1-8", help="A-B or a comma list")
    p.add_argument("--frames", type=int, default=40000)
    p.add_argument("--data", help="the runner's assets, when they are not beside it (a clang fuzz build's runner)")
    p.add_argument("--segment", type=int, default=10000, help="frames of one runner process")
    p.add_argument("--jobs", type=int, default=os.cpu_count())
    p.add_argument("--out", default="/tmp/keshvale-soak")
    p.add_argument("--server", help="the scoreserver program: every fourth session then plays online against it")
    p.add_argument("--memory", type=int, metavar="FRAMES",
                   help="instead of the sessions: one runner over FRAMES frames, failing if its memory grows")
    a = p.parse_args()
    if a.memory:
        sys.exit(0 if memory_check(a.sim, a.memory, a.data, a.out) else 1)
    port, server = 0, None
    if a.server:
        # A throw-away list, and no rate limits: every session comes from this one address.
        server = subprocess.Popen([a.server, "--port", "0", "--db", ":memory:", "--upload-rate", "0", "--list-rate", "0"],
                                  stdout=subprocess.PIPE, text=True)
        port = int(server.stdout.readline().split()[1])  # "PORT n" once it listens
    if "-" in a.seeds:
        lo, hi = map(int, a.seeds.split("-"))
        seeds = range(lo, hi + 1)
    else:
        seeds = [int(s) for s in a.seeds.split(",")]
    failed, sent = 0, set()
    with ThreadPoolExecutor(a.jobs) as pool:
        for seed, ok, ran, cmd, err, names in pool.map(lambda s: run(a.sim, s, a.frames, a.out, port, a.segment, a.data), seeds):
            print(f"seed {seed}: {f'ok, {ran} frames played' if ok else 'FAILED'}", flush=True)
            sent |= names
            if not ok:
                failed += 1
                print(f"  {cmd}\n{err}", flush=True)
    if server:
        listed = list_rows(port)
        acknowledged = {s[1] for s in sent if s[0] == "sent"}
        local = {(s[1], s[2]) for s in sent if s[0] == "local"}
        missing = sorted(n for n in acknowledged if n not in {name for name, _ in listed})
        unknown = sorted(r for r in listed if r not in local)
        print(f"online: {len(listed)} rows arrived on the server, {len(acknowledged)} acknowledged at a run's end",
              flush=True)
        if missing or unknown:
            failed += 1
            print(f"  acknowledged but not listed: {missing}; listed but entered nowhere: {unknown}", flush=True)
        server.terminate()
        server.wait()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
