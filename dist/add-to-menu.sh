#!/bin/sh
# Adds Ferrolin to the desktop menu: writes a desktop entry that names this folder's
# program and icon by their absolute paths, so the entry works wherever it is copied.
#   add-to-menu.sh [ENTRY [FOLDER]]
# ENTRY is the file to write, by default ferrolin.desktop in the user's applications
# folder; FOLDER is where the program lies, by default the folder of this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
entry=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/applications/ferrolin.desktop}
folder=${2:-$here}

# A path is written into the entry as it stands: one with a character that the entry's
# quoting gives a meaning to is refused rather than escaped.
case $folder in
    *[\"\`\$\\%]* | *'
'*)
        echo "add-to-menu.sh: the folder name '$folder' holds a character that a desktop entry cannot carry as it is" >&2
        exit 1
        ;;
esac

# sed's own characters in the replacement stand for themselves.
replacement=$(printf '%s\n' "$folder" | sed 's/[&|]/\\&/g')
mkdir -p "$(dirname "$entry")"
temporary="$entry.tmp.$$"
trap 'rm -f "$temporary"' EXIT
sed -e "s|@PROGRAM@|$replacement/ferrolin|" -e "s|@ICON@|$replacement/ferrolin.xpm|" \
    "$here/ferrolin.desktop.in" >"$temporary"
mv "$temporary" "$entry"
trap - EXIT
echo "wrote $entry"
