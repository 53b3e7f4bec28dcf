#pragma once

#include <string>
#include <utility>

namespace velmora {

enum class ControlType { checkbox = 1, slider = 2 };

// A control that a recipe offers its user. Expressions read its value as a param.
class RecipeInput {
 public:
  explicit RecipeInput(std::wstring param) : param(std::move(param)) {}
  virtual ~RecipeInput() = default;

  virtual ControlType controlType() const = 0;
  virtual double currentValue() const = 0;

  std::wstring param;
  std::wstring label;
};

class CheckboxInput final : public RecipeInput {
 public:
  using RecipeInput::RecipeInput;

  ControlType controlType() const override { return ControlType::checkbox; }
  double currentValue() const override { return checked ? 1 : 0; }

  bool checked = false;
};

class SliderInput final : public RecipeInput {
 public:
  using RecipeInput::RecipeInput;

  ControlType controlType() const override { return ControlType::slider; }
  double currentValue() const override { return value; }

  std::wstring minLabel;
  std::wstring maxLabel;
  double min = 0;
  double max = 0;
  // Not held to the range.
  double value = 0;
};

}  // namespace velmora
