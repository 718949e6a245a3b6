"""What the browser tests share: the runner's keys as DevTools key events, a replay of a runner script
through them at its ticks, the difference of two frames, and a list of checks."""
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def script_events(path, offset):
    """A runner input script's (tick, keys) lines, every tick moved by offset."""
    events = []
    with open(path) as script:
        for line in script:
            fields = line.split('#', 1)[0].split()
            if fields:
                events.append((int(fields[0]) + offset, fields[1:]))
    return events


def write_script(events, path):
    with open(path, 'w') as script:
        for tick, keys in events:
            script.write(' '.join([str(tick)] + keys) + '\n')
    return path


# The runner's key names as DevTools key events: key, code, Windows virtual key.
KEYS = {
    'UP': ('ArrowUp', 'ArrowUp', 38), 'DOWN': ('ArrowDown', 'ArrowDown', 40),
    'LEFT': ('ArrowLeft', 'ArrowLeft', 37), 'RIGHT': ('ArrowRight', 'ArrowRight', 39),
    'FIRE1': ('1', 'Digit1', 49), 'FIRE2': (' ', 'Space', 32), 'SPACE': (' ', 'Space', 32),
    'QUIT': ('Escape', 'Escape', 27), 'ESC': ('Escape', 'Escape', 27), 'PAUSE': ('p', 'KeyP', 80),
    'ENTER': ('Enter', 'Enter', 13), 'TAB': ('Tab', 'Tab', 9),
}


# Root-mean-square difference (0..1) of two frames scaled to 200 x 150: the same frame drawn by
# WebGL and by the runner's software renderer differ by about 0.01, two different screens by 0.15+.
SAME = 0.05


def difference(a, b, out):
    small = []
    for i, path in enumerate((a, b)):
        small.append(os.path.join(out, f'.small{i}.png'))
        subprocess.run(['convert', path, '-resize', '200x150!', small[-1]], check=True)
    result = subprocess.run(['compare', '-metric', 'RMSE', small[0], small[1], 'null:'],
                            capture_output=True, text=True)
    return float(result.stderr.split('(')[1].split(')')[0])


class Check:
    def __init__(self):
        self.failures = []

    def __call__(self, ok, text):
        print(('ok    ' if ok else 'FAIL  ') + text)
        if not ok:
            self.failures.append(text)


def play_session(browser, events, shots, shots_dir, check):
    """Replays the script's keys and takes the screenshots, each at its tick; returns the sound's
    state before the first key."""
    held = set()
    pending = sorted([(t, 'keys', keys) for t, keys in events] +
                     [(t + 1, 'shot', name) for t, name in shots])
    audio_before = None
    for tick, kind, what in pending:
        browser.evaluate(f'keshTest.holdAt({tick})')
        browser.wait_for(f'keshTest.ticks() >= {tick}', 120, f'tick {tick}')
        if browser.evaluate('keshTest.ticks()') != tick:
            check(False, f'the game waits at tick {tick}')
        if kind == 'shot':
            browser.screenshot(os.path.join(shots_dir, f'{what}-{tick - 1:06d}.png'))
            continue
        if audio_before is None:
            audio_before = browser.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"')
        wanted = {k for k in what if not k.startswith('text:')}
        for name in sorted(held - wanted):
            browser.key('keyUp', *KEYS[name])
        for name in sorted(wanted - held):
            browser.key('keyDown', *KEYS[name])
        held = wanted
        for word in (k[5:] for k in what if k.startswith('text:')):
            for c in word:
                code = f'Key{c.upper()}' if c.isalpha() else f'Digit{c}'
                browser.key('keyDown', c, code, ord(c.upper()), text=c)
                browser.key('keyUp', c, code, ord(c.upper()))
    return audio_before


def compare_shots(check, shots, shots_dir, native_dir, out):
    """Each screenshot against the runner's frame of its tick, and nearer to it than to the others."""
    for tick, name in shots:
        shot = os.path.join(shots_dir, f'{name}-{tick:06d}.png')
        own = difference(shot, os.path.join(native_dir, f'frame-{tick:06d}.png'), out)
        others = [difference(shot, os.path.join(native_dir, f'frame-{t:06d}.png'), out)
                  for t, n in shots if n != name]
        check(own <= SAME and own < min(others) / 2,
              f'{name} (tick {tick}) as the runner draws it: {own:.3f}, other screens from {min(others):.3f}')


def close(browser, out):
    """Closes the browser, leaving the page's console in out."""
    with open(os.path.join(out, 'console.txt'), 'w') as log:
        log.write('\n'.join(browser.console) + '\n')
    browser.close()
