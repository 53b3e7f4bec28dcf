#include "plugin/browser/browser.h"

#include <mshtml.h>
#include <ole2.h>

#include <memory>

#include "plugin/browser/browser_site.h"

namespace velmora {
namespace {

using Microsoft::WRL::ComPtr;

class TextVariant {
 public:
  explicit TextVariant(std::wstring_view text) {
    value_.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    value_.vt = VT_BSTR;
  }
  TextVariant(const TextVariant&) = delete;
  TextVariant& operator=(const TextVariant&) = delete;
  ~TextVariant() { VariantClear(&value_); }

  bool isValid() const { return value_.bstrVal != nullptr; }
  VARIANT* get() { return &value_; }

 private:
  VARIANT value_{};
};

// OLE wants a storage for every object, though the browser keeps nothing in it.
ComPtr<IStorage> createScratchStorage() {
  ComPtr<ILockBytes> bytes;
  ComPtr<IStorage> storage;
  if (SUCCEEDED(CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes))) {
    StgCreateDocfileOnILockBytes(bytes.Get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                 0, &storage);
  }
  return storage;
}

class EmbeddedBrowser {
 public:
  explicit EmbeddedBrowser(HWND window) : window_(window), site_(window) {}
  EmbeddedBrowser(const EmbeddedBrowser&) = delete;
  EmbeddedBrowser& operator=(const EmbeddedBrowser&) = delete;
  ~EmbeddedBrowser() {
    if (!control_) return;
    control_->Close(OLECLOSE_NOSAVE);
    control_->SetClientSite(nullptr);
  }

  bool create() {
    return storage_ && SUCCEEDED(OleCreate(CLSID_WebBrowser, IID_IOleObject, OLERENDER_DRAW,
                                           nullptr, &site_, storage_.Get(), &control_));
  }

  bool show() {
    RECT area{};
    GetClientRect(window_, &area);
    control_->SetHostNames(L"My Host Name", nullptr);
    if (FAILED(OleSetContainedObject(control_.Get(), TRUE)) ||
        FAILED(control_->DoVerb(OLEIVERB_SHOW, nullptr, &site_, -1, window_, &area))) {
      return false;
    }
    const auto browser = webBrowser();
    if (!browser) return false;
    browser->put_Left(0);
    browser->put_Top(0);
    browser->put_Width(area.right);
    browser->put_Height(area.bottom);
    return true;
  }

  ComPtr<IWebBrowser2> webBrowser() const {
    ComPtr<IWebBrowser2> browser;
    control_.As(&browser);
    return browser;
  }

 private:
  HWND window_;
  BrowserSite site_;
  ComPtr<IStorage> storage_ = createScratchStorage();
  ComPtr<IOleObject> control_;
};

EmbeddedBrowser* embeddedIn(HWND window) {
  return reinterpret_cast<EmbeddedBrowser*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

ComPtr<IHTMLDocument2> documentOf(IWebBrowser2& browser) {
  ComPtr<IDispatch> dispatch;
  ComPtr<IHTMLDocument2> document;
  if (SUCCEEDED(browser.get_Document(&dispatch)) && dispatch) dispatch.As(&document);
  return document;
}

}  // namespace

bool embedBrowser(HWND window) {
  auto browser = std::make_unique<EmbeddedBrowser>(window);
  if (!browser->create() || !browser->show()) return false;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(browser.release()));
  return true;
}

void unembedBrowser(HWND window) {
  const std::unique_ptr<EmbeddedBrowser> browser(embeddedIn(window));
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

ComPtr<IWebBrowser2> browserOf(HWND window) {
  const EmbeddedBrowser* browser = embeddedIn(window);
  return browser ? browser->webBrowser() : nullptr;
}

bool browserNavigate(HWND window, std::wstring_view address) {
  const auto browser = browserOf(window);
  TextVariant target(address);
  if (!browser || !target.isValid()) return false;
  browser->Navigate2(target.get(), nullptr, nullptr, nullptr, nullptr);
  return true;
}

bool browserWriteHtml(HWND window, std::wstring_view html) {
  if (!browserNavigate(window, L"about:blank")) return false;
  const auto document = documentOf(*browserOf(window).Get());
  TextVariant text(html);
  const std::unique_ptr<SAFEARRAY, decltype(&SafeArrayDestroy)> texts(
      SafeArrayCreateVector(VT_VARIANT, 0, 1), SafeArrayDestroy);
  LONG first = 0;
  return document && text.isValid() && texts &&
         SUCCEEDED(SafeArrayPutElement(texts.get(), &first, text.get())) &&
         SUCCEEDED(document->write(texts.get()));
}

void fitBrowserChildren(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    MoveWindow(child, 0, 0, area.right, area.bottom, TRUE);
  }
}

}  // namespace velmora
