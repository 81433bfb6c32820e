#!/bin/sh
# Makes the README's pictures with the headless game: docs/menu.png (the main menu of a fresh
# start), docs/game.png (the bot's game after 55 s) and docs/victory.png (the panel of a reached
# target: two saved 128 balls merge into the 256). Usage: docs/screenshots.sh [BUILD_DIR]
set -eu
pellix=${1:-build}/pellix
docs=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$pellix" --headless --host sim --seed 7 --data-dir "$work/menu" --run 3 --screenshot "$docs/menu.png"
"$pellix" --headless --bot --host sim --seed 7 --data-dir "$work/game" --run 55 --screenshot "$docs/game.png"

# A first short run makes the progress store; the saved field then goes in as "ItemRoot".
"$pellix" --headless --scene Game --host sim --seed 7 --data-dir "$work/victory" --run 0.1
sqlite3 "$work/victory/prefs.db" "INSERT OR REPLACE INTO prefs(key, kind, sval) VALUES ('ItemRoot', 2,
  '{\"itemPos\":[{\"criteria\":128,\"isHbBall\":false,\"posx\":-0.3,\"posy\":-3.5,\"posz\":0},
                 {\"criteria\":128,\"isHbBall\":false,\"posx\":0.3,\"posy\":-3.3,\"posz\":0}]}')"
"$pellix" --headless --scene Game --host sim --seed 7 --data-dir "$work/victory" --run 5 --screenshot "$docs/victory.png"
