/*
 * Paints a window afresh, copies its client area into a bitmap and has GDI+ write that as a PNG
 * file. GDI+ is started and shut down within each call, so callers need no set-up.
 */
#include "standins/player/driver/screenshot.h"

#include <objidl.h>
// GDI+ relies on the header above.
#include <gdiplus.h>

#include <stdexcept>

#include "core/text/encoding.h"

namespace velmora::standin {
namespace {

constexpr CLSID kPngEncoder{
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

HBITMAP captureClientArea(HWND window) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT area{};
  GetClientRect(window, &area);
  // Without a flag that clips children, the copy includes the controls inside the window.
  const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
  const HDC target = CreateCompatibleDC(source);
  // Made to match the window's context, because a new memory context is monochrome.
  const HBITMAP picture = CreateCompatibleBitmap(source, area.right, area.bottom);
  SelectObject(target, picture);
  BitBlt(target, 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY);
  // Also releases the bitmap from the context, which GDI+ requires before it may use it.
  DeleteDC(target);
  ReleaseDC(window, source);
  return picture;
}

}  // namespace

void saveScreenshot(HWND window, const std::string& path) {
  const HBITMAP picture = captureClientArea(window);
  const Gdiplus::GdiplusStartupInput startup;
  ULONG_PTR session = 0;
  Gdiplus::GdiplusStartup(&session, &startup, nullptr);
  // The temporary Bitmap is destroyed at the end of this statement, as it must be before the
  // shutdown.
  const Gdiplus::Status status =
      Gdiplus::Bitmap(picture, nullptr).Save(multiByteToWide(path).c_str(), &kPngEncoder, nullptr);
  Gdiplus::GdiplusShutdown(session);
  DeleteObject(picture);
  // Thrown last, so that a failed save still frees the session and the picture.
  if (status != Gdiplus::Ok) throw std::runtime_error("Cannot save the screenshot " + path);
}

}  // namespace velmora::standin
