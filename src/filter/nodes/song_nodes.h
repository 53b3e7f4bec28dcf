#pragma once

#include <cstdint>
#include <string>

#include "filter/nodes/node_shapes.h"
#include "library/filters/filter_field.h"

// Leaves that read the context's song. Without one they give 0 or the empty text, and do not fail.

namespace velmora {

// The display text of a field, or the number that it starts with.
class SongFieldNode final : public LeafNode<SongFieldNode> {
 public:
  explicit SongFieldNode(FilterField field) : LeafNode(kCost), field_(field) {}

  double evalNumber(FilterContext& context) const override;
  std::string evalString(FilterContext& context) const override;
  ExprType getType() const override { return ExprType::value; }
  std::string print() const override;

 private:
  static constexpr int kCost = 3;

  FilterField field_;
};

// One of the analysis values, in the unit it was measured in; 0 for an index that names none.
class AcousticNode final : public LeafNode<AcousticNode> {
 public:
  static constexpr std::int32_t kTempo = 4;

  explicit AcousticNode(std::int32_t index) : index_(index) {}

  double evalNumber(FilterContext& context) const override;
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return "param"; }

 private:
  std::int32_t index_;
};

// Man, woman, group and so on: Artist::typeCode().
class ArtistTypeNode final : public LeafNode<ArtistTypeNode> {
 public:
  double evalNumber(FilterContext& context) const override;
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return "artisttype"; }
};

// Whose feed the song came from, when its library says so.
class BuddyNode final : public LeafNode<BuddyNode> {
 public:
  std::string evalString(FilterContext& context) const override;
  ExprType getType() const override { return ExprType::text; }
  std::string print() const override { return "buddy"; }
};

}  // namespace velmora
