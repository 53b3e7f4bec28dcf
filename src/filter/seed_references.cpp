/*
 * Counts with one walk over the tree: the visitor adds one for each node it is shown whose
 * dependency is the seed.
 */
#include "filter/seed_references.h"

namespace velmora {
namespace {

struct SeedCountVisitor final : ExprVisitor {
  void visit(const ExprNode& node) override {
    if (node.dependencyKind() == Dependency::seed) ++count;
  }

  int count = 0;
};

}  // namespace

int countSeedReferences(const ExprNode& expression) {
  SeedCountVisitor visitor;
  expression.visit(visitor);
  return visitor.count;
}

}  // namespace velmora
