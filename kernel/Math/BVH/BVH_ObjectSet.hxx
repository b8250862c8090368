#ifndef BVH_ObjectSet_HeaderFile
#define BVH_ObjectSet_HeaderFile

#include <BVH_Object.hxx>
#include <BVH_Set.hxx>

//! Set whose elements are whole objects (each with its own box), for a tree
//! over objects that may themselves hold trees.
template <class T, int N>
class BVH_ObjectSet : public BVH_Set<T, N>
{
public:
  typedef std::vector<quorvane::handle<BVH_Object<T, N>>> BVH_ObjectList;

  using BVH_Set<T, N>::Box;

  void Clear() { myObjects.clear(); }
  BVH_ObjectList& Objects() { return myObjects; }
  const BVH_ObjectList& Objects() const { return myObjects; }

  int Size() const override { return int(myObjects.size()); }
  BVH_Box<T, N> Box(const int theIndex) const override { return myObjects[theIndex]->Box(); }
  //! Centre of the object's box.
  T Center(const int theIndex, const int theAxis) const override
  {
    return myObjects[theIndex]->Box().Center(theAxis);
  }
  void Swap(const int theIndex1, const int theIndex2) override
  {
    std::swap(myObjects[theIndex1], myObjects[theIndex2]);
  }

protected:
  BVH_ObjectList myObjects;
};

#endif
