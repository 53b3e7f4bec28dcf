/*
 * Couples the page's drop-down lists to integer settings through one table, which both functions
 * walk. An entry's position times the list's step is the value stored, so the order of the texts
 * is part of what a saved setting means, and new entries belong at the end.
 */
#include "plugin/preferences/choice_lists.h"

#include <span>

#include "plugin/resources/resource_ids.h"

namespace velmora {
namespace {

constexpr const wchar_t* kStyleChoices[] = {
    L"0: Ignore", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10: Strongly Prefer"};
constexpr const wchar_t* kVarietyChoices[] = {L"0: None", L"1", L"2", L"3", L"4",
                                              L"5",       L"6", L"7", L"8", L"9: High"};
constexpr const wchar_t* kProcessorChoices[] = {L"Maximum", L"Standard", L"Low"};
constexpr const wchar_t* kUnitChoices[] = {L"Tracks", L"Minutes", L"Megabytes"};

struct ChoiceList {
  int control;
  std::span<const wchar_t* const> texts;
  int Settings::*setting;
  int step = 1;  // of the setting, from one entry to the next

  // The division rounds toward zero, so a value between two entries shows the lower one: with step
  // 20, 50 gives position 2.
  int positionIn(const Settings& settings) const { return settings.*setting / step; }
};

constexpr ChoiceList kChoiceLists[] = {
    {IDC_PREFS_STYLE, kStyleChoices, &Settings::genrePreference, 20},
    {IDC_PREFS_VARIETY, kVarietyChoices, &Settings::variety},
    {IDC_PREFS_PROCESSOR, kProcessorChoices, &Settings::processorUse},
    {IDC_PREFS_SIZE_UNIT, kUnitChoices, &Settings::mixType},
    {IDC_PREFS_GAP_UNIT, kUnitChoices, &Settings::rejectType},
};

}  // namespace

void showChoices(const Dialog& page, const Settings& settings) {
  for (const ChoiceList& list : kChoiceLists) {
    // Entries are appended, so a second call on the same page would list them twice.
    for (const wchar_t* text : list.texts) {
      page.send(list.control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    page.send(list.control, CB_SETCURSEL, static_cast<WPARAM>(list.positionIn(settings)));
  }
}

void applyChoices(const Dialog& page, Settings& settings) {
  for (const ChoiceList& list : kChoiceLists) {
    const auto position = static_cast<int>(page.send(list.control, CB_GETCURSEL));
    // CB_ERR means that nothing is selected. An unchanged position is not written back, as 50
    // shown at position 2 would otherwise turn into 40.
    if (position != CB_ERR && position != list.positionIn(settings)) {
      settings.*list.setting = position * list.step;
    }
  }
}

}  // namespace velmora
