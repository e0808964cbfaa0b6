# embed.cmake: writes the page's files into one C++ source as byte arrays, so the program needs no
# file beside it to serve its page.
#   cmake -DOUT=page_files.cpp -DINPUTS="page.html;page.js;page.css" -P embed.cmake
set(body "// Generated from the page's files; edit those instead.\n#include \"page_files.h\"\n\nnamespace penrill::live {\n\n")
set(table "")
foreach(input IN LISTS INPUTS)
  get_filename_component(name "${input}" NAME)
  string(MAKE_C_IDENTIFIER "${name}" id)
  file(READ "${input}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "static const char k_${id}[] = {${bytes}'\\0'};\n")
  string(APPEND table "    {\"${name}\", std::string_view(k_${id}, ${size})},\n")
endforeach()
string(APPEND body "\nconst std::vector<PageFile>& pageFiles() {\n  static const std::vector<PageFile> files = {\n${table}  };\n  return files;\n}\n\n}  // namespace penrill::live\n")
file(WRITE "${OUT}.tmp" "${body}")
file(RENAME "${OUT}.tmp" "${OUT}")
