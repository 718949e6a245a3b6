// The web version's page: checks what the browser offers, loads the game and its content pack with
// a progress bar, scales the canvas into the page, offers full screen, asks once whether a score
// server stands beside the page, and lets the browser tests hold the game at a tick.
(function() {
  'use strict';
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var loadingText = document.getElementById('loading-text');
  var bar = document.getElementById('loading-bar');
  var message = document.getElementById('message');
  var fullscreen = document.getElementById('fullscreen');
  var query = new URLSearchParams(location.search);

  function say(text) {
    loading.hidden = true;
    canvas.hidden = true;
    fullscreen.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  function webglOffered() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('Keshvale needs WebAssembly, which this browser does not offer. ' +
        'A current Firefox, Chrome, Edge or Safari plays it.');
    return;
  }
  if (!webglOffered()) {
    say('Keshvale draws with WebGL, which this browser does not offer or has switched off ' +
        '(look for hardware acceleration in its settings).');
    return;
  }

  // The whole frame as large as fits, in whole multiples of its size where that fits, centred.
  function fit() {
    var scale = Math.min(stage.clientWidth / 800, stage.clientHeight / 600);
    var integer = scale >= 1;
    if (integer) scale = Math.floor(scale);
    canvas.style.width = Math.floor(800 * scale) + 'px';
    canvas.style.height = Math.floor(600 * scale) + 'px';
    canvas.classList.toggle('integer', integer);
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fullscreen.addEventListener('click', function() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen();
    canvas.focus();
  });

  // The online list is the score server beside the page, if one answers there.
  var answered = new AbortController();
  setTimeout(function() { answered.abort(); }, 5000);
  fetch('highscores/highscore.php?gameid=1&show=100', {cache: 'no-store', signal: answered.signal})
    .then(function(response) { Module.keshScoreServer = response.ok; })
    .catch(function() { Module.keshScoreServer = false; });

  // Browsers start sound only inside a key press, click or touch, and an Escape press does not count
  // (it is often a player's first key, to skip the intro): ask again at every such input until the
  // sound runs, instead of once at the first.
  function startSound() {
    var sdl = window.Module && Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && context.state !== 'running' && context.state !== 'closed') context.resume();
  }
  ['keydown', 'mousedown', 'touchend', 'pointerup'].forEach(function(event) {
    document.addEventListener(event, startSound, true);
  });

  var files = {'keshvale.wasm': keshRelease.wasm, 'keshvale.data': keshRelease.pack};
  var args = ['--window', '--data', '/data', '--home', '/keshvale'];
  if (query.has('seed')) args.push('--seed', query.get('seed'));

  window.Module = {
    canvas: canvas,
    arguments: args,
    keshScoreServer: false,
    locateFile: function(name) { return files[name] || name; },
    // The pack loader reports "Downloading data... (done/total)".
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (!m) return;
      bar.max = Number(m[2]);
      bar.value = Number(m[1]);
      loadingText.textContent = 'Loading Keshvale: ' + (m[1] / 1048576).toFixed(1) + ' of ' +
          (m[2] / 1048576).toFixed(1) + ' MB';
    },
    onRuntimeInitialized: function() {
      // The tests start the game held at a tick, so that they meet it where the runner is.
      if (query.has('hold')) Module._kesh_hold_at(Number(query.get('hold')));
      loading.hidden = true;
      canvas.hidden = false;
      fullscreen.hidden = !document.fullscreenEnabled;
      fit();
      canvas.focus();
    },
    onGameEnded: function() { say('Keshvale has ended. Reload the page to play again.'); },
    onAbort: function() { say('Keshvale stopped with an error. Reload the page to try again.'); },
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); }
  };
  // For the browser tests: the ticks played, and a tick at which the game waits.
  window.keshTest = {
    ticks: function() { return Module._kesh_ticks(); },
    holdAt: function(tick) { Module._kesh_hold_at(tick); }
  };

  var script = document.createElement('script');
  script.src = keshRelease.game;
  script.onerror = function() { say('Keshvale could not be loaded. Reload the page to try again.'); };
  document.body.appendChild(script);
})();
