#!/bin/sh
# The private print queue's back end where the tests run as an ordinary user
# (cups-pdf runs only as root): makes each job into a PDF file as cups-pdf
# does, with its ghostscript call, in the folder the queue's device URI names
# (orvanta-pdf:/folder). A file appears there only whole, as job-<id>.pdf.
# CUPS calls it as: orvanta-pdf job user title copies options [file]
set -eu
folder=${DEVICE_URI#orvanta-pdf:}
partial="$folder/.job-$1.partial"
input=${6:-}
spooled=
gs=
trap 'rm -f "$partial" ${spooled:+"$spooled"}' EXIT
# The scheduler ends a job by signalling its back end alone: ghostscript goes
# with it.
trap '[ -z "$gs" ] || kill "$gs"; exit 1' TERM
if [ -z "$input" ]; then
  spooled=$(mktemp "${TMPDIR:-/tmp}/orvanta-pdf-XXXXXX")
  cat >"$spooled"
  input=$spooled
fi
gs -q -dCompatibilityLevel=1.4 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$partial" \
  -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false -dColorImageFilter=/FlateEncode \
  -dPDFSETTINGS=/prepress -c -f "$input" >&2 &
gs=$!
wait "$gs" || exit 1
mv "$partial" "$folder/job-$1.pdf"
