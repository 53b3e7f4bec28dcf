#pragma once

#include <span>
#include <string>
#include <vector>

#include "plugin/mixing/mix_list.h"
#include "plugin/plugin_context.h"

namespace velmora {

class ProcessingControl;
class WelcomeWizard;

// The ways in which the shown list is filled. A request that gives nothing says why in a message.
class MixRequests {
 public:
  MixRequests(const PluginContext& context, MixList& list, const ProcessingControl& processing,
              WelcomeWizard& wizard)
      : context_(context), list_(list), processing_(processing), wizard_(wizard) {}

  // Each of these two goes through the welcome wizard while that is due.
  void mixFromRecords(std::span<const ItemRecord> records, MixSeedKind seedKind);
  void mixFromFiles(const std::vector<std::wstring>& paths, MixSeedKind seedKind);

  // Shows the current mix as its edits have left it.
  void remixShownList();
  // Shows a problem list and brings the view forward.
  void showRecordList(ItemRecords records, MixListKind kind);
  ItemRecords findSimilarForRecords(std::span<const ItemRecord> records) const;

 private:
  MixResult requestMix(std::span<const std::wstring> seeds, MixSeedKind seedKind) const;
  void showMix(std::span<const std::wstring> seeds, MixSeedKind seedKind);
  const char* reasonForEmptyMix(MixStatus status) const;

  const PluginContext& context_;
  MixList& list_;
  const ProcessingControl& processing_;
  WelcomeWizard& wizard_;
};

}  // namespace velmora
