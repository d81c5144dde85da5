// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Pictures.h"

#include <QtCore/qglobal.h>

#include <cstdint>
#include <span>

#include "assets/PicturePack.h"

// The pack of plain pictures, which the generator writes, is placed in the
// program as it is, on a 64-byte boundary.
asm(R"(
  .pushsection .rodata.pomavert_picture_pack, "a"
  .balign 64
  .globl pomavert_picture_pack
  .hidden pomavert_picture_pack
pomavert_picture_pack:
  .incbin ")" POMAVERT_PICTURE_PACK R"("
  .globl pomavert_picture_pack_end
  .hidden pomavert_picture_pack_end
pomavert_picture_pack_end:
  .popsection
)");

extern "C" {
extern const unsigned char pomavert_picture_pack[] __attribute__((visibility("hidden")));
extern const unsigned char pomavert_picture_pack_end[] __attribute__((visibility("hidden")));
}

// Q_INIT_RESOURCE declares the resource's init function where it is used,
// so it has to be called from the global namespace.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace pomavert {

namespace {

// Checked on the first picture asked for, once.
const PicturePack& Pack() {
  static const PicturePack pack([] {
    const auto size = reinterpret_cast<std::uintptr_t>(pomavert_picture_pack_end) -
                      reinterpret_cast<std::uintptr_t>(pomavert_picture_pack);
    return std::span<const unsigned char>(pomavert_picture_pack, static_cast<std::size_t>(size));
  }());
  return pack;
}

}  // namespace

void LoadBuiltInPictures() {
  static const bool loaded = [] {
    InitPictures();
    return true;
  }();
  (void)loaded;
}

QImage PackedPicture(QStringView name) { return Pack().Find(name); }

QStringList PackedPictureNames() { return Pack().Names(); }

}  // namespace pomavert
