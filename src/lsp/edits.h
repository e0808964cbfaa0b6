// edits.h: a document's text changed by ranges of the protocol, many at a time, each at the cost of the lines it touches.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "positions.h"

namespace penrill {

/// A text kept in pieces, each with the count of the line ends it holds, so that a change finds
/// its lines without reading the text before them and moves no more than the pieces it touches.
class EditableText {
 public:
  /// About how many bytes a piece holds.
  static constexpr std::size_t kPieceBytes = 8192;

  /// `text`, cut in pieces of `pieceBytes` bytes.
  explicit EditableText(std::string_view text, std::size_t pieceBytes = kPieceBytes);
  /// Replaces what stands between `from` and `to` (in either order) by `text`; a position stands
  /// where DocumentLines::offset puts it, at the end of its line when past it and at the end of the
  /// text when past the last line.
  void replace(Position from, Position to, std::string_view text, PositionEncoding enc);
  /// The text whole, in one string.
  std::string str() const;

 private:
  struct Piece {
    std::string bytes;
    std::size_t lineEnds = 0;
  };
  /// The offset in the text at which `at` stands.
  std::size_t offset(Position at, PositionEncoding enc) const;
  /// Replaces the bytes from `from` to `to` by `text`.
  void splice(std::size_t from, std::size_t to, std::string_view text);
  /// `text` as pieces, put before piece `at`.
  void insertPieces(std::size_t at, std::string_view text);

  std::vector<Piece> pieces_;
  std::size_t pieceBytes_;
};

}  // namespace penrill
