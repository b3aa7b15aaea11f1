#pragma once
// Describes interleaved float vertex attributes for the vertex array and buffer bound now:
// attribute i takes sizes[i] floats, one after the other, in a stride of all of them.
#include <initializer_list>

namespace pl {

void SetFloatVertexLayout(std::initializer_list<int> sizes);

}  // namespace pl
