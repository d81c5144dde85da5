// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace pomavert {

// The plain pictures built into the program, as ready pixels: a picture comes
// out of the pack without decoding or copying, straight from the program's
// read-only memory, so that the first frame waits for nothing.
//
// The pack is a header, one entry per picture, then each picture's rows of
// 32-bit pixels in this machine's byte order, starting on a 64-byte boundary:
//
//   header:  "POMPACK1", picture count (u32), zero (u32)
//   entry:   name (64 bytes, NUL-padded), width, height, kind (u32 each),
//            zero (u32), offset of the pixels from the pack's start (u64)
//
// A picture with see-through parts is kept as ARGB, every other one as RGB.
inline constexpr std::size_t kPackAlignment = 64;
inline constexpr std::size_t kPackNameSize = 64;

// The pack of these pictures, in the order given. A name that does not fit
// its field is an error: false, and `problem` names it.
bool WritePicturePack(const std::vector<std::pair<QString, QImage>>& pictures, QByteArray* pack,
                      QString* problem);

struct PicturePackEntry;  // one picture's entry, as the pack stores it

// A pack held in memory (which must outlive it and start on a 64-byte
// boundary), checked once when made: a damaged pack holds no picture.
class PicturePack {
 public:
  explicit PicturePack(std::span<const unsigned char> bytes);

  // The picture of that name, sharing the pack's memory; null when the pack
  // does not hold it.
  QImage Find(QStringView name) const;
  // The names of the pictures, in the pack's order.
  QStringList Names() const;

 private:
  std::span<const unsigned char> bytes_;
  std::span<const PicturePackEntry> entries_;
};

}  // namespace pomavert
