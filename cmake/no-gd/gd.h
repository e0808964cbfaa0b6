// gd.h, as every layer but the canvas finds it: libgd is reached through the canvas face alone.
#error "only src/canvas includes gd.h; draw through the canvas face (canvas.h)"
