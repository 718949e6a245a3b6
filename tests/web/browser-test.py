#!/usr/bin/env python3
"""The web version in a real browser (headless Chromium, served from 127.0.0.1 by a server this test
starts and stops). The game starts held at tick 0 with a fixed seed; the test replays the golden
game-over session (tests/golden/gameover.txt, 300 ticks later so that the intro shows first) through
DevTools key events, each at its tick, and compares screenshots of the canvas with the native
runner's frames of the same ticks (scaled to one size first: the page scales the canvas). Then it
reloads the page and finds the high score entered in the program folder the browser kept.

  browser-test.py --site build-web/site --native build/bin/keshvale-sim --data build/bin --out DIR
Screenshots, the runner's frames and the page's console are left in DIR.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, Server  # noqa: E402
from replay import ROOT, Check, close, compare_shots, play_session, script_events, write_script  # noqa: E402

SEED = '3'
OFFSET = 300  # the golden session's ticks move this much later: the intro plays until then
# The screens the test looks at: tick, name, what the frame shows.
SHOTS = [(300, 'intro'), (320, 'mainmenu'), (600, 'stagemap'), (1150, 'play'), (1800, 'nameentry'),
         (1845, 'scoretable')]

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--native', required=True, help='the native keshvale-sim')
    parser.add_argument('--data', required=True, help="the native runner's content")
    parser.add_argument('--out', required=True, help='the folder for the screenshots and frames')
    parser.add_argument('--chromium', default='chromium')
    a = parser.parse_args()
    shutil.rmtree(a.out, ignore_errors=True)
    native_dir, shots_dir = os.path.join(a.out, 'native'), os.path.join(a.out, 'browser')
    os.makedirs(os.path.join(a.out, 'home'))
    os.makedirs(shots_dir)
    events = script_events(os.path.join(ROOT, 'tests', 'golden', 'gameover.txt'), OFFSET)
    script = write_script(events, os.path.join(a.out, 'session.txt'))
    last = max(t for t, _ in SHOTS) + 1
    subprocess.run([a.native, '--data', a.data, '--home', os.path.join(a.out, 'home'), '--seed', SEED,
                    '--input', script, '--frames', str(last), '--png', native_dir,
                    '--png-at', ','.join(str(t) for t, _ in SHOTS)], check=True)

    check = Check()
    server = Server(a.site)
    browser = Browser(a.chromium)
    try:
        browser.send('Page.navigate', {'url': f'{server.url}index.html?seed={SEED}&hold=0'})
        browser.wait_for('document.readyState === "complete"', 30, 'the page')
        check(browser.evaluate('document.querySelector("h1").textContent') == 'KESHVALE', 'the page shows the title')
        emblem = browser.evaluate('(() => { const e = document.querySelector("img.emblem");'
                                  ' return [e.complete, e.naturalWidth, e.naturalHeight]; })()')
        check(emblem == [True, 128, 128], f'the page shows the emblem (loaded, 128 x 128): {emblem}')
        favicon = browser.evaluate('document.querySelector("link[rel=icon]").getAttribute("href")')
        check(favicon == browser.evaluate('document.querySelector("img.emblem").getAttribute("src")'),
              f'the favicon is the emblem: {favicon}')
        check(browser.evaluate('document.querySelector("#loading-text").textContent.includes("MB")'),
              'the loading note names the pack size')
        browser.wait_for('window.Module && Module.calledRun === true', 120, 'the game to start')
        check(browser.evaluate('!document.querySelector("#canvas").hidden && document.querySelector("#loading").hidden'),
              'the canvas replaces the loading bar')
        canvas = browser.evaluate('(() => { const c = document.querySelector("#canvas"); return [c.width, c.height, c.clientWidth, c.clientHeight]; })()')
        check(canvas[:2] == [800, 600] and abs(canvas[2] * 3 - canvas[3] * 4) <= 4,
              f'the canvas keeps the frame\'s shape when scaled: {canvas}')
        # Sound: the context waits for the first key; the session's first key is Escape, which browsers do
        # not count as a start for sound, so the page must ask again at the next one; then the game's own
        # samples reach the browser (the loudest sample SDL's audio callback hands over is counted).
        browser.evaluate('(() => { const c = Module.SDL2.audioContext, resume = c.resume.bind(c); c.keshResumes = 0;'
                         ' c.resume = () => { c.keshResumes++; return resume(); };'
                         ' const node = Module.SDL2.audio.scriptProcessorNode, fill = node.onaudioprocess;'
                         ' c.keshLoudest = 0;'
                         ' node.onaudioprocess = (e) => { fill(e); for (let k = 0; k < e.outputBuffer.numberOfChannels; k++)'
                         ' for (const v of e.outputBuffer.getChannelData(k)) c.keshLoudest = Math.max(c.keshLoudest, Math.abs(v)); }; })()')
        audio_before = play_session(browser, events, SHOTS, shots_dir, check)
        check(audio_before == 'suspended', f'sound waits for the first key (before it: {audio_before})')
        check(browser.evaluate('Module.SDL2.audioContext.keshResumes') >= 1, 'the first key starts the sound')
        check(browser.evaluate('Module.SDL2.audioContext.state') == 'running', 'the sound runs after the first key')
        loudest = browser.evaluate('Module.SDL2.audioContext.keshLoudest')
        check(loudest > 0.01, f'the game\'s sound reaches the browser (loudest sample {loudest:.3f})')

        compare_shots(check, SHOTS, shots_dir, native_dir, a.out)

        browser.wait_for('(Module.keshSaves || 0) > 0 && !Module.keshSaving', 30, 'the score to be saved')
        browser.evaluate('window.keshBeforeReload = true')
        browser.send('Page.reload')
        browser.wait_for('!window.keshBeforeReload && window.Module && Module.calledRun === true', 120,
                         'the reloaded game')
        scores = bytes(browser.evaluate('Array.from(Module.FS.readFile("/keshvale/Keshvale.HSC"))') or [])
        check(b'ABC' in scores and b'DONE' in scores, 'the high score entered is there after a reload')
    finally:
        close(browser, a.out)
        server.stop()
    # Without WebGL or WebAssembly the page says so instead of staying blank.
    for flags, script, missing in (
            (['--disable-webgl'], '', 'WebGL'),
            ([], 'delete window.WebAssembly;', 'WebAssembly')):
        server = Server(a.site)
        browser = Browser(a.chromium, extra=flags)
        try:
            if script:
                browser.send('Page.addScriptToEvaluateOnNewDocument', {'source': script})
            browser.send('Page.navigate', {'url': f'{server.url}index.html'})
            browser.wait_for('document.readyState === "complete"', 30, 'the page')
            said = browser.evaluate('(() => { const m = document.querySelector("#message");'
                                    ' return m.hidden ? "" : m.textContent; })()')
            check(missing in said and browser.evaluate('document.querySelector("#canvas").hidden'),
                  f'without {missing} the page says so: "{said}"')
        finally:
            browser.close()
            server.stop()
    print(f'{len(check.failures)} of the checks failed; screenshots in {shots_dir}')
    return 1 if check.failures else 0


if __name__ == '__main__':
    sys.exit(main())
