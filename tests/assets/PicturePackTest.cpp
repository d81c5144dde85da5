// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pack of plain pictures: what the generator writes the program reads
// back pixel for pixel, in place, and a damaged pack gives no picture
// rather than a crash.

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdint>
#include <cstring>

#include "assets/PicturePack.h"

namespace pomavert {
namespace {

// A copy of the bytes on a 64-byte boundary, as the program holds its pack.
class AlignedPack {
 public:
  explicit AlignedPack(const QByteArray& bytes, std::size_t shift = 0)
      : storage_(bytes.size() + shift + kPackAlignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(storage_.data());
    start_ = storage_.data() + (kPackAlignment - address % kPackAlignment) % kPackAlignment + shift;
    std::memcpy(start_, bytes.constData(), bytes.size());
    size_ = static_cast<std::size_t>(bytes.size());
  }
  std::span<const unsigned char> Span() const { return {start_, size_}; }

 private:
  std::vector<unsigned char> storage_;
  unsigned char* start_ = nullptr;
  std::size_t size_ = 0;
};

QImage Opaque() {
  QImage picture(7, 3, QImage::Format_ARGB32);  // painted with alpha, all of it opaque
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) picture.setPixel(x, y, qRgb(x * 30, y * 80, 200));
  return picture;
}

QImage SeeThrough() {
  QImage picture(5, 4, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter(&picture).fillRect(1, 1, 3, 2, QColor(10, 200, 30));
  return picture;
}

QByteArray Written(const std::vector<std::pair<QString, QImage>>& pictures) {
  QByteArray pack;
  QString problem;
  EXPECT_TRUE(WritePicturePack(pictures, &pack, &problem)) << problem.toStdString();
  return pack;
}

TEST(PicturePack, GivesBackEachPictureInPlaceWithItsSeeThroughParts) {
  const QByteArray bytes = Written({{"a.png", Opaque()}, {"buttons/frmMain_cmdMin_up.png", SeeThrough()},
                                    {"dot.png", QImage(1, 1, QImage::Format_RGB32)}});
  const AlignedPack pack(bytes);
  EXPECT_EQ(PicturePack(pack.Span()).Names(), QStringList({"a.png", "buttons/frmMain_cmdMin_up.png", "dot.png"}));

  const QImage opaque = PicturePack(pack.Span()).Find(u"a.png");
  EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
  EXPECT_EQ(opaque, Opaque().convertToFormat(QImage::Format_RGB32));
  const QImage seeThrough = PicturePack(pack.Span()).Find(u"buttons/frmMain_cmdMin_up.png");
  EXPECT_EQ(seeThrough.format(), QImage::Format_ARGB32);
  EXPECT_EQ(seeThrough, SeeThrough());
  EXPECT_EQ(qAlpha(seeThrough.pixel(0, 0)), 0);

  // No copy: the pixels are the pack's own, on a 64-byte boundary.
  for (const QImage& picture : {opaque, seeThrough}) {
    const auto* pixels = picture.constBits();
    EXPECT_GE(pixels, pack.Span().data());
    EXPECT_LE(pixels + picture.sizeInBytes(), pack.Span().data() + pack.Span().size());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels) % kPackAlignment, 0u);
  }
  EXPECT_TRUE(PicturePack(pack.Span()).Find(u"missing.png").isNull());
  EXPECT_TRUE(PicturePack(pack.Span()).Find(u"a.pn").isNull());
}

TEST(PicturePack, ANameThatDoesNotFitIsRefused) {
  QByteArray pack;
  QString problem;
  EXPECT_FALSE(WritePicturePack({{QString(64, 'x'), Opaque()}}, &pack, &problem));
  EXPECT_TRUE(problem.contains("does not fit"));
  EXPECT_FALSE(WritePicturePack({{"", Opaque()}}, &pack, &problem));
}

// Offsets of the fields in the pack: header 16 bytes, then 88 per entry.
// The pixels of a one-picture pack start at the first boundary after both.
constexpr int kCount = 8, kFirstWidth = 16 + 64, kFirstKind = 16 + 72, kFirstOffset = 16 + 80, kFirstPixels = 128;

void Put32(QByteArray& bytes, int at, std::uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }
void Put64(QByteArray& bytes, int at, std::uint64_t value) { std::memcpy(bytes.data() + at, &value, 8); }

TEST(PicturePack, ADamagedPackGivesNoPicture) {
  const QByteArray whole = Written({{"a.png", Opaque()}});
  const struct {
    const char* what;
    QByteArray bytes;
    std::size_t shift;
  } cases[] = {
      {"empty", QByteArray(), 0},
      {"cut in the header", whole.left(10), 0},
      {"cut in the entry", whole.left(50), 0},
      {"cut in the pixels", whole.left(kFirstPixels + 7 * 3 * 4 - 1), 0},
      {"another file", QByteArray("\x89PNG\r\n\x1a\n").append(whole.mid(8)), 0},
      {"more entries than bytes", [&] { auto b = whole; Put32(b, kCount, 0xFFFFFFFF); return b; }(), 0},
      {"pixels beyond the end", [&] { auto b = whole; Put64(b, kFirstOffset, 1ull << 62); return b; }(), 0},
      {"a huge picture", [&] { auto b = whole; Put32(b, kFirstWidth, 0x40000000); return b; }(), 0},
      {"pixels off the boundary", [&] { auto b = whole; Put64(b, kFirstOffset, 8); return b; }(), 0},
      {"an unknown kind", [&] { auto b = whole; Put32(b, kFirstKind, 7); return b; }(), 0},
      {"a name with no end", [&] { auto b = whole; std::memset(b.data() + 16, 'a', 64); return b; }(), 0},
      {"a pack off its boundary", whole, 4},
  };
  for (const auto& c : cases) {
    const AlignedPack pack(c.bytes, c.shift);
    EXPECT_TRUE(PicturePack(pack.Span()).Find(u"a.png").isNull()) << c.what;
    EXPECT_TRUE(PicturePack(pack.Span()).Names().isEmpty()) << c.what;
  }
  EXPECT_FALSE(PicturePack(AlignedPack(whole).Span()).Find(u"a.png").isNull()) << "the whole pack reads";
}

}  // namespace
}  // namespace pomavert
