/*
 * Keeps one overlapped directory read outstanding on a folder and wakes a waiter when a matching
 * name turns up in its results. The first read is posted during construction, so changes made
 * before the wait begins are already collected. Waiting consumes a finished read and posts the
 * next one. The event, the OVERLAPPED and the buffer are reused, so a new read may start only
 * after the last has completed.
 */
#include "end_to_end/endurance/file_watch.h"

#include <stdexcept>

namespace velmora::standin {

FileWatch::FileWatch(const std::string& folder)
    : folder_(CreateFileA(folder.c_str(), FILE_LIST_DIRECTORY,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                          nullptr)) {
  if (folder_ == INVALID_HANDLE_VALUE) throw std::runtime_error("Cannot watch " + folder);
  pending_.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  listen();
}

FileWatch::~FileWatch() {
  // The system may write to pending_ and notices_ until the read has ended, so the cancelled read
  // is waited for before they go.
  CancelIoEx(folder_, &pending_);
  DWORD ignored = 0;
  GetOverlappedResult(folder_, &pending_, &ignored, TRUE);
  CloseHandle(pending_.hEvent);
  CloseHandle(folder_);
}

void FileWatch::listen() {
  ResetEvent(pending_.hEvent);
  if (!ReadDirectoryChangesW(
          folder_, notices_, sizeof notices_, FALSE,
          FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE,
          nullptr, &pending_, nullptr)) {
    throw std::runtime_error("Cannot watch a folder");
  }
}

bool FileWatch::waitForChange(std::wstring_view prefix, HANDLE process) {
  for (;;) {
    const HANDLE events[] = {pending_.hEvent, process};
    // When both are signalled the lowest index is reported, so a change wins over the end of the
    // process.
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) return false;
    DWORD size = 0;
    if (!GetOverlappedResult(folder_, &pending_, &size, FALSE)) return false;
    for (DWORD offset = 0; size > 0;) {
      const auto& notice = *reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(notices_ + offset);
      // FileNameLength counts bytes and the name has no terminator: 26 bytes make a view of 13
      // characters.
      const std::wstring_view name(notice.FileName, notice.FileNameLength / sizeof(WCHAR));
      if (name.starts_with(prefix)) return true;
      if (notice.NextEntryOffset == 0) break;
      offset += notice.NextEntryOffset;
    }
    listen();
  }
}

}  // namespace velmora::standin
