" Vim syntax file for penrill drawing scripts (*.pen).
if exists("b:current_syntax")
  finish
endif

" Keywords match byte for byte: Image is no command.
syn case match
syn iskeyword @,48-57,_

" Every keyword of the interpreter's dispatch table; tool_test checks that this list keeps up.
syn keyword penrillCommand image pensize penSize linecolor fillcolor backgroundfill
syn keyword penrillCommand polyclear polypt polyoffset polygon filledpoly filledlinepoly
syn keyword penrillCommand line rectangle filledrectangle filledlinerectangle
syn keyword penrillCommand flipvertical fliphorizontal print print_variables

" A number is a digit and then digits and dots; there is no exponent.
syn match penrillNumber "\<\d[0-9.]*"
" Colour items: hexadecimal and octal integers and the two quoted names.
syn match penrillColor "\<0[xX]\x\+"
syn match penrillColor "\<0\o\+\>"
syn match penrillColor "'\%(black\|white\)'"
" A reference runs over letters and digits only: $a_b is $a followed by _b.
syn match penrillVariable "\$[A-Za-z0-9]*"
syn match penrillOperator "[-+*/%=]"

" '#' starts a comment wherever it stands, also inside the text of print.
syn keyword penrillTodo TODO FIXME XXX NOTE contained
syn match penrillComment "#.*$" contains=penrillTodo

hi def link penrillCommand  Statement
hi def link penrillNumber   Number
hi def link penrillColor    Constant
hi def link penrillVariable Identifier
hi def link penrillOperator Operator
hi def link penrillComment  Comment
hi def link penrillTodo     Todo

let b:current_syntax = "penrill"
