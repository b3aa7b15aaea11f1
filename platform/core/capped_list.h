#pragma once
// A list field with a most length: a scene that gives more entries fails to load at that field,
// for tables whose index is written into save keys as one digit (dens, build sites). Otherwise it
// is a std::vector in every way.
#include <cstddef>
#include <vector>

#include "platform/core/field_codec.h"

namespace pl {

template <class T, size_t N>
class CappedList : public std::vector<T> {
public:
    static constexpr size_t kMaxCount = N;
    using std::vector<T>::vector;
    CappedList() = default;
    CappedList(const std::vector<T>& v) : std::vector<T>(v) {}  // NOLINT: lists convert both ways
};

namespace kinds {
template <class T, size_t N>
size_t CappedListSize(const void* list) {
    return static_cast<const CappedList<T, N>*>(list)->size();
}
template <class T, size_t N>
void CappedListReset(void* list, size_t count) {
    auto& v = *static_cast<CappedList<T, N>*>(list);
    v.clear();
    v.resize(count);
}
template <class T, size_t N>
void* CappedListData(void* list) {
    return static_cast<CappedList<T, N>*>(list)->data();
}
}  // namespace kinds

template <class T, size_t N>
struct FieldCodec<CappedList<T, N>> : KindCodec<CappedList<T, N>> {
    static const FieldKind& Kind() {
        static constexpr kinds::List kind{
            kinds::List::Access{&KindOf<T>, sizeof(T), &kinds::CappedListSize<T, N>,
                                &kinds::CappedListReset<T, N>, &kinds::CappedListData<T, N>, N}};
        return kind;
    }
};

}  // namespace pl
