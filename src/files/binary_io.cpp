/*
 * Packs integers and fixed-width text into a byte string and takes them out again. The reader's
 * methods all go through Take, which alone moves the position and sets the end mark. The image
 * carries no field names or widths, so fields must be read in the order and widths they were
 * written with.
 */
#include "files/binary_io.h"

#include <cstring>

#include "model/text_encoding.h"

namespace files {

void ByteWriter::UInt(uint32_t value) {
  // Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void ByteWriter::Text(std::string_view text, size_t width) {
  const std::string fitted = model::FitToField(text, width);
  // The model may hold a NUL inside a text; the field ends at the first one anyway.
  const size_t used = std::min(fitted.size(), std::strlen(fitted.c_str()));
  bytes_.append(fitted.data(), used);
  // The padding brings the field to its full width: "abc" in a width of 8 gets five NULs.
  bytes_.append(width - used, '\0');
}

void ByteWriter::Bytes(const uint8_t* data, size_t count) { bytes_.append(reinterpret_cast<const char*>(data), count); }

bool ByteReader::Take(size_t count, const char*& data) {
  // Compares with what is left, since position_ + count could overflow for a huge count.
  if (bytes_.size() - position_ < count) {
    position_ = bytes_.size();
    atEnd_ = true;
    return false;
  }
  data = bytes_.data() + position_;
  position_ += count;
  return true;
}

bool ByteReader::UInt(uint32_t& value) {
  const char* p = nullptr;
  if (!Take(4, p)) return false;
  value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(p[i]);
  return true;
}

bool ByteReader::Int(int32_t& value) {
  uint32_t raw = 0;
  if (!UInt(raw)) return false;
  value = static_cast<int32_t>(raw);
  return true;
}

bool ByteReader::Text(size_t width, std::string& text) {
  const char* p = nullptr;
  if (!Take(width, p)) return false;
  size_t length = 0;
  while (length < width && p[length] != '\0') ++length;
  text = model::DecodeStoredText(std::string_view(p, length));
  return true;
}

bool ByteReader::Block(size_t count, const uint8_t*& data) {
  const char* p = nullptr;
  if (!Take(count, p)) return false;
  data = reinterpret_cast<const uint8_t*>(p);
  return true;
}

}  // namespace files
