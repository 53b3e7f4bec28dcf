/*
 * Moves settings between the store and the dialog's controls, and tests the server connection in
 * the background. WM_INITDIALOG fills the controls, clicks update the boxes and the fields that
 * depend on them, and OK or WM_DESTROY reads everything back and saves it. The test runs on its
 * own thread with the settings just typed; its answer is posted to the window thread, so that the
 * test thread leaves the controls alone.
 */
#include "plugin/preferences/preferences_page.h"

#include "core/text/numbers.h"
#include "core/trap.h"
#include "plugin/preferences/choice_lists.h"
#include "plugin/resources/resource_ids.h"
#include "plugin/windows/message_box.h"
#include "processing/lookups/connection_test.h"

namespace velmora {
namespace {

std::wstring withoutScheme(std::wstring host) {
  constexpr std::wstring_view kScheme = L"http://";
  if (host.starts_with(kScheme)) host.erase(0, kScheme.size());
  return host;
}

}  // namespace

PreferencesPage::PreferencesPage(const PluginContext& context)
    : context_(context), page_([this](UINT message, WPARAM wParam, LPARAM) {
        return prefsDialogProc(message, wParam);
      }) {}

INT_PTR PreferencesPage::prefsDialogProc(UINT message, WPARAM wParam) {
  if (message == WM_INITDIALOG) showSettings();
  if (message == WM_COMMAND) onButton(LOWORD(wParam));
  // A parent gets WM_DESTROY before its child windows are destroyed, so the controls can still be
  // read here.
  if (message == WM_DESTROY) applyPreferences();
  return FALSE;
}

void PreferencesPage::onButton(int id) {
  switch (id) {
    case IDOK: return applyPreferences();
    case IDC_PREFS_TEST_CONNECTION: return startConnectionTest();
    // The boxes are flipped by hand, so the template must not make them automatic, or each click
    // would flip them twice.
    case IDC_PREFS_USE_SERVER:
    case IDC_PREFS_INCLUDE_SEED: return page_.setChecked(id, !page_.isChecked(id));
    case IDC_PREFS_USE_PROXY: return showProxy(!page_.isChecked(id));
    case IDC_PREFS_AUTHORIZE: return showAuthentication(!page_.isChecked(id));
    case IDC_PREFS_REJECT_ARTISTS: return showArtistGap(!page_.isChecked(id));
    default: return;
  }
}

void PreferencesPage::showSettings() {
  const ServerSettings server = context_.store.transport().snapshot();
  page_.setChecked(IDC_PREFS_USE_SERVER, server.useServer);
  // showProxy() reads this box at its end, so it has to be set first.
  page_.setChecked(IDC_PREFS_AUTHORIZE, server.proxy.authEnabled);
  showProxy(server.proxy.enabled);

  const Settings& settings = context_.settings();
  showChoices(page_, settings);
  page_.setText(IDC_PREFS_SIZE, std::to_wstring(settings.mixSize));
  page_.setChecked(IDC_PREFS_INCLUDE_SEED, settings.includeSeed);
  page_.setText(IDC_PREFS_GAP, std::to_wstring(settings.rejectSize));
  showArtistGap(settings.rejectArtists);
}

void PreferencesPage::showProxy(bool enabled) {
  page_.setChecked(IDC_PREFS_USE_PROXY, enabled);
  page_.setEnabled({IDC_PREFS_HOST_LABEL, IDC_PREFS_HOST, IDC_PREFS_PORT_LABEL, IDC_PREFS_PORT,
                    IDC_PREFS_AUTHORIZE},
                   enabled);
  // The fields are filled from the stored values, so switching the proxy on replaces whatever text
  // they held.
  if (enabled) {
    page_.setText(IDC_PREFS_HOST, proxy().host);
    page_.setText(IDC_PREFS_PORT, std::to_wstring(proxy().port));
  }
  // Without a proxy this clears the authorize box too, so applyServerSettings() must read that box
  // only while the proxy is on.
  showAuthentication(enabled && page_.isChecked(IDC_PREFS_AUTHORIZE));
}

void PreferencesPage::showAuthentication(bool enabled) {
  page_.setChecked(IDC_PREFS_AUTHORIZE, enabled);
  page_.setEnabled(
      {IDC_PREFS_USER_LABEL, IDC_PREFS_USER, IDC_PREFS_PASSWORD_LABEL, IDC_PREFS_PASSWORD},
      enabled);
  if (enabled) {
    page_.setText(IDC_PREFS_USER, proxy().user);
    page_.setText(IDC_PREFS_PASSWORD, proxy().password);
  }
}

void PreferencesPage::showArtistGap(bool enabled) {
  page_.setChecked(IDC_PREFS_REJECT_ARTISTS, enabled);
  page_.setEnabled({IDC_PREFS_GAP_LABEL, IDC_PREFS_GAP, IDC_PREFS_GAP_UNIT}, enabled);
}

std::wstring PreferencesPage::typedText(int id) const {
  return page_.text(id).substr(0, kMaxSettingText);
}

void PreferencesPage::applyServerSettings() {
  // Starting from the stored values keeps the host, port, user and password when their boxes are
  // off.
  ProxySettings typed = proxy();
  typed.enabled = page_.isChecked(IDC_PREFS_USE_PROXY);
  if (typed.enabled) {
    typed.host = withoutScheme(typedText(IDC_PREFS_HOST));
    typed.port = leadingNumber(typedText(IDC_PREFS_PORT));
    typed.authEnabled = page_.isChecked(IDC_PREFS_AUTHORIZE);
  }
  if (typed.enabled && typed.authEnabled) {
    typed.user = typedText(IDC_PREFS_USER);
    typed.password = typedText(IDC_PREFS_PASSWORD);
  }
  TransportSettings& transport = context_.store.transport();
  transport.setUseServer(page_.isChecked(IDC_PREFS_USE_SERVER));
  transport.setProxySettings(std::move(typed));
}

void PreferencesPage::applyPreferences() {
  applyServerSettings();
  Settings& settings = context_.settings();
  applyChoices(page_, settings);
  // Needs the choice that applyChoices() has just taken over.
  applyProcessorUse(settings.processorUse);
  settings.mixSize = leadingNumber(typedText(IDC_PREFS_SIZE));
  settings.limitMixSize();
  settings.includeSeed = page_.isChecked(IDC_PREFS_INCLUDE_SEED);
  settings.rejectArtists = page_.isChecked(IDC_PREFS_REJECT_ARTISTS);
  settings.rejectSize = leadingNumber(typedText(IDC_PREFS_GAP));
  context_.store.writeSettings();
}

void PreferencesPage::startConnectionTest() {
  connectionTest_ = {};  // ends an earlier test, whose answer would be about other settings
  // testConnection() gets no settings as arguments, so the typed ones must be stored first;
  // writing them out is left to applyPreferences().
  applyServerSettings();
  connectionTest_ = std::jthread([this](const std::stop_token& stop) {
    // An exception that left the thread's function would end the whole process, the player
    // included.
    trapExceptions(L"testConnectionThread", [&] { testConnectionThread(stop); });
  });
}

void PreferencesPage::testConnectionThread(const std::stop_token& stop) {
  const bool wasProxy = proxy().enabled;
  const bool succeeded = testConnection(stop);
  if (stop.stop_requested()) return;
  context_.windowThread.post([this, succeeded, wasProxy] { showTestResult(succeeded, wasProxy); });
}

void PreferencesPage::showTestResult(bool succeeded, bool wasProxy) {
  constexpr char kTitle[] = "Test Connection";
  if (!succeeded) return messageBox(nullptr, "Unable to connect to server", kTitle, MB_ICONSTOP);

  // The proxy came on during the test. The page has to show that, or the next applyPreferences()
  // would read the unticked box and switch it off again.
  const bool fellBackToTunnel = !wasProxy && proxy().enabled;
  if (fellBackToTunnel) showProxy(true);
  messageBox(nullptr, "Connection is OK", kTitle);
}

}  // namespace velmora
