#ifndef JtData_Array_HeaderFile
#define JtData_Array_HeaderFile

#include <cstddef>
#include <vector>

//! The growable contiguous array of the JT layer, indexed from 0 by
//! TheIndex (a signed 32-bit count throughout the format).
template <class TheItem, class TheIndex = int>
class JtData_Array
{
public:
  JtData_Array() = default;
  explicit JtData_Array(TheIndex theCount) : myItems(theCount > 0 ? static_cast<size_t>(theCount) : 0) {}

  TheIndex Count() const { return static_cast<TheIndex>(myItems.size()); }
  bool IsEmpty() const { return myItems.empty(); }

  //! Resizes to theCount items; new items are value-initialised (0 for numbers).
  void Resize(TheIndex theCount) { myItems.resize(theCount > 0 ? static_cast<size_t>(theCount) : 0); }
  void Reserve(TheIndex theCount)
  {
    if (theCount > 0)
      myItems.reserve(static_cast<size_t>(theCount));
  }
  void Clear() { myItems.clear(); }
  void Append(const TheItem& theItem) { myItems.push_back(theItem); }

  TheItem* Data() { return myItems.data(); }
  const TheItem* Data() const { return myItems.data(); }

  TheItem& operator[](TheIndex theIndex) { return myItems[static_cast<size_t>(theIndex)]; }
  const TheItem& operator[](TheIndex theIndex) const { return myItems[static_cast<size_t>(theIndex)]; }

  TheItem& Last() { return myItems.back(); }
  const TheItem& Last() const { return myItems.back(); }

  void Swap(JtData_Array& theOther) { myItems.swap(theOther.myItems); }

  typename std::vector<TheItem>::iterator begin() { return myItems.begin(); }
  typename std::vector<TheItem>::iterator end() { return myItems.end(); }
  typename std::vector<TheItem>::const_iterator begin() const { return myItems.begin(); }
  typename std::vector<TheItem>::const_iterator end() const { return myItems.end(); }

private:
  std::vector<TheItem> myItems;
};

//! A fixed tuple of N numbers (points, normals, parameter records).
template <class TheItem, int N>
struct JtData_Tuple
{
  TheItem Values[N];

  TheItem& operator[](int theIndex) { return Values[theIndex]; }
  const TheItem& operator[](int theIndex) const { return Values[theIndex]; }
};

#endif
