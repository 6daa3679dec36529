// Handing a container's memory back at once.
#pragma once

namespace brelmont {

// Empties `x` and frees its storage. Assigning an empty one does not: a short string is
// copied into the old buffer, and "= {}" assigns an empty list to a vector, which keeps
// its capacity.
template <class T>
void ReleaseStorage(T& x)
{
    T().swap(x);
}

} // namespace brelmont
