" penrill drawing scripts use the extension .pen.
autocmd BufRead,BufNewFile *.pen setfiletype penrill
