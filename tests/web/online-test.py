#!/usr/bin/env python3
"""The web version's online list through a real score server beside the page: the test starts
scoreserver on a free port and serves the site with highscores/ forwarded to it, as a web server in
front of the score server does. In headless Chromium the game (held at tick 0, fixed seed, the send
page switched on in its configuration) plays the game-over session to name entry, sends the score,
opens the score table and the online list. The server must hold the entry, the game's program folder
the list it fetched, and the screens must be the ones the native runner draws against a server of
its own.

  online-test.py --site build-web/site --native build/bin/keshvale-sim --data build/bin
                 --scoreserver build/bin/scoreserver --out DIR
"""
import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, Server  # noqa: E402
from replay import ROOT, Check, close, compare_shots, play_session, script_events, write_script  # noqa: E402

SEED = '3'
OFFSET = 300  # the intro plays until the session's first key
# After name entry: Fire sends, Down and Fire open the score table, Right and Fire the online list.
AFTER_NAME_ENTRY = [(1560, ['FIRE1']), (1562, []), (1620, ['DOWN']), (1622, []), (1630, ['FIRE1']),
                    (1632, []), (1780, ['RIGHT']), (1782, []), (1800, ['FIRE1']), (1802, [])]
SHOTS = [(1900, 'sent'), (2190, 'onlinelist')]
# The send page instead of the score table after name entry ("Online" is the setting that skips it).
CONFIGURATION = '[Keshvale]\nOnline=0\n'


class ScoreServer:
    """scoreserver on 127.0.0.1 at a free port with its list in memory and no rate limits."""

    def __init__(self, program):
        self.program = program
        self.proc = subprocess.Popen([program, '--port', '0', '--db', ':memory:', '--upload-rate', '0',
                                      '--list-rate', '0'], stdout=subprocess.PIPE, text=True)
        first = self.proc.stdout.readline().split()
        if first[:1] != ['PORT']:
            raise RuntimeError(f'scoreserver did not start: {first}')
        self.port = int(first[1])

    def list_page(self):
        """The game's own list as the server answers it."""
        import http.client
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        connection.request('GET', '/highscores/highscore.php?gameid=1&show=100')
        return connection.getresponse().read().decode('utf-8', 'replace')

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=15)


def session(out):
    events = [e for e in script_events(os.path.join(ROOT, 'tests', 'golden', 'gameover.txt'), 0) if e[0] < 1560]
    events = [(t + OFFSET, keys) for t, keys in events + AFTER_NAME_ENTRY]
    return events, write_script(events, os.path.join(out, 'session.txt'))


def native_frames(a, script, frames_dir):
    """The runner's frames of the same session against a score server of its own."""
    server = ScoreServer(a.scoreserver)
    try:
        home = os.path.join(a.out, 'home')
        os.makedirs(home)
        with open(os.path.join(home, 'Keshvale.ini'), 'w') as ini:
            ini.write(CONFIGURATION + f'[ONLINE]\nHost=127.0.0.1\nPort={server.port}\n')
        subprocess.run([a.native, '--data', a.data, '--home', home, '--seed', SEED, '--input', script,
                        '--frames', str(max(t for t, _ in SHOTS) + 1), '--png', frames_dir,
                        '--png-at', ','.join(str(t) for t, _ in SHOTS)], check=True)
    finally:
        server.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--native', required=True, help='the native keshvale-sim')
    parser.add_argument('--data', required=True, help="the native runner's content")
    parser.add_argument('--scoreserver', required=True)
    parser.add_argument('--out', required=True, help='the folder for the screenshots and frames')
    parser.add_argument('--chromium', default='chromium')
    a = parser.parse_args()
    shutil.rmtree(a.out, ignore_errors=True)
    native_dir, shots_dir = os.path.join(a.out, 'native'), os.path.join(a.out, 'browser')
    os.makedirs(shots_dir)
    events, script = session(a.out)
    native_frames(a, script, native_dir)

    check = Check()
    scores = ScoreServer(a.scoreserver)
    site = Server(a.site, proxy=('/highscores/', scores.port))
    browser = Browser(a.chromium)
    try:
        url = f'{site.url}index.html?seed={SEED}&hold=0'
        browser.send('Page.navigate', {'url': url})
        browser.wait_for('window.Module && Module.calledRun === true', 120, 'the game to start')
        check(browser.evaluate('Module.keshScoreServer') is True, 'the page finds the score server beside it')
        # The configuration goes into the browser's copy of the program folder, read at the next start.
        browser.evaluate(f'(() => {{ Module.FS.writeFile("/keshvale/Keshvale.ini", {CONFIGURATION!r});'
                         ' window.keshStored = false; Module.FS.syncfs(false, () => { window.keshStored = true; }); })()')
        browser.wait_for('window.keshStored === true', 30, 'the configuration to be stored')
        browser.send('Page.navigate', {'url': url})
        browser.wait_for('window.Module && Module.calledRun === true && window.keshStored === undefined', 120,
                         'the game to start again')
        play_session(browser, events, SHOTS, shots_dir, check)

        listed = scores.list_page()
        check('ABC:0:DONE' in listed, f'the server holds the score sent from the browser: {listed[-80:]!r}')
        uploads = [p for p in site.forwarded if p.startswith('/highscores/highscore_upload.php?sequence=')]
        check(len(uploads) == 1, f'the upload went through the page\'s own server: {site.forwarded}')
        fetched = bytes(browser.evaluate('Array.from(Module.FS.readFile("/keshvale/Highscoreliste.html"))') or [])
        check(b'ABC:0:DONE' in fetched, 'the game kept the list it fetched in its program folder')
        compare_shots(check, SHOTS, shots_dir, native_dir, a.out)
    finally:
        close(browser, a.out)
        site.stop()
        scores.stop()
    print(f'{len(check.failures)} of the checks failed; screenshots in {shots_dir}')
    return 1 if check.failures else 0


if __name__ == '__main__':
    sys.exit(main())
