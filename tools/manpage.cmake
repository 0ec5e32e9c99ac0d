# Writes the man page from the game's own --help, so the two never disagree.
#   cmake -DGAME=path/to/nightwake -DOUT=nightwake.6 -DDATE=YYYY-MM-DD -P manpage.cmake
execute_process(COMMAND ${GAME} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GAME} --version failed (${rc})")
endif()
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GAME} --help failed (${rc})")
endif()

# roff: a backslash is written \e, and a line may not start with a dot or an apostrophe.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")

set(page ".TH NIGHTWAKE 6 \"${DATE}\" \"${version}\" \"Games\"\n")
string(APPEND page ".SH NAME\nnightwake \\- a first-person horror escape game\n")
string(APPEND page ".SH SYNOPSIS\n.B nightwake\n[\\fIOPTIONS\\fR]\n.br\n")
string(APPEND page ".B nightwake \\-\\-headless \\-\\-script\n\\fIFILE\\fR [\\fIOPTIONS\\fR]\n")
string(APPEND page ".SH DESCRIPTION\nWithout \\fB\\-\\-headless\\fR the game opens its window. ")
string(APPEND page "With \\fB\\-\\-headless\\fR it plays a scenario script with no window.\n")
string(APPEND page ".SH OPTIONS\nAs \\fBnightwake \\-\\-help\\fR prints them:\n.PP\n.nf\n${help}\n.fi\n")
string(APPEND page ".SH FILES\n.TP\n.I $XDG_DATA_HOME/nightwake/\n")
string(APPEND page "Save files and the screenshot CameraScreenshot.png (default ~/.local/share/nightwake).\n")
string(APPEND page ".TP\n.I $XDG_STATE_HOME/nightwake/nightwake.log\n")
string(APPEND page "The log of the last window run; nightwake.log.1 and nightwake.log.2 hold the two before ")
string(APPEND page "(default ~/.local/state/nightwake).\n")
file(WRITE ${OUT} "${page}")
