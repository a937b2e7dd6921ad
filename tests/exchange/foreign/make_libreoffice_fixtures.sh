#!/usr/bin/env bash
# Makes the LibreOffice fixtures of the model workbook checks: the frame of
# each model the probe writes, the layout workbook of its flexible cap and its
# loading workbook of a rigid cap, opened and saved as .xlsx by LibreOffice
# Calc.
# Usage: make_libreoffice_fixtures.sh PATH_TO_WORKBOOK_PROBE
set -euo pipefail
probe=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$here/libreoffice"
for variant in si-3d-flex en-2d en-3d-kips; do
    "$probe" frame "$variant" "$work/in/$variant.xlsx" > /dev/null
done
"$probe" layout "$work/in/flex-cap-layout.xlsx"
"$probe" loading "$work/in/rigid-cap-loading.xlsx"
soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to xlsx \
    --outdir "$here/libreoffice" "$work"/in/*.xlsx
