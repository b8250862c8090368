#ifndef BVH_Builder_HeaderFile
#define BVH_Builder_HeaderFile

#include <BVH_Set.hxx>
#include <BVH_Tree.hxx>

//! Base of the algorithms that arrange a set into a binary tree.
template <class T, int N>
class BVH_Builder : public Standard_Transient
{
public:
  typedef Standard_Transient base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_Builder, base_type_, (BVH::TemplateTypeName<T, N>("BVH_Builder")))

public:
  //! theLeafNodeSize: a node with at most this many primitives is not split;
  //! theMaxTreeDepth: nodes at this level are leaves whatever their size.
  BVH_Builder(const int theLeafNodeSize = BVH_Constants_LeafNodeSizeDefault,
              const int theMaxTreeDepth = BVH_Constants_MaxTreeDepth)
  : myMaxTreeDepth(theMaxTreeDepth < 0 ? 0 : theMaxTreeDepth),
    myLeafNodeSize(theLeafNodeSize < 1 ? 1 : theLeafNodeSize),
    myIsParallel(false)
  {
  }

  int MaxTreeDepth() const { return myMaxTreeDepth; }
  int LeafNodeSize() const { return myLeafNodeSize; }
  void SetMaxTreeDepth(const int theDepth) { myMaxTreeDepth = theDepth < 0 ? 0 : theDepth; }
  void SetLeafNodeSize(const int theSize) { myLeafNodeSize = theSize < 1 ? 1 : theSize; }

  //! Whether Build may run on several threads.
  bool IsParallel() const { return myIsParallel; }
  void SetParallel(const bool theIsParallel) { myIsParallel = theIsParallel; }

  //! Rebuilds theTree over theSet, reordering the set's elements; theBox is
  //! the box of the whole set.
  virtual void Build(BVH_Set<T, N>* theSet, BVH_Tree<T, N>* theTree, const BVH_Box<T, N>& theBox) const = 0;

protected:
  int myMaxTreeDepth;
  int myLeafNodeSize;
  bool myIsParallel;
};

#endif
