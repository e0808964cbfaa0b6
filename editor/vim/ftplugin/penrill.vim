" Settings for editing penrill drawing scripts: '#' comments, and :make checks the script with penrill-check.
if exists("b:did_ftplugin")
  finish
endif
let b:did_ftplugin = 1

setlocal comments=:# commentstring=#\ %s
compiler penrill

let b:undo_ftplugin = "setlocal comments< commentstring< makeprg< errorformat<"
