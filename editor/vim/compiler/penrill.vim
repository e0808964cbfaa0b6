" :make for penrill scripts: checks the current file with penrill-check and turns its
" FILE:LINE:COL: error|warning|note: lines into quickfix entries at their line and column.
if exists("current_compiler")
  finish
endif
let current_compiler = "penrill"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

" Each finding and each note is an entry of its own. The quoted source lines under them
" ("   12 | line(1,2)"), their caret and fix-it lines ("      |  ^~~") are dropped first, so that
" no script text can pass for a finding; the reason for a script that cannot be read is kept.
CompilerSet makeprg=penrill-check\ --color=never\ %:S
CompilerSet errorformat=%-G\ %#%\\d%#\ \|%.%#,
                       \%f:%l:%c:\ %trror:\ %m,
                       \%f:%l:%c:\ %tarning:\ %m,
                       \%f:%l:%c:\ %tote:\ %m,
                       \%+GError:\ %.%#,
                       \%+Gpenrill-check:\ %.%#,
                       \%-G%.%#
