#!/usr/bin/env bash
# Prints, one a line, what a bash completion file offers for a command line whose cursor
# is at its end, as bash itself would call it: completions.sh FILE 'velkoran-scan --k'
# No set -e: bash-completion's helpers count on commands that fail outside a real
# completion (compopt) and carry on.
completion_file="$1"
line="$2"

source /usr/share/bash-completion/bash_completion
source "$completion_file"

# Bash breaks words at "=" too and passes it as a word of its own.
read -ra COMP_WORDS <<<"${line//=/ = }"
[[ $line == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE="$line"
COMP_POINT=${#line}
COMPREPLY=()

function="$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.*-F \([^ ]*\).*/\1/p')"
"$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
if [ ${#COMPREPLY[@]} -gt 0 ]; then printf '%s\n' "${COMPREPLY[@]}"; fi
