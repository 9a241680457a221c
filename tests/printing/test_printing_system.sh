#!/usr/bin/env bash
# The report through the real printing system: a CUPS scheduler with a cups-pdf queue,
# and the main window's Print path with its dialog accepted, then cancelled.
#   test_printing_system.sh <print_through_window> <folder with the shipped files>
set -euo pipefail
helper=$1
dist=$2
queue=FerrolinTestPDF
output="$HOME/PDF"

for pair in cupsd:cups lpadmin:cups-client lpstat:cups-client pdfinfo:poppler-utils; do
    if ! command -v "${pair%%:*}" >/dev/null; then
        echo "SKIP: ${pair%%:*} is not installed (package ${pair#*:}; scripts/test installs it)"
        exit 77
    fi
done

passes=0
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; passes=$((passes + 1)); }

# A scheduler that is not running yet is started here, in the foreground of a child, and
# only that one is ended again.
scheduler=""
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    cupsd -f &
    scheduler=$!
fi
cleanup() {
    lpadmin -x "$queue" 2>/dev/null || true
    if [ -n "$scheduler" ]; then
        kill "$scheduler" 2>/dev/null || true
        wait "$scheduler" 2>/dev/null || true
    fi
}
trap cleanup EXIT
for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.2
done
lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null

jobs_done() { lpstat -W completed -o "$queue" 2>/dev/null | wc -l; }
# The first PDF in the queue's folder that was not in $existing, once it is there.
new_pdf() {
    local pdf=""
    for _ in $(seq 100); do
        pdf=$(comm -13 <(echo "$existing") <(ls "$output") | grep '\.pdf$' | head -1 || true)
        [ -n "$pdf" ] && break
        sleep 0.2
    done
    echo "$pdf"
}
mkdir -p "$output"
before=$(jobs_done)
existing=$(ls "$output")

if "$helper" "$dist" "$queue"; then pass "Print went through and restored the cursor"; else
    fail "the Print path failed"; fi
pdf=$(new_pdf)
# cups-pdf writes its file before the scheduler marks the job completed.
done_jobs=$before
for _ in $(seq 100); do
    done_jobs=$(jobs_done)
    [ "$done_jobs" -gt "$before" ] && break
    sleep 0.2
done
if [ "$done_jobs" -eq $((before + 1)) ]; then pass "one job on the queue"; else
    fail "$((done_jobs - before)) jobs on the queue"; fi
if [ -n "$pdf" ]; then
    # cups-pdf names its output after the job: the title without its leading blank.
    case "$pdf" in
        Ferrolin_by_Tadwick__version_1.1.23*) pass "the job is named after the title" ;;
        *) fail "the job's output is named '$pdf'" ;;
    esac
    pages=$(pdfinfo "$output/$pdf" | awk '/^Pages:/ {print $2}')
    [ "$pages" = 1 ] && pass "one page" || fail "$pages pages"
    rm -f "$output/$pdf"
else
    fail "no output from the queue"
fi

# The calculation sheet through the design window's Print sheet, on the same queue.
existing=$(ls "$output")
before=$(jobs_done)
if "$helper" "$dist" "$queue" --sheet; then pass "Print sheet went through"; else
    fail "the Print sheet path failed"; fi
pdf=$(new_pdf)
if [ -n "$pdf" ]; then
    case "$pdf" in
        Calculation_sheet*) pass "the sheet's job is named after the sheet" ;;
        *) fail "the sheet's output is named '$pdf'" ;;
    esac
    # The queue's PDF holds its text in glyph codes of its own; its pages are what tells.
    sleep 1  # cups-pdf may still be writing
    pages=$(pdfinfo "$output/$pdf" | awk '/^Pages:/ {print $2}')
    [ "$pages" = 1 ] && pass "the pressure's sheet on one page" || fail "$pages pages"
    rm -f "$output/$pdf"
else
    fail "no sheet from the queue"
fi

before=$(jobs_done)
if "$helper" "$dist" "$queue" --cancel; then pass "a cancelled dialog leaves the cursor"; else
    fail "the cancelled Print path failed"; fi
sleep 1
[ "$(jobs_done)" -eq "$before" ] && [ -z "$(lpstat -o "$queue")" ] &&
    pass "a cancelled dialog prints nothing" || fail "a cancelled dialog printed"

echo "$passes passed, $failures failed"
[ $failures -eq 0 ]
