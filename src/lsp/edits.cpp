// edits.cpp: a text in pieces with their line ends counted: a range of lines and characters found and replaced without a pass over the whole.
#include "edits.h"

#include <algorithm>

namespace penrill {

EditableText::EditableText(std::string_view text, std::size_t pieceBytes)
    : pieceBytes_(std::max<std::size_t>(pieceBytes, 1)) {
  insertPieces(0, text);
}

void EditableText::insertPieces(std::size_t at, std::string_view text) {
  std::vector<Piece> made;
  made.reserve(text.size() / pieceBytes_ + 1);
  while (!text.empty()) {
    const std::size_t n = std::min(text.size(), pieceBytes_);
    Piece p;
    p.bytes.assign(text.data(), n);
    p.lineEnds = static_cast<std::size_t>(std::count(p.bytes.begin(), p.bytes.end(), '\n'));
    made.push_back(std::move(p));
    text.remove_prefix(n);
  }
  pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(made.begin()),
                 std::make_move_iterator(made.end()));
}

std::size_t EditableText::offset(Position at, PositionEncoding enc) const {
  // The piece and the byte in it at which the line starts.
  std::size_t piece = 0, byte = 0, start = 0;
  std::size_t linesLeft = at.line;
  while (linesLeft > 0) {
    if (piece == pieces_.size()) return start;
    const Piece& p = pieces_[piece];
    if (p.lineEnds < linesLeft) {
      linesLeft -= p.lineEnds;
      start += p.bytes.size();
      ++piece;
      continue;
    }
    for (; linesLeft > 0; --linesLeft) byte = p.bytes.find('\n', byte) + 1;
    start += byte;
  }
  // Only as much of the line as `at.character` can reach is read: a character takes at most three
  // bytes for each unit it counts, and the last one read up to four.
  const std::size_t reach = std::size_t{at.character} * 3 + 8;
  std::string line;
  bool ended = false;
  for (; piece < pieces_.size() && line.size() < reach && !ended; ++piece, byte = 0) {
    std::string_view rest = std::string_view(pieces_[piece].bytes).substr(byte);
    std::size_t nl = rest.find('\n');
    ended = nl != std::string_view::npos;
    line.append(rest.substr(0, ended ? nl : rest.size()));
  }
  if (ended && !line.empty() && line.back() == '\r' && line.size() <= reach) line.pop_back();
  if (line.size() > reach) line.resize(reach);
  return start + byteOf(line, at.character, enc);
}

void EditableText::splice(std::size_t from, std::size_t to, std::string_view text) {
  if (pieces_.empty()) return insertPieces(0, text);
  // The pieces that `from` and `to` fall in; one that falls at the end of a piece is in it.
  std::size_t first = 0, base = 0;
  while (first + 1 < pieces_.size() && base + pieces_[first].bytes.size() < from) base += pieces_[first++].bytes.size();
  std::size_t last = first, lastBase = base;
  while (last + 1 < pieces_.size() && lastBase + pieces_[last].bytes.size() < to) lastBase += pieces_[last++].bytes.size();
  std::string joined;
  joined.reserve((from - base) + text.size() + (lastBase + pieces_[last].bytes.size() - to));
  joined.append(pieces_[first].bytes, 0, from - base);
  joined.append(text);
  joined.append(pieces_[last].bytes, to - lastBase, std::string::npos);
  pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(first), pieces_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  // A piece grown to twice its size is cut again.
  if (joined.size() <= 2 * pieceBytes_) {
    if (joined.empty()) return;
    Piece p;
    p.lineEnds = static_cast<std::size_t>(std::count(joined.begin(), joined.end(), '\n'));
    p.bytes = std::move(joined);
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first), std::move(p));
    return;
  }
  insertPieces(first, joined);
}

void EditableText::replace(Position from, Position to, std::string_view text, PositionEncoding enc) {
  std::size_t a = offset(from, enc), b = offset(to, enc);
  if (b < a) std::swap(a, b);
  splice(a, b, text);
}

std::string EditableText::str() const {
  std::size_t size = 0;
  for (const Piece& p : pieces_) size += p.bytes.size();
  std::string out;
  out.reserve(size);
  for (const Piece& p : pieces_) out += p.bytes;
  return out;
}

}  // namespace penrill
