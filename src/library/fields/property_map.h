#pragma once

#include <functional>
#include <map>
#include <string>

namespace velmora {

class DataInput;
class DataOutput;

// Free-form properties of a record, ordered by the code units of their keys.
using PropertyMap = std::map<std::wstring, std::wstring, std::less<>>;

// Throws on a version it does not know. A repeated key keeps its last value.
PropertyMap readPropertyMap(DataInput& in);
void writePropertyMap(DataOutput& out, const PropertyMap& map);

}  // namespace velmora
