#!/bin/sh
# Makes the README's pictures with the headless game, each at a fixed seed and moment:
#   docs/menu.png     the main menu of a fresh start;
#   docs/game.png     a full field in play: the random bot's game after FIELD_AT seconds;
#   docs/merge.png    two saved 32 balls meet on a small pile: the 64 caught mid-squash;
#   docs/victory.png  two saved 128 balls make the 256 target: its burst in the middle;
#   docs/wheel.png    the lucky wheel, opened from the HUD;
#   docs/cashout.png  the cash-out panel with its sign-in task, opened from the HUD;
#   docs/tasks.png    the super red-envelope panel with its first task, opened from the HUD;
#   docs/credited.png the credited panel, after the done task chain's envelope is received from
#                     a scripted host that pays 2.59.
# Usage: docs/screenshots.sh [BUILD_DIR]. The moments follow the game's own timing (the merge's
# 0.5 s move and squash, the target's 1 s flight to the middle); look at each picture after a
# change of physics or timing and move its moment if it no longer shows what it should.
set -eu
pellix=${1:-build}/pellix
docs=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

FIELD_AT=240
SQUASH_AT=0.725
BURST_AT=1.75

# A game scene of a returning player (no first-drop hint) whose progress store holds `field` as
# the saved field ("ItemRoot"); it runs `script` and ends `seconds` later. The first short run
# makes the store.
game_with_field() {
  dir=$work/$1 field=$2 script=$3 seconds=$4
  "$pellix" --headless --scene Game --host sim --seed 7 --data-dir "$dir" --run 0.1
  sqlite3 "$dir/prefs.db" "INSERT OR REPLACE INTO prefs(key, kind, sval) VALUES ('ItemRoot', 2, '$field'),
    ('FistGame', 2, 'false')"
  echo "$script" > "$work/$1.json"
  "$pellix" --headless --scene Game --host sim --seed 7 --data-dir "$dir" --script "$work/$1.json" --run "$seconds"
}
ball() { printf '{"criteria":%s,"isHbBall":false,"posx":%s,"posy":%s,"posz":0}' "$1" "$2" "$3"; }
shot() { printf '[{"at":%s,"screenshot":"%s"}]' "$1" "$2"; }

"$pellix" --headless --host sim --seed 7 --data-dir "$work/menu" --run 3 --screenshot "$docs/menu.png"
"$pellix" --headless --bot --bot-policy random --host sim --seed 7 --data-dir "$work/game" --run "$FIELD_AT" \
  --screenshot "$docs/game.png"

pile="$(ball 64 -1.8 -3.7),$(ball 8 -0.95 -3.9),$(ball 16 1.0 -3.85),$(ball 128 1.75 -3.6),$(ball 4 -2.2 -3.0)"
pile="$pile,$(ball 2 2.2 -2.7),$(ball 16 -1.6 -2.8),$(ball 8 1.5 -2.6),$(ball 4 2.1 -2.0),$(ball 2 -2.1 -2.2)"
pile="$pile,$(ball 32 -0.38 -3.8),$(ball 32 0.38 -3.8)"
game_with_field merge "{\"itemPos\":[$pile]}" "$(shot "$SQUASH_AT" "$docs/merge.png")" 1

game_with_field victory "{\"itemPos\":[$(ball 128 -0.3 -3.5),$(ball 128 0.3 -3.3)]}" \
  "$(shot "$BURST_AT" "$docs/victory.png")" 2

for panel in wheel:PrizeBtn cashout:SignInEntry tasks:SuperPanelEntry; do
  name=${panel%%:*} button=${panel#*:}
  game_with_field "$name" '{"itemPos":[]}' \
    "$(printf '[{"at":1.5,"click":"%s"},{"at":2.5,"screenshot":"%s"}]' "$button" "$docs/$name.png")" 2.6
done

# The credited panel: a done task chain, received; the scripted host pays 2.59 (balance 12.59).
chain='{"totalTask":[{"isComplete":true,"taskName":"","targetCount":50,"needCount":50},'
chain="$chain"'{"isComplete":true,"taskName":"","targetCount":2,"needCount":2},'
chain="$chain"'{"isComplete":true,"taskName":"","targetCount":5,"needCount":5}]}'
dir=$work/credited
"$pellix" --headless --scene Game --host sim --seed 7 --data-dir "$dir" --run 0.1
sqlite3 "$dir/prefs.db" "INSERT OR REPLACE INTO prefs(key, kind, sval) VALUES ('FistGame', 2, 'false'),
  ('SuperPanelisTask', 2, 'True'), ('SuperPanelTotalTask', 2, '$chain');
  INSERT OR REPLACE INTO prefs(key, kind, ival) VALUES ('SuperPanelTaskIndex', 0, 2)"
echo '{"getMoney":"10","getHB":{"object":"GameManager","method":"MoneyCallback","arg":"2.59,12.59,true","after":0.3}}' \
  > "$work/credited-host.json"
printf '[{"at":1.5,"click":"SuperPanelEntry"},{"at":2,"click":"SuperReceiveBtn"},{"at":3,"screenshot":"%s"}]' \
  "$docs/credited.png" > "$work/credited.json"
"$pellix" --headless --scene Game --host "script:$work/credited-host.json" --seed 7 --data-dir "$dir" \
  --script "$work/credited.json" --run 3.1
