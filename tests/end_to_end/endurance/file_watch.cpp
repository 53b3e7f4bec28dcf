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
  CancelIoEx(folder_, &pending_);
  DWORD ignored = 0;
  GetOverlappedResult(folder_, &pending_, &ignored, TRUE);
  CloseHandle(pending_.hEvent);
  CloseHandle(folder_);
}

void FileWatch::listen() {
  ResetEvent(pending_.hEvent);
  if (!ReadDirectoryChangesW(folder_, notices_, sizeof notices_, FALSE,
                             FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &pending_, nullptr)) {
    throw std::runtime_error("Cannot watch a folder");
  }
}

bool FileWatch::waitForMade(const std::wstring& name, int count, HANDLE process) {
  for (int made = 0;;) {
    const HANDLE events[] = {pending_.hEvent, process};
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) return false;
    DWORD size = 0;
    if (!GetOverlappedResult(folder_, &pending_, &size, FALSE)) return false;
    for (DWORD offset = 0; size > 0;) {
      const auto& notice = *reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(notices_ + offset);
      const std::wstring noticed(notice.FileName, notice.FileNameLength / sizeof(WCHAR));
      const bool wanted =
          notice.Action == FILE_ACTION_ADDED || notice.Action == FILE_ACTION_RENAMED_NEW_NAME;
      if (wanted && noticed == name && ++made == count) return true;
      if (notice.NextEntryOffset == 0) break;
      offset += notice.NextEntryOffset;
    }
    listen();
  }
}

}  // namespace velmora::standin
