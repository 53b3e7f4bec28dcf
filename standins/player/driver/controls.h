#pragma once

// Reading and filling windows of this process, from any thread.

#include <windows.h>

#include <string>
#include <vector>

namespace velmora::standin {

// The visible top-level windows of this process that have this class, the uppermost first.
std::vector<HWND> topWindows(const char* className);
inline constexpr char kDialogClass[] = "#32770";
inline constexpr char kMenuClass[] = "#32768";

// Throws when the dialog has no such control.
HWND control(HWND dialog, int id);

std::string windowText(HWND window);
inline std::string controlText(HWND dialog, int id) { return windowText(control(dialog, id)); }
void setControlText(HWND dialog, int id, const std::string& text);
bool isChecked(HWND dialog, int id);

// Drop-down lists. No choice reads as empty; choosing a text that is not there throws.
std::string chosenText(HWND dialog, int id);
void choose(HWND dialog, int id, const std::string& text);

// List views.
std::vector<std::string> listColumn(HWND list, int column);
std::vector<int> selectedRows(HWND list);
void selectRows(HWND list, const std::vector<int>& rows);

}  // namespace velmora::standin
