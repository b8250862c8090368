#ifndef BVH_Set_HeaderFile
#define BVH_Set_HeaderFile

#include <BVH_Box.hxx>

//! Interface of a set of primitives that a builder can arrange into a tree:
//! it reads the boxes and centres of the elements and reorders them with Swap,
//! so that every leaf covers a contiguous range of elements.
template <class T, int N>
class BVH_Set
{
public:
  typedef BVH_Box<T, N> BVH_BoxNt;

  BVH_Set() {}
  virtual ~BVH_Set() {}

  //! Number of elements.
  virtual int Size() const = 0;
  //! Box of element theIndex (0-based).
  virtual BVH_Box<T, N> Box(const int theIndex) const = 0;
  //! Centre of element theIndex on axis theAxis (0 x, 1 y, 2 z).
  virtual T Center(const int theIndex, const int theAxis) const = 0;
  //! Exchanges elements theIndex1 and theIndex2.
  virtual void Swap(const int theIndex1, const int theIndex2) = 0;

  //! Box of the whole set: the union of the element boxes.
  virtual BVH_Box<T, N> Box() const
  {
    BVH_Box<T, N> aBox;
    const int aSize = Size();
    for (int anIndex = 0; anIndex < aSize; ++anIndex)
      aBox.Combine(Box(anIndex));
    return aBox;
  }
};

#endif
