# Sourced by the tools, after each has set `usage`: --help prints it, and a tool refuses what it does not take with it.

# answer_help "$@": ends the tool with its usage when the first argument asks for help.
answer_help() {
  if [[ ${1:-} == -h || ${1:-} == --help ]]; then
    echo "$usage"
    exit 0
  fi
}

# refuse MESSAGE: says what is wrong, with the usage, and ends the tool.
refuse() {
  printf '%s: %s\n%s\n' "${0##*/}" "$1" "$usage" >&2
  exit 2
}

# refuse_options "$@": for a tool that takes no options.
refuse_options() {
  local argument
  for argument; do
    [[ $argument != -* ]] || refuse "there is no option $argument"
  done
}
