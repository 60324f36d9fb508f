#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace files {

// Builds a file image: 32-bit little-endian integers and zero-filled text fields.
class ByteWriter {
 public:
  void Int(int32_t value) { UInt(static_cast<uint32_t>(value)); }
  void UInt(uint32_t value);
  // UTF-8 text cut on a character boundary to width - 1 bytes, then zero-filled.
  void Text(std::string_view text, size_t width);
  void Bytes(const uint8_t* data, size_t count);
  const std::string& Data() const { return bytes_; }

 private:
  std::string bytes_;
};

// Reads a file image field by field. A field is taken whole or not at all: a read
// that asks for more bytes than are left consumes the rest, leaves the target as it
// was and marks the end as reached, as a stream's end-of-file indicator would.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return atEnd_; }
  size_t Position() const { return position_; }
  bool Int(int32_t& value);
  bool UInt(uint32_t& value);
  // Text up to the first NUL of a field of `width` bytes, decoded to UTF-8.
  bool Text(size_t width, std::string& text);
  // Points `data` at the next `count` bytes.
  bool Block(size_t count, const uint8_t*& data);

 private:
  bool Take(size_t count, const char*& data);
  std::string_view bytes_;
  size_t position_ = 0;
  bool atEnd_ = false;
};

}  // namespace files
