// The page's side of the web host (declared in web_page.h): the canvas and
// its fitting to the page, the player's keys, pointer and touches, the waits
// those events (and the page being shown again or hidden) end early, Web
// Audio, full screen, the toolbar's keys, the name field of touch devices,
// and the saved-files folder kept in IndexedDB.
mergeInto(LibraryManager.library, {
  $QuarnexPage: {
    canvas: null,
    context: null,
    frame: null,      // the game's 640x480 pixels; the canvas shows them scaled
    frameContext: null,
    image: null,
    scale: 1,         // canvas pixels per game pixel: a whole number
    muted: false,
    resume: null,     // ends the program's current wait; null when it runs
    hidden: false,    // the page was hidden since the program last looked
    audio: null,      // the AudioContext, from the first key or click on
    audioNode: null,  // its worklet, once loaded
    audioState: 0,    // see quarnex_audio_state
    audioWokenAt: 0,
    SampleBuffer: 1024,  // samples per block sent to the audio worklet: about 21 ms

    // Wakes a waiting program once the event handler has returned.
    wake: function() {
      var resume = QuarnexPage.resume;
      if (resume) Promise.resolve().then(resume);
    },

    // The canvas's size on the page: the largest whole number of device
    // pixels per game pixel that fits, so every game pixel is the same size
    // and sharp; on a touch screen, where room is scarce, the largest size
    // that fits at all. Its backing store is the next whole multiple of
    // 640x480 at or above that, which the browser samples down to the
    // shown size by nearest pixel, so no pixel is ever a blend of two.
    fit: function() {
      var page = QuarnexPage;
      var canvas = page.canvas;
      var stage = canvas.parentElement;
      var ratio = window.devicePixelRatio || 1;
      // The stage's whole device pixels, so the canvas starts on one and
      // never reaches past the stage into the toolbar.
      var box = stage.getBoundingClientRect();
      var left = Math.ceil(box.left * ratio), top = Math.ceil(box.top * ratio);
      var across = Math.floor((box.left + box.width) * ratio) - left;
      var down = Math.floor((box.top + box.height) * ratio) - top;
      var fill = Math.max(0, Math.min(across / 640, down / 480));
      var touch = window.matchMedia && matchMedia('(pointer: coarse)').matches;
      var shown = fill >= 1 && !touch ? Math.floor(fill) : fill;  // device pixels per game pixel
      var width = Math.floor(640 * shown), height = Math.floor(480 * shown);  // device pixels
      canvas.style.width = width / ratio + 'px';
      canvas.style.height = height / ratio + 'px';
      canvas.style.left = (left + Math.floor((across - width) / 2)) / ratio - box.left + 'px';
      canvas.style.top = (top + Math.floor((down - height) / 2)) / ratio - box.top + 'px';
      var scale = Math.max(1, Math.ceil(shown - 1e-9));
      if (scale !== page.scale || canvas.width !== 640 * scale) {
        page.scale = scale;
        canvas.width = 640 * scale;
        canvas.height = 480 * scale;
        page.context = canvas.getContext('2d', {alpha: false});
        page.context.imageSmoothingEnabled = false;
        page.drawRows(0, 480);
      }
    },

    // The stage's size in device pixels changes with the window, full
    // screen, the toolbar's lines (a longer status can wrap them), the
    // zoom or a move to another screen: each is a change of the stage's
    // device-pixel box.
    watchStage: function() {
      var page = QuarnexPage;
      var stage = page.canvas.parentElement;
      if (!window.ResizeObserver) {
        window.addEventListener('resize', page.fit);
        return;
      }
      var observer = new ResizeObserver(function() { page.fit(); });
      try {
        observer.observe(stage, {box: 'device-pixel-content-box'});
      } catch (e) {
        observer.observe(stage);
        window.addEventListener('resize', page.fit);  // for the ratio
      }
    },

    drawRows: function(top, rows) {
      var page = QuarnexPage;
      var scale = page.scale;
      page.context.drawImage(page.frame, 0, top, 640, rows, 0, top * scale, 640 * scale, rows * scale);
    },

    toggleFullScreen: function() {
      var stage = QuarnexPage.canvas.parentElement;
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(function() {});
      } else if (stage.requestFullscreen) {
        stage.requestFullscreen().catch(function() {});
      }
      QuarnexPage.canvas.focus();
    },

    // A browser lets a page make sound only after a key or a click. The
    // worklet asks for a block whenever it runs short; a block is rendered
    // from the game's sound queue on the page's thread.
    startAudio: function() {
      var page = QuarnexPage;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (page.audio || !Context || !window.AudioWorkletNode) return;
      try {
        var audio = new Context();
        page.audio = audio;
        Module['quarnexAudio'] = audio;  // for bench/ and the tests
        page.audioState = 2;
        page.audioWokenAt = performance.now();
        audio.resume().catch(function() {});
        audio.audioWorklet.addModule('quarnex-audio.js').then(function() {
          var node = new AudioWorkletNode(audio, 'quarnex-speaker',
                                          {numberOfInputs: 0, outputChannelCount: [1]});
          node.port.onmessage = function() {
            var block = new Float32Array(page.SampleBuffer);
            var at = _webRenderSound(block.length, audio.sampleRate) >> 1;
            for (var i = 0; i < block.length; ++i) block[i] = HEAP16[at + i] / 32768;
            node.port.postMessage(block, [block.buffer]);
          };
          node.connect(audio.destination);
          page.audioNode = node;
          Module['quarnexAudioNode'] = node;
        }).catch(function() {
          page.audio = null;  // silence, not an error
        });
      } catch (e) {
        page.audio = null;
      }
    },

    // What is queued in the worklet is dropped, so no old tone plays when
    // the audio wakes.
    restAudio: function() {
      var page = QuarnexPage;
      page.audioState = 1;
      if (page.audioNode) page.audioNode.port.postMessage('flush');
      page.audio.suspend().catch(function() {});
    },

    toggleSound: function() {
      var page = QuarnexPage;
      page.muted = !page.muted;
      try { localStorage.setItem('quarnex-muted', page.muted ? '1' : ''); } catch (e) {}
      if (page.muted && page.audio && page.audioState === 2) page.restAudio();
      page.showSound();
      page.wake();
    },

    showSound: function() {
      var button = document.getElementById('sound');
      if (!button) return;
      button.setAttribute('aria-pressed', QuarnexPage.muted ? 'false' : 'true');
      button.textContent = QuarnexPage.muted ? 'Sound off' : 'Sound on';
    },

    // A key for the game from the page's own controls, as if typed.
    sendKey: function(key, code) {
      Module['quarnexKeysSent'].push(key);  // for the tests
      var sp = stackSave();
      _webKeyDown(allocateUTF8OnStack(key), allocateUTF8OnStack(code || key), 0, 0, 0);
      stackRestore(sp);
      QuarnexPage.wake();
    },

    onKeyDown: function(event) {
      var page = QuarnexPage;
      page.startAudio();
      if (event.isComposing) return;
      // The game has no backward Tab (both hosts give Shift+Tab as Tab), so
      // Shift+Tab is the keyboard's way out of the game to the page's
      // controls, as a browser does it everywhere else.
      if (event.key === 'Tab' && event.shiftKey) return;
      var sp = stackSave();
      var used = _webKeyDown(allocateUTF8OnStack(event.key), allocateUTF8OnStack(event.code),
                             event.ctrlKey, event.altKey, event.metaKey);
      stackRestore(sp);
      if (!used) return;
      event.preventDefault();
      if (used === 2) page.toggleFullScreen();
      page.wake();
    },

    onPointer: function(event) {
      var page = QuarnexPage;
      var canvas = page.canvas;
      if (event.type === 'pointerdown') {
        canvas.focus();
        page.startAudio();
        try { canvas.setPointerCapture(event.pointerId); } catch (e) {}
      }
      // A lifted finger holds nothing, whatever it reports.
      var lifted = event.type === 'pointercancel' ||
                   (event.type === 'pointerup' && event.pointerType !== 'mouse');
      var box = canvas.getBoundingClientRect();
      _webPointer(event.clientX - box.left, event.clientY - box.top, box.width, box.height,
                  lifted ? 0 : event.buttons);
      if (event.type !== 'pointermove') event.preventDefault();
      page.wake();
    },
  },

  quarnex_open_canvas__deps: ['$QuarnexPage', '$QuarnexControls', '$QuarnexFiles'],
  quarnex_open_canvas: function() {
    var page = QuarnexPage;
    var canvas = Module['canvas'] || document.getElementById('screen');
    if (!canvas || !canvas.getContext) return 0;
    page.canvas = canvas;
    page.frame = document.createElement('canvas');
    page.frame.width = 640;
    page.frame.height = 480;
    page.frameContext = page.frame.getContext('2d', {alpha: false});
    page.image = page.frameContext.createImageData(640, 480);
    Module['quarnexFrame'] = page.frame;  // the game's own pixels, for the tests
    page.scale = 0;
    page.fit();
    page.watchStage();
    try { page.muted = localStorage.getItem('quarnex-muted') === '1'; } catch (e) {}
    // A hidden page's timers are held back, by a minute at a time after a
    // while: shown again, the program catches up at once (the play clock).
    // A hidden page may be discarded without a word, so the program is
    // woken to keep the player's work while it can (quarnex_take_hide).
    var noteHide = function() {
      page.hidden = true;
      page.wake();
    };
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'visible') page.wake();
      else noteHide();
    });
    window.addEventListener('pagehide', noteHide);
    canvas.addEventListener('keydown', page.onKeyDown);
    ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'].forEach(function(type) {
      canvas.addEventListener(type, page.onPointer);
    });
    canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    QuarnexControls.open();
    canvas.focus();
    Module['quarnexPresents'] = 0;
    Module['quarnexKeysSent'] = [];
    Module['quarnexWakes'] = 0;  // returns from waits, for bench/
    return 1;
  },

  quarnex_close_canvas__deps: ['$QuarnexPage'],
  quarnex_close_canvas: function() {
    QuarnexPage.canvas.style.cursor = 'default';
  },

  quarnex_present__deps: ['$QuarnexPage'],
  quarnex_present: function(frame, top, rows) {
    var page = QuarnexPage;
    var RowBytes = 640 * 4;
    var start = frame + top * RowBytes;
    page.image.data.set(HEAPU8.subarray(start, start + rows * RowBytes), top * RowBytes);
    page.frameContext.putImageData(page.image, 0, 0, 0, top, 640, rows);
    page.drawRows(top, rows);
    Module['quarnexPresents']++;
    Module['quarnexLastPresent'] = performance.now();
  },

  quarnex_show_cursor__deps: ['$QuarnexPage'],
  quarnex_show_cursor: function(shown) {
    QuarnexPage.canvas.style.cursor = shown ? 'default' : 'none';
  },

  quarnex_wait__deps: ['$QuarnexPage', '$Asyncify'],
  quarnex_wait: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      var page = QuarnexPage;
      var timer = 0;
      var resume = function() {
        if (page.resume !== resume) return;  // already resumed
        page.resume = null;
        clearTimeout(timer);
        Module['quarnexWakes']++;
        wakeUp();
      };
      page.resume = resume;
      if (milliseconds >= 0) timer = setTimeout(resume, milliseconds);
    });
  },

  quarnex_take_hide__deps: ['$QuarnexPage'],
  quarnex_take_hide: function() {
    var hidden = QuarnexPage.hidden;
    QuarnexPage.hidden = false;
    return hidden ? 1 : 0;
  },

  quarnex_seconds_since_midnight: function() {
    var now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
  },

  // 0: no audio (none yet, or it would not start: the queue then runs by
  // the clock); 1: resting; 2: playing, or starting to.
  quarnex_audio_state__deps: ['$QuarnexPage'],
  quarnex_audio_state: function() {
    var page = QuarnexPage;
    if (!page.audio || page.muted) return 0;
    var starting = performance.now() - page.audioWokenAt < 500;
    if (page.audioState === 2 && page.audio.state !== 'running' && !starting) return 0;
    return page.audioState;
  },

  quarnex_audio_rest__deps: ['$QuarnexPage'],
  quarnex_audio_rest: function() {
    QuarnexPage.restAudio();
  },

  quarnex_audio_wake__deps: ['$QuarnexPage'],
  quarnex_audio_wake: function() {
    var page = QuarnexPage;
    page.audioState = 2;
    page.audioWokenAt = performance.now();
    page.audio.resume().catch(function() {});
  },

  quarnex_load_saves__deps: ['$FS', '$IDBFS', '$Asyncify'],
  quarnex_load_saves: function(folder) {
    var path = UTF8ToString(folder);
    return Asyncify.handleSleep(function(wakeUp) {
      try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
      } catch (e) {
        wakeUp(0);
        return;
      }
      FS.syncfs(true, function(error) { wakeUp(error ? 0 : 1); });
    });
  },

  quarnex_store_saves__deps: ['$QuarnexFiles', '$Asyncify'],
  quarnex_store_saves: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      QuarnexFiles.store().then(function(stored) { wakeUp(stored ? 1 : 0); });
    });
  },

  quarnex_link_fragment: function() {
    var fragment = location.hash.replace(/^#/, '');
    try {
      fragment = decodeURIComponent(fragment);
    } catch (e) {}  // then as it stands, which the game refuses with its reason
    return allocateUTF8(fragment);
  },

  quarnex_show_failure: function(message) {
    var status = document.getElementById('status');
    if (status) status.textContent = UTF8ToString(message);
  },

  // The last frame would stand as if the game had frozen: the page says
  // the game has ended instead, and offers to start it again. A failure's
  // own message stays in the status line.
  quarnex_program_ended__deps: ['$QuarnexPage'],
  quarnex_program_ended: function(exitCode) {
    var ended = document.getElementById('ended');
    if (ended) {
      document.getElementById('stage').hidden = true;
      ended.hidden = false;
      var again = document.getElementById('again');
      if (again) again.focus();
    }
    var status = document.getElementById('status');
    if (status && exitCode === 0) status.textContent = 'Quarnex has ended.';
    Module['quarnexExitCode'] = exitCode;
  },

  quarnex_announce: function(text) {
    var region = document.getElementById('announce');
    if (region) region.textContent = UTF8ToString(text);
  },

  quarnex_name_entry__deps: ['$QuarnexControls'],
  quarnex_name_entry: function(shown) {
    QuarnexControls.showNameField(shown !== 0);
  },
});
