// The page's own screens over the game, in the game's words: one message with at most one button
// (the game open in another tab, the game ended), and a short notice at the top that goes by.
//   PellixScreen.show(text[, buttonText, onPress])  PellixScreen.hide()  PellixScreen.notice(text)
window.PellixScreen = (function () {
  'use strict';
  var NOTICE_MS = 6000;
  var screen = null;

  function hide() {
    if (screen) screen.remove();
    screen = null;
  }

  function show(text, buttonText, onPress) {
    hide();
    screen = document.createElement('div');
    screen.id = 'pellix-screen';
    var message = document.createElement('p');
    message.textContent = text;
    screen.appendChild(message);
    if (buttonText) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = buttonText;
      button.onclick = function () { button.disabled = true; onPress(); };
      screen.appendChild(button);
    }
    document.body.appendChild(screen);
    var status = document.getElementById('status');
    if (status) status.remove();
  }

  function notice(text) {
    var note = document.createElement('div');
    note.id = 'pellix-notice';
    note.setAttribute('role', 'status');
    note.textContent = text;
    document.body.appendChild(note);
    setTimeout(function () { note.remove(); }, NOTICE_MS);
  }

  return {show: show, hide: hide, notice: notice};
})();
