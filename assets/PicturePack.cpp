// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/PicturePack.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace pomavert {

namespace {

// Packs named pictures into one block of bytes and reads them back in place. The writer brings the
// pictures to 32-bit pixels, lays out header, entries and rows, and fills the buffer. The reader
// passes such a block through Entries once, when it is made, and its lookups then walk the entries
// accepted there. They use offsets, sizes and names without testing them again, so a check dropped
// from Entries would have to be made in them.
constexpr char kMagic[8] = {'P', 'O', 'M', 'P', 'A', 'C', 'K', '1'};

struct Header {
  char magic[8];
  std::uint32_t count;
  std::uint32_t zero;
};

}  // namespace

struct PicturePackEntry {
  enum class Kind : std::uint32_t { Rgb = 1, Argb = 2 };
  char name[kPackNameSize];
  std::uint32_t width;
  std::uint32_t height;
  Kind kind;
  std::uint32_t zero;
  std::uint64_t offset;
};

namespace {

using Entry = PicturePackEntry;
using PixelKind = PicturePackEntry::Kind;
// Both structs are copied to or read from the pack byte for byte, so their sizes are part of the
// format: 8 + 4 + 4 = 16 and 64 + 4 * 4 + 8 = 88. The zero field before the offset fills what
// would otherwise be padding.
static_assert(sizeof(Header) == 16 && sizeof(Entry) == 88);

// Rounds up to a multiple of 64 and leaves a multiple as it is: 65 becomes 128, 128 stays 128.
std::size_t AlignedUp(std::size_t size) { return (size + kPackAlignment - 1) / kPackAlignment * kPackAlignment; }

// The picture as the pack keeps it: ARGB when some pixel is see-through,
// else RGB.
QImage StoredForm(const QImage& picture) {
  if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  // An alpha channel alone does not make a picture ARGB: the first pixel below 255 settles it, and
  // a fully opaque picture falls through to RGB32.
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(row[x]) != 255) return argb;
  }
  return argb.convertToFormat(QImage::Format_RGB32);
}

// The header and entries, when the pack is whole: every entry's pixels lie
// inside it and start on a 64-byte boundary.
std::optional<std::span<const Entry>> Entries(std::span<const unsigned char> pack) {
  Header header;
  if (pack.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, pack.data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return std::nullopt;
  // Dividing the room left cannot overflow, as multiplying the count could. A pack of 192 bytes
  // has room for (192 - 16) / 88 = 2 entries.
  if (header.count > (pack.size() - sizeof header) / sizeof(Entry)) return std::nullopt;
  if (reinterpret_cast<std::uintptr_t>(pack.data()) % alignof(Entry) != 0) return std::nullopt;
  const std::span<const Entry> entries(reinterpret_cast<const Entry*>(pack.data() + sizeof header), header.count);
  for (const Entry& entry : entries) {
    // This may wrap for huge sizes, but the limit of 32768 a side below rejects those; within it
    // the largest product is 2^32, which fits.
    const std::uint64_t bytes = std::uint64_t{entry.width} * entry.height * 4;
    const bool knownKind = entry.kind == PixelKind::Rgb || entry.kind == PixelKind::Argb;
    // The offset is tested first, so the subtraction cannot go below zero.
    const bool inside = entry.offset <= pack.size() && bytes <= pack.size() - entry.offset;
    const bool aligned = (reinterpret_cast<std::uintptr_t>(pack.data()) + entry.offset) % kPackAlignment == 0;
    // Find and Names read the name as a C string, so it must end inside its field.
    const bool named = std::memchr(entry.name, '\0', kPackNameSize) != nullptr;
    if (!knownKind || !inside || !aligned || !named || entry.width > 1 << 15 || entry.height > 1 << 15)
      return std::nullopt;
  }
  return entries;
}

}  // namespace

// Works in two passes, since the buffer can be sized only when the last offset is known. On
// failure `pack` is left as it was.
bool WritePicturePack(const std::vector<std::pair<QString, QImage>>& pictures, QByteArray* pack,
                      QString* problem) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.count = static_cast<std::uint32_t>(pictures.size());
  std::vector<Entry> entries(pictures.size());
  std::vector<QImage> stored;
  std::size_t offset = AlignedUp(sizeof header + entries.size() * sizeof(Entry));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const QByteArray name = pictures[i].first.toUtf8();
    if (name.isEmpty() || name.size() >= static_cast<qsizetype>(kPackNameSize)) {
      *problem = "the picture name \"" + pictures[i].first + "\" does not fit the pack";
      return false;
    }
    const QImage& picture = stored.emplace_back(StoredForm(pictures[i].second));
    Entry& entry = entries[i];
    std::memcpy(entry.name, name.constData(), name.size());
    entry.width = static_cast<std::uint32_t>(picture.width());
    entry.height = static_cast<std::uint32_t>(picture.height());
    entry.kind = picture.format() == QImage::Format_ARGB32 ? PixelKind::Argb : PixelKind::Rgb;
    entry.offset = offset;
    offset = AlignedUp(offset + std::size_t{entry.width} * entry.height * 4);
  }
  // Zeroes the gaps between pictures too, so the same input gives the same bytes.
  pack->fill('\0', static_cast<qsizetype>(offset));
  std::memcpy(pack->data(), &header, sizeof header);
  std::memcpy(pack->data() + sizeof header, entries.data(), entries.size() * sizeof(Entry));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::size_t rowBytes = std::size_t{entries[i].width} * 4;
    for (int y = 0; y < stored[i].height(); ++y)
      std::memcpy(pack->data() + entries[i].offset + y * rowBytes, stored[i].constScanLine(y), rowBytes);
  }
  return true;
}

PicturePack::PicturePack(std::span<const unsigned char> bytes) : bytes_(bytes) {
  if (const auto entries = Entries(bytes)) entries_ = *entries;
}

// Compares UTF-8 bytes, so case matters; of two entries with one name, the first wins.
QImage PicturePack::Find(QStringView name) const {
  const QByteArray wanted = name.toUtf8();
  for (const Entry& entry : entries_) {
    if (wanted != entry.name) continue;
    const auto format = entry.kind == PixelKind::Argb ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // A read-only picture over the pack: drawing reads it in place; anything
    // that would change it gets its own copy first.
    return QImage(bytes_.data() + entry.offset, static_cast<int>(entry.width), static_cast<int>(entry.height),
                  static_cast<qsizetype>(entry.width) * 4, format);
  }
  return {};
}

QStringList PicturePack::Names() const {
  QStringList names;
  for (const Entry& entry : entries_) names << QString::fromUtf8(entry.name);
  return names;
}

}  // namespace pomavert
