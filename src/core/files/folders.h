#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Makes the folder and those above it. True when it is there afterwards.
bool createDirectories(std::wstring_view folder);
// Makes the folder that the file is to be in.
bool createParentFolders(std::wstring_view filePath);

// This process's name for a temporary file beside the program; any file of that name is deleted.
std::wstring makeTempFileName();

// Deletes a file of the user's, which goes to the recycle bin unless `recycle` is off.
bool deleteFile(std::wstring_view path, bool recycle = true);

}  // namespace velmora
