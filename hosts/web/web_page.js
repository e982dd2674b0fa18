// The page's side of the web host (declared in web_page.h): the canvas and
// its fitting to the page, the player's keys, pointer and touches, the waits
// those events (and the page being shown again or hidden) end early, Web
// Audio, full screen, and the saved-files folder kept in IndexedDB.
mergeInto(LibraryManager.library, {
  $QuarnexPage: {
    canvas: null,
    context: null,
    image: null,
    resume: null,     // ends the program's current wait; null when it runs
    hidden: false,    // the page was hidden since the program last looked
    audio: null,      // the AudioContext, from the first key or click on
    audioState: 0,    // see quarnex_audio_state
    audioWokenAt: 0,
    SampleBuffer: 1024,  // samples per audio callback: about 21 ms

    // Wakes a waiting program once the event handler has returned.
    wake: function() {
      var resume = QuarnexPage.resume;
      if (resume) Promise.resolve().then(resume);
    },

    // The largest whole number of device pixels per game pixel that fits,
    // so every game pixel is the same size and sharp.
    fit: function() {
      var canvas = QuarnexPage.canvas;
      var stage = canvas.parentElement;
      var ratio = window.devicePixelRatio || 1;
      var scale = Math.max(1, Math.floor(Math.min(stage.clientWidth * ratio / 640,
                                                   stage.clientHeight * ratio / 480)));
      canvas.style.width = (640 * scale / ratio) + 'px';
      canvas.style.height = (480 * scale / ratio) + 'px';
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

    // A browser lets a page make sound only after a key or a click.
    startAudio: function() {
      var page = QuarnexPage;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (page.audio || !Context) return;
      try {
        var audio = new Context();
        var node = audio.createScriptProcessor(page.SampleBuffer, 0, 1);
        node.onaudioprocess = function(event) {
          var out = event.outputBuffer.getChannelData(0);
          var at = _webRenderSound(out.length, audio.sampleRate) >> 1;
          for (var i = 0; i < out.length; ++i) out[i] = HEAP16[at + i] / 32768;
        };
        node.connect(audio.destination);
        page.audio = audio;
        Module['quarnexAudio'] = audio;  // for bench/
        page.audioState = 2;
        page.audioWokenAt = performance.now();
        audio.resume().catch(function() {});
      } catch (e) {
        page.audio = null;  // silence, not an error
      }
    },

    onKeyDown: function(event) {
      var page = QuarnexPage;
      page.startAudio();
      if (event.isComposing) return;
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

  quarnex_open_canvas__deps: ['$QuarnexPage'],
  quarnex_open_canvas: function() {
    var page = QuarnexPage;
    var canvas = Module['canvas'] || document.getElementById('screen');
    if (!canvas || !canvas.getContext) return 0;
    page.canvas = canvas;
    canvas.width = 640;
    canvas.height = 480;
    page.context = canvas.getContext('2d', {alpha: false});
    page.image = page.context.createImageData(640, 480);
    page.fit();
    window.addEventListener('resize', page.fit);
    document.addEventListener('fullscreenchange', page.fit);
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
    var button = document.getElementById('fullscreen');
    if (button) {
      // The canvas keeps the focus, so the keys go on reaching the game.
      button.addEventListener('mousedown', function(event) { event.preventDefault(); });
      button.addEventListener('click', page.toggleFullScreen);
    }
    canvas.focus();
    Module['quarnexPresents'] = 0;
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
    page.context.putImageData(page.image, 0, 0, 0, top, 640, rows);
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
    if (!page.audio) return 0;
    var starting = performance.now() - page.audioWokenAt < 500;
    if (page.audioState === 2 && page.audio.state !== 'running' && !starting) return 0;
    return page.audioState;
  },

  quarnex_audio_rest__deps: ['$QuarnexPage'],
  quarnex_audio_rest: function() {
    var page = QuarnexPage;
    page.audioState = 1;
    page.audio.suspend().catch(function() {});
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

  quarnex_store_saves__deps: ['$FS', '$Asyncify'],
  quarnex_store_saves: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      FS.syncfs(false, function(error) { wakeUp(error ? 0 : 1); });
    });
  },

  quarnex_show_failure: function(message) {
    var status = document.getElementById('status');
    if (status) status.textContent = UTF8ToString(message);
  },

  quarnex_program_ended__deps: ['$QuarnexPage'],
  quarnex_program_ended: function(exitCode) {
    // A failure's own message stays.
    var status = document.getElementById('status');
    if (status && exitCode === 0) status.textContent = 'Quarnex has ended. Reload the page to play again.';
    Module['quarnexExitCode'] = exitCode;
  },
});
