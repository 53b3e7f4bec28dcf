#pragma once

#include "library/fields/custom_field_holder.h"

namespace velmora {

// The custom fields of a song: `song.getField(SongField::rating)`.
struct SongField {
  // Change these through Library::setSongArtist(), which keeps the artists' lists in step.
  static constexpr FieldKey<Artist*> composer{1};
  static constexpr FieldKey<Artist*> lyricist{2};
  static constexpr FieldKey<Artist*> orchestra{3};
  static constexpr FieldKey<Artist*> conductor{4};

  static constexpr FieldKey<std::int32_t> rating{5};
  // Has no meaning to us; it is only carried through the cache.
  static constexpr FieldKey<std::int32_t> carriedNumber{6};
  static constexpr FieldKey<std::int32_t> lastPlayed{8};
  static constexpr FieldKey<std::int32_t> playCount{9};
  static constexpr FieldKey<std::wstring> publisher{10};
  static constexpr FieldKey<std::wstring> partOfSet{11};
  // Set only in a library loaded with owner marking, and never stored.
  static constexpr FieldKey<const Library*> owner{12};

  static constexpr FieldKey<PropertyMap> properties{200};
  static constexpr FieldKey<Sha1Digest> fileDigest{201};
  static constexpr FieldKey<Sha1Digest> audioDigest{202};
  static constexpr FieldKey<double> trackGain{203};
  static constexpr FieldKey<double> trackPeak{204};
  static constexpr FieldKey<double> albumGain{205};
  static constexpr FieldKey<double> albumPeak{206};
};

}  // namespace velmora
