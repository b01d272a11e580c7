#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR, unpacks it into a throw-away
# root, runs its postinst there (DPKG_ROOT), and reads out a simulated Vexa
# with the installed vexasim and vexacli and the installed default settings;
# vexasim serves an installed scenario given by its bare name, as staff give
# it after installing.
# The real system is not touched: the package is never installed, and the
# settings' /var/lib/vexawork is taken below the throw-away root.
#
#   bash CheckPackage.sh BUILD_DIR SCENARIO_NAME   (e.g. demo.json)
#
# Exit 0 when all is well, 77 (skipped) when neither root nor a member of
# dialout (the postinst gives the directories to that group).
set -euo pipefail

build=$(cd "$1" && pwd)
scenario=$2
group=dialout

if [ "$(id -u)" -ne 0 ] && ! id -nG | tr ' ' '\n' | grep -qx "$group"; then
  echo "skipped: the postinst's chgrp $group needs root or a member of $group"
  exit 77
fi

work=$(mktemp -d --tmpdir vexa-package.XXXXXX)
sim_pid=
user_sim_pid=
cleanup() {
  for pid in $sim_pid $user_sim_pid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
# Not in the build or source tree: the scenario must come from the package.
cd "$work"
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
unset LD_LIBRARY_PATH DESTDIR

echo "== cpack"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/pkg/*.deb)
echo "   $(basename "$deb")"

echo "== control"
dpkg-deb -e "$deb" "$work/control"
depends=$(dpkg-deb -f "$deb" Depends)
echo "   Depends: $depends"
[[ $depends == *libc6* ]] || fail "no libc6 among the dependencies: dpkg-shlibdeps did not run"
[ "$(cat "$work/control/conffiles")" = $'/etc/xdg/Mirel/Paths.conf\n/etc/xdg/Mirel/VexaRead.conf' ] ||
  fail "conffiles: $(cat "$work/control/conffiles")"

if command -v lintian >/dev/null; then
  echo "== lintian"
  # Errors fail the test; warnings are shown.
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
  sed 's/^/   /' "$work/lintian.log"
  if grep -q '^E:' "$work/lintian.log"; then fail "lintian reports errors"; fi
fi

echo "== unpack and postinst"
root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vexacli usr/bin/vexasim usr/lib/vexawork/serdrv32.so usr/lib/vexawork/protdrv32.so \
            usr/lib/vexawork/ARCHIV.DEF usr/share/man/man1/vexacli.1.gz usr/share/man/man1/vexasim.1.gz \
            usr/share/doc/vexawork/settings.md usr/share/doc/vexawork/support-replay.md usr/share/doc/vexawork/copyright \
            usr/share/vexawork/scenarios/demo.json usr/share/vexawork/scenarios/small.json \
            usr/share/vexawork/scenarios/empty.json usr/share/vexawork/scenarios/"$scenario" \
            etc/xdg/Mirel/Paths.conf etc/xdg/Mirel/VexaRead.conf; do
  [ -e "$root/$file" ] || fail "/$file is not in the package"
done
DPKG_ROOT=$root sh "$work/control/postinst" configure
# Every directory the installed settings name exists now, for the group.
while IFS='=' read -r name value; do
  case "$name" in ARCPATH | TEMPPATH | LOGPATH | HEXPATH) ;; *) continue ;; esac
  dir=$root$value
  [ -d "$dir" ] || fail "$name=$value: the postinst did not create it"
  [ "$(stat -c %G "$dir")" = "$group" ] || fail "$value belongs to group $(stat -c %G "$dir")"
  [ "$(stat -c %a "$dir")" = 2775 ] || fail "$value has mode $(stat -c %a "$dir"), not 2775"
  echo "   $value: $(stat -c '%A %U:%G' "$dir")"
done < <(grep -v '^#' "$root/etc/xdg/Mirel/Paths.conf")
# A second configure (an upgrade) leaves a changed directory alone.
chmod 2770 "$root/var/lib/vexawork/arc"
DPKG_ROOT=$root sh "$work/control/postinst" configure
[ "$(stat -c %a "$root/var/lib/vexawork/arc")" = 2770 ] || fail "an upgrade reset the directory's mode"
chmod 2775 "$root/var/lib/vexawork/arc"

# The installed settings, with /var/lib/vexawork taken below the root.
config=$work/config
mkdir -p "$config/machine/Mirel" "$config/user" "$work/run"
chmod 700 "$work/run"
sed "s|=/var/lib/vexawork|=$root/var/lib/vexawork|" "$root/etc/xdg/Mirel/Paths.conf" \
  >"$config/machine/Mirel/Paths.conf"
cp "$root/etc/xdg/Mirel/VexaRead.conf" "$config/machine/Mirel/"
export XDG_CONFIG_DIRS=$config/machine XDG_CONFIG_HOME=$config/user XDG_RUNTIME_DIR=$work/run
if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then export LC_ALL=de_DE.UTF-8; fi

echo "== installed vexasim"
link=$work/vexa0
coproc SIM { exec "$root/usr/bin/vexasim" --scenario "$scenario" --link "$link" \
  --journal "$work/journal.txt" 2>"$work/vexasim.err"; }
sim_pid=$SIM_PID
ready=
read -r -t 30 -u "${SIM[0]}" ready || true
[[ $ready == "READY "* ]] || { cat "$work/vexasim.err" >&2; fail "vexasim did not get ready"; }

# Runs an installed program, shows its output indented and leaves its exit
# code in rc (the script stops on errors otherwise).
run_installed() {
  local out=$1
  shift
  set +e
  "$@" >"$out" 2>&1
  rc=$?
  set -e
  sed 's/^/   /' "$out"
}

echo "== installed vexacli check"
run_installed "$work/check.out" "$root/usr/bin/vexacli" check --port "$link"
[ $rc -eq 0 ] || fail "vexacli check ended with $rc on the fresh installation"

echo "== installed vexacli readout"
run_installed "$work/readout.out" "$root/usr/bin/vexacli" readout --yes --port "$link"
[ $rc -eq 0 ] || fail "vexacli readout ended with $rc"
data=$root/var/lib/vexawork
agr=$(find "$data/arc" -name '*.AGR' | wc -l)
temp=$(find "$data/temp" -type f | wc -l)
logs=$(find "$data/log" -name 'TR*.LOG' | wc -l)
deleted=$(grep -c '^DELETE ' "$work/journal.txt" || true)
loggers=$(grep -c '"class"' "$root/usr/share/vexawork/scenarios/$scenario" || true)
echo "   $agr archive file(s), $temp temp file(s), $logs run log(s), $deleted of $loggers logger(s) deleted"
[ "$agr" -gt 0 ] && [ "$temp" -gt 0 ] && [ "$logs" -eq 1 ] || fail "files missing after the readout"
[ "$deleted" -eq "$loggers" ] || fail "not every logger was deleted"
# Files written in a set-group-ID directory stay in its group.
[ -z "$(find "$data/arc" "$data/temp" "$data/log" -type f ! -group "$group")" ] ||
  fail "written files left the group $group"

echo "== remove and purge keep what was written"
DPKG_ROOT=$root sh "$work/control/postrm" remove
DPKG_ROOT=$root sh "$work/control/postrm" purge
[ "$(find "$data/arc" "$data/temp" "$data/log" -type f | wc -l)" -eq $((agr + temp + logs)) ] ||
  fail "purging lost written files"
[ ! -e "$data/hex" ] || fail "purging left the empty directory $data/hex"
mkdir "$data/hex"

echo "== two staff accounts read out on one day"
# Accounts that differ only in their user id and share the group: the
# first creates the day's run log, the second must still log into it and
# may replace what the first wrote; the umask of both keeps their other
# files private to them.
if [ "$(id -u)" -eq 0 ]; then
  group_id=$(getent group "$group" | cut -d: -f3)
  rm -f "$data"/log/TR*.LOG
  chmod 755 "$work" "$config" "$config/machine" "$config/machine/Mirel"
  for user in 61001 61002; do
    home=$work/user-$user
    mkdir -p "$home/run" "$home/config"
    chown -R "$user:$user" "$home"
    chmod 700 "$home/run"
    as_user=(setpriv --reuid="$user" --regid="$user" --groups="$group_id" --)
    # The simulator as that user, so that its pseudo-terminal is the user's.
    mkfifo "$home/ready"
    "${as_user[@]}" env XDG_RUNTIME_DIR="$home/run" "$root/usr/bin/vexasim" --scenario "$scenario" \
      --link "$home/vexa0" --journal "$home/journal.txt" >"$home/ready" 2>"$home/vexasim.err" &
    user_sim_pid=$!
    ready=
    read -r -t 30 ready <"$home/ready" || true
    [[ $ready == "READY "* ]] || { cat "$home/vexasim.err" >&2; fail "vexasim of user $user did not get ready"; }
    run_installed "$home/readout.out" "${as_user[@]}" env XDG_CONFIG_HOME="$home/config" \
      XDG_RUNTIME_DIR="$home/run" sh -c 'umask 022; exec "$@"' sh \
      "$root/usr/bin/vexacli" readout --yes --port "$home/vexa0"
    kill -TERM "$user_sim_pid" 2>/dev/null || true
    wait "$user_sim_pid" 2>/dev/null || true
    user_sim_pid=
    [ $rc -eq 0 ] || fail "the readout of user $user ended with $rc"
    ! grep -q 'Warnung' "$home/readout.out" || fail "the readout of user $user warned"
    [ "$(grep -c '^DELETE ' "$home/journal.txt")" -eq "$loggers" ] || fail "user $user: not every logger deleted"
  done
  log_files=("$data"/log/TR*.LOG)
  [ ${#log_files[@]} -eq 1 ] || fail "${#log_files[@]} run logs for one day"
  echo "   run log $(stat -c '%A %U:%G' "${log_files[0]}"), $(grep -c -- ' - Programmende' "${log_files[0]}") runs"
  [ "$(stat -c %U "${log_files[0]}")" = 61001 ] || [ "$(stat -c %u "${log_files[0]}")" = 61001 ] ||
    fail "the run log was not created by the first account"
  [ "$(grep -c -- ' - Programmende' "${log_files[0]}")" -eq 2 ] || fail "the run log lacks a run"
  [ "$(grep -c '^  3,' "${log_files[0]}")" -eq $((2 * (agr + temp))) ] ||
    fail "the run log lacks stored loggers of a run"
  not_shared=$(find "$data/arc" "$data/temp" "$data/log" -type f \( -uid 61001 -o -uid 61002 \) ! -perm -g+rw)
  [ -z "$not_shared" ] || fail "files the group cannot write: $not_shared"
else
  echo "   skipped: switching accounts needs root"
fi

echo "== broken installation: vexacli check"
rm "$root/usr/lib/vexawork/protdrv32.so"
rm -r "$data/temp"
run_installed "$work/check-broken.out" "$root/usr/bin/vexacli" check --port "$link"
[ $rc -eq 1 ] || fail "vexacli check ended with $rc on a broken installation"
grep -q '^FEHLER  Treiber .*protdrv32.so: .*Abhilfe' "$work/check-broken.out" || fail "no line for the driver"
grep -q '^FEHLER  Verzeichnis TEMPPATH: .*existiert nicht; Abhilfe' "$work/check-broken.out" ||
  fail "no line for the directory"
echo "== package ok"
