" :make for penrill scripts: checks the current file with penrill-check and turns its
" FILE:LINE:COL: error|warning: findings into quickfix entries at their line and column.
if exists("current_compiler")
  finish
endif
let current_compiler = "penrill"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

" The notes under a finding (a fix, "did you mean ...?") are kept as text after it; the reason
" for a script that cannot be read is kept too; anything else is dropped.
CompilerSet makeprg=penrill-check\ %:S
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,
                       \%f:%l:%c:\ %tarning:\ %m,
                       \%+G\ \ note:\ %.%#,
                       \%+GError:\ %.%#,
                       \%+Gpenrill-check:\ %.%#,
                       \%-G%.%#
