#!/usr/bin/env bash
# Runs PROGRAM against a print server of its own: cupsd with its own configuration and
# spool in a temporary folder, one PDF printer queue (cups-pdf) as the default printer,
# and a private X server. The server is stopped and the folder removed afterwards.
# Exits 77 (skipped) only when the print server cannot be started here; under CI the
# same is a failure, so a missing install step cannot pass as a skip.
set -euo pipefail
program="$1"
shift

skip() {
  echo "Print queue test skipped: $*" >&2
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
}

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "cupsd is not installed (apt-get install cups printer-driver-cups-pdf)"
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -e "$backend" ] && [ -e "$ppd" ] || skip "cups-pdf is not installed (apt-get install printer-driver-cups-pdf)"
# The PDF printer's backend is readable by root only; cupsd runs it as root when cupsd
# itself was started as root.
[ "$(id -u)" = 0 ] || skip "the PDF printer runs only under a print server started as root"
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed"

# Where the PDF printer writes: its configuration's Out folder, ${HOME}/PDF by default,
# with the home of the user who prints.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\{1,\}//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
out=${out//'${USER}'/$user}
made_out=0
[ -d "$out" ] || made_out=1

dir=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-print.XXXXXX")
# The filters run as the print server's own user, which must reach the spool.
chmod 755 "$dir"
mkdir -p "$dir"/{spool/tmp,cache,state,log,ppd}
chmod 1777 "$dir/spool/tmp"
pid=
finish() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
  if [ "$made_out" = 1 ]; then rmdir "$out" 2>/dev/null || true; fi
}
trap finish EXIT

cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Sandboxing Relaxed
CONF
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

"$cupsd" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
pid=$!
for _ in $(seq 50); do
  [ -S "$dir/cups.sock" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$dir/cups.sock" ]; then
  cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
  skip "cupsd could not be started"
fi
export CUPS_SERVER="$dir/cups.sock"
# The printer is made here, so its failure is the test's, not a skip.
lpadmin -p QuorvelPDF -v cups-pdf:/ -P "$ppd" -E 2>&1 | grep -v "drivers are deprecated" >&2 || true
lpadmin -d QuorvelPDF
lpstat -p QuorvelPDF >/dev/null

status=0
QT_QPA_PLATFORM=xcb QUORVEL_PRINT_OUT="$out" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@" || status=$?
if [ "$status" != 0 ]; then
  echo "--- print server log" >&2
  cat "$dir/log/error_log" >&2 2>/dev/null || true
fi
exit "$status"
