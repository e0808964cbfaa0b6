" :make for penrill scripts: renders the current file and turns "Line N ..." messages into
" quickfix entries on line N of that file.
if exists("current_compiler")
  finish
endif
let current_compiler = "penrill"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

" penrill's messages name no file: an entry without one belongs to the buffer :make ran from.
" The messages that concern no line are kept as text; the "Saving" line and the script's own
" print output are dropped.
CompilerSet makeprg=penrill\ %:S
CompilerSet errorformat=Line\ %l\ %m,
                       \%+GError:\ %.%#,
                       \%+GImage\ not\ created\ for\ saving.,
                       \%+GCan't\ save\ png\ image.,
                       \%-G%.%#
