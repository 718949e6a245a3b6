"""Headless Chromium driven through the DevTools protocol over a pipe (--remote-debugging-pipe), and
a static web server on 127.0.0.1 that the tests start and stop: no fixed port, no fixed folder."""
import base64
import functools
import http.client
import http.server
import json
import os
import select
import shutil
import subprocess
import tempfile
import threading
import time


class Server:
    """Serves a folder on 127.0.0.1 at a free port until stopped. With proxy (a path prefix and a
    port), requests under that prefix go to 127.0.0.1 at that port instead, as a web server in front
    of the score server does; their paths are kept in forwarded."""

    def __init__(self, folder, proxy=None):
        forwarded = self.forwarded = []

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                if not proxy or not self.path.startswith(proxy[0]):
                    return super().do_GET()
                forwarded.append(self.path)
                connection = http.client.HTTPConnection('127.0.0.1', proxy[1], timeout=10)
                try:
                    connection.request('GET', self.path)
                    answer = connection.getresponse()
                    body = answer.read()
                    self.send_response(answer.status)
                    self.send_header('Content-Type', answer.getheader('Content-Type', 'text/html'))
                    self.send_header('Content-Length', str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                finally:
                    connection.close()

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                pass  # a browser that closes mid-download is no error of the test's

        handler = functools.partial(Quiet, directory=folder)
        self.httpd = Server(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """One headless Chromium with one page; send() runs a DevTools command on that page."""

    def __init__(self, chromium='chromium', size=(900, 700), extra=()):
        self.profile = tempfile.mkdtemp(prefix='kesh-chromium-')
        self.console = []
        self.next_id = 0
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()

        def pipes():
            # Chromium reads commands on fd 3 and writes answers on fd 4.
            os.dup2(to_chrome_r, 3)
            os.dup2(from_chrome_w, 4)
            # dup2 onto the same number keeps the pipe's close-on-exec flag: clear it either way.
            os.set_inheritable(3, True)
            os.set_inheritable(4, True)

        args = [chromium, '--headless=new', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--no-default-browser-check',
                f'--user-data-dir={self.profile}', f'--window-size={size[0]},{size[1]}',
                '--remote-debugging-pipe', *extra, 'about:blank']
        if os.geteuid() == 0:
            args.insert(1, '--no-sandbox')  # Chromium refuses to run as root inside its sandbox
        self.proc = subprocess.Popen(args, preexec_fn=pipes, close_fds=False,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b''
        target = self.send('Target.createTarget', {'url': 'about:blank'}, session=False)['targetId']
        self.session = self.send('Target.attachToTarget', {'targetId': target, 'flatten': True},
                                 session=False)['sessionId']
        self.send('Runtime.enable')
        self.send('Page.enable')

    def _read(self, timeout):
        deadline = time.monotonic() + timeout
        while b'\0' not in self.buffer:
            if time.monotonic() > deadline:
                raise TimeoutError('no answer from Chromium')
            ready, _, _ = select.select([self.from_chrome], [], [], 1.0)
            if ready:
                chunk = os.read(self.from_chrome, 1 << 20)
                if not chunk:
                    raise RuntimeError('Chromium closed its pipe')
                self.buffer += chunk
        message, self.buffer = self.buffer.split(b'\0', 1)
        return json.loads(message)

    def send(self, method, params=None, session=True, timeout=60):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params or {}}
        if session:
            message['sessionId'] = self.session
        os.write(self.to_chrome, json.dumps(message).encode() + b'\0')
        while True:
            answer = self._read(timeout)
            if answer.get('method') == 'Runtime.consoleAPICalled':
                self.console.append(' '.join(str(a.get('value', a.get('description', '')))
                                             for a in answer['params']['args']))
            elif answer.get('method') == 'Runtime.exceptionThrown':
                details = answer['params']['exceptionDetails']
                self.console.append('exception: ' + details.get('exception', {}).get('description', details.get('text', '')))
            if answer.get('id') == self.next_id:
                if 'error' in answer:
                    raise RuntimeError(f'{method}: {answer["error"]}')
                return answer.get('result', {})

    def evaluate(self, expression):
        result = self.send('Runtime.evaluate', {'expression': expression, 'returnByValue': True,
                                                'awaitPromise': True})
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def wait_for(self, expression, timeout=60, what=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # the page is between two documents
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError(f'waited {timeout} s for {what or expression}; console: {self.console[-10:]}')

    def key(self, kind, key, code, vk, text=None):
        params = {'type': kind, 'key': key, 'code': code, 'windowsVirtualKeyCode': vk,
                  'nativeVirtualKeyCode': vk}
        if text:
            params['text'] = text
        self.send('Input.dispatchKeyEvent', params)

    def screenshot(self, path, selector='#canvas'):
        box = self.evaluate(f'(() => {{ const r = document.querySelector("{selector}").getBoundingClientRect();'
                            f' return [r.x, r.y, r.width, r.height]; }})()')
        shot = self.send('Page.captureScreenshot', {'format': 'png', 'clip': {
            'x': box[0], 'y': box[1], 'width': box[2], 'height': box[3], 'scale': 1}})
        with open(path, 'wb') as out:
            out.write(base64.b64decode(shot['data']))

    def close(self):
        try:
            self.send('Browser.close', session=False, timeout=10)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self.to_chrome)
        os.close(self.from_chrome)
        shutil.rmtree(self.profile, ignore_errors=True)
