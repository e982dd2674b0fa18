// The page's own controls around the canvas (hosts/web/index.html): the
// toolbar's buttons, the help for them, the name field a touch screen types
// into, and dropping files on the page. After any button the keys go to the
// game again; under a mouse the canvas never loses them at all.
mergeInto(LibraryManager.library, {
  $QuarnexControls__deps: ['$QuarnexPage', '$QuarnexFiles'],
  $QuarnexControls: {
    typed: '',  // what the name field held at its last change, as the game has it

    button: function(id, action) {
      var button = document.getElementById(id);
      if (!button) return;
      button.addEventListener('mousedown', function(event) { event.preventDefault(); });
      button.addEventListener('click', function() {
        action();
        QuarnexPage.canvas.focus();
      });
    },

    toggleHelp: function() {
      var help = document.getElementById('help-text');
      var button = document.getElementById('help');
      help.hidden = !help.hidden;
      button.setAttribute('aria-expanded', help.hidden ? 'false' : 'true');
    },

    open: function() {
      var controls = QuarnexControls;
      var page = QuarnexPage;
      controls.button('fullscreen', page.toggleFullScreen);
      controls.button('hint', function() { page.sendKey('F1'); });
      controls.button('solve', function() { page.sendKey('F2'); });
      controls.button('sound', page.toggleSound);
      controls.button('share', controls.share);
      controls.button('export', QuarnexFiles.exportFolder);
      controls.button('import', function() { document.getElementById('import-file').click(); });
      controls.button('help', controls.toggleHelp);
      page.showSound();
      var picker = document.getElementById('import-file');
      if (picker) {
        picker.addEventListener('change', function() {
          var files = Array.prototype.slice.call(picker.files);
          picker.value = '';
          QuarnexFiles.importFiles(files);
        });
      }
      document.addEventListener('dragover', function(event) { event.preventDefault(); });
      document.addEventListener('drop', function(event) {
        event.preventDefault();
        QuarnexFiles.importFiles(Array.prototype.slice.call(event.dataTransfer.files));
      });
      controls.openNameField();
    },

    // A touch screen has no keys until a text field has the focus: while
    // the game asks for a name, this one does, and what changes in it is
    // typed into the game (an input method may replace a whole word, so
    // the change is worked out from the field's text before and after).
    openNameField: function() {
      var controls = QuarnexControls;
      var page = QuarnexPage;
      var field = document.getElementById('name');
      if (!field) return;
      field.addEventListener('input', function() {
        var before = Array.from(controls.typed), after = Array.from(field.value);
        var same = 0;
        while (same < before.length && same < after.length && before[same] === after[same]) ++same;
        for (var i = same; i < before.length; ++i) page.sendKey('Backspace');
        for (var j = same; j < after.length; ++j) page.sendKey(after[j], '');
        controls.typed = field.value;
      });
      field.addEventListener('keydown', function(event) {
        if (event.key !== 'Enter' && event.key !== 'Escape') return;
        event.preventDefault();
        page.sendKey(event.key);
      });
    },

    // The link of the game in play: the system's share sheet on a touch
    // screen that has one, the clipboard elsewhere, and the link itself in
    // the status line whatever happens.
    share: function() {
      var status = document.getElementById('status');
      var fragment = UTF8ToString(_webShareFragment());
      if (!fragment) {
        status.textContent = 'Only a game of a built-in board can be shared: start one first.';
        return;
      }
      var link = location.href.replace(/#.*$/, '') + '#' + fragment;
      window.quarnexSharedLink = link;
      status.textContent = 'The link of this game: ' + link;
      if (navigator.share && QuarnexControls.touchScreen()) {
        navigator.share({title: 'Quarnex', url: link}).catch(function() {});
      } else if (navigator.clipboard) {
        navigator.clipboard.writeText(link).then(function() {
          status.textContent = 'The link of this game is copied: ' + link;
        }, function() {});
      }
    },

    touchScreen: function() {
      return !!(window.matchMedia && matchMedia('(pointer: coarse)').matches);
    },

    showNameField: function(shown) {
      var controls = QuarnexControls;
      var field = document.getElementById('name');
      var label = document.getElementById('name-entry');
      if (!field || !label) return;
      var wanted = shown && controls.touchScreen();
      if (wanted === !label.hidden) return;
      label.hidden = !wanted;
      field.value = controls.typed = '';
      if (wanted) {
        field.focus();
      } else if (document.activeElement === field) {
        QuarnexPage.canvas.focus();
      }
    },
  },
});
