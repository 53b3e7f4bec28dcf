#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filter/nodes/expr_node.h"

namespace velmora {

class Library;
class Song;

// What one input of a recipe is set to.
struct ParamValue {
  std::wstring name;
  double value = 0;
};

// What expressions are evaluated against. Make one for a run of evaluations on one thread, and set
// `song` for each in turn. It takes no guard of the library: that is the caller's to hold.
class FilterContext {
 public:
  // The values of `errorFlags`.
  static constexpr int kNoValue = 1;
  static constexpr int kDivisionByZero = 2;

  explicit FilterContext(const Library* library, const Song* song = nullptr,
                         std::span<const ParamValue> inputs = {});
  // For expressions parsed with ScannerMode::names.
  FilterContext(const Library* library, std::wstring itemName);

  // Each of these replaces what was bound to the same name.
  void setParam(std::wstring name, ExprPtr value);
  void loadInputs(std::span<const ParamValue> inputs);

  // A missing value never throws: the result is then a stand-in, and failed() is true.
  double evaluateNumber(const ExprNode& expression) {
    errorFlags = 0;
    return expression.evalNumber(*this);
  }
  std::string evaluateString(const ExprNode& expression) {
    errorFlags = 0;
    return expression.evalString(*this);
  }
  bool failed() const { return errorFlags != 0; }

  // Any of these may be null.
  const Library* library;
  const Song* song = nullptr;
  const Song* seedSong = nullptr;
  // The songs accepted so far by the mix in progress.
  const std::vector<Song*>* mix = nullptr;

  std::wstring itemName;
  int errorFlags = 0;

  // --- For the nodes ---

  // The song that words read.
  const Song* subject() const { return seedDepth_ > 0 ? seedSong : song; }
  // Null when nothing is bound to the name.
  const ExprNode* findParam(std::wstring_view name) const;
  // Seconds since 1970. The clock is read once, so all songs are judged by the same moment.
  std::int32_t now();

  template <class Value>
  Value noValue(Value standIn) {
    errorFlags |= kNoValue;
    return standIn;
  }

  // Makes the seed the subject.
  class SeedScope {
   public:
    explicit SeedScope(FilterContext& context) : depth_(++context.seedDepth_) {}
    SeedScope(const SeedScope&) = delete;
    SeedScope& operator=(const SeedScope&) = delete;
    ~SeedScope() { --depth_; }

   private:
    int& depth_;
  };

 private:
  int seedDepth_ = 0;
  std::optional<std::int32_t> nowCache_;
  std::map<std::wstring, ExprPtr, std::less<>> params_;
};

}  // namespace velmora
