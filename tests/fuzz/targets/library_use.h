#pragma once

#include <memory>

#include "library/library.h"

namespace velmora {

// What outside bytes have put into a library may do its harm much later, so these go on to use it.

// Makes every kind of mix, orders it, and looks for twins and for similar songs.
void mixEveryWay(Library& library);

// Saves the library and loads it again; throws unless that gives a sound library of as many songs.
std::unique_ptr<Library> reloaded(Library& library);

}  // namespace velmora
