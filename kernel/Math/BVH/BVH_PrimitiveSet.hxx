#ifndef BVH_PrimitiveSet_HeaderFile
#define BVH_PrimitiveSet_HeaderFile

#include <BVH_BinnedBuilder.hxx>
#include <BVH_Object.hxx>

//! Set of primitives that owns its tree, built lazily: BVH() rebuilds the
//! tree, reordering the elements, when the set has been marked dirty. A new
//! set is dirty. The default builder is a binned SAH builder with leaves of
//! BVH_Constants_LeafNodeSizeDefault primitives that uses every core: the
//! elements' Box and Center must then be safe to call from several threads
//! at once (Swap is only called from the building thread).
template <class T, int N>
class BVH_PrimitiveSet : public BVH_Object<T, N>, public BVH_Set<T, N>
{
public:
  typedef BVH_Object<T, N> base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_PrimitiveSet, base_type_, (BVH::TemplateTypeName<T, N>("BVH_PrimitiveSet")))

public:
  using BVH_Set<T, N>::Box;

  BVH_PrimitiveSet()
  : myBVH(new BVH_Tree<T, N>()),
    myBuilder(new BVH_BinnedBuilder<T, N, BVH_Constants_NbBinsOptimal>(BVH_Constants_LeafNodeSizeDefault,
                                                                       BVH_Constants_MaxTreeDepth, false, 0))
  {
    this->MarkDirty();
  }

  explicit BVH_PrimitiveSet(const quorvane::handle<BVH_Builder<T, N>>& theBuilder)
  : myBVH(new BVH_Tree<T, N>()), myBuilder(theBuilder)
  {
    this->MarkDirty();
  }

  //! Box of the whole set, recomputed from the elements while the set is dirty.
  BVH_Box<T, N> Box() const override
  {
    if (this->myIsDirty)
      myBox = BVH_Set<T, N>::Box();
    return myBox;
  }

  //! The tree, rebuilt first when the set is dirty.
  const quorvane::handle<BVH_Tree<T, N>>& BVH()
  {
    if (this->myIsDirty)
      Update();
    return myBVH;
  }

  const quorvane::handle<BVH_Builder<T, N>>& Builder() const { return myBuilder; }
  //! Replaces the builder; the next BVH() call rebuilds with it.
  void SetBuilder(const quorvane::handle<BVH_Builder<T, N>>& theBuilder)
  {
    myBuilder = theBuilder;
    this->MarkDirty();
  }

protected:
  //! Rebuilds the tree (and reorders the elements) when the set is dirty.
  virtual void Update()
  {
    if (!this->myIsDirty)
      return;
    if (!myBuilder.IsNull())
      myBuilder->Build(this, myBVH.get(), Box());
    this->myIsDirty = false;
  }

protected:
  quorvane::handle<BVH_Tree<T, N>> myBVH;
  quorvane::handle<BVH_Builder<T, N>> myBuilder;
  mutable BVH_Box<T, N> myBox;
};

typedef BVH_PrimitiveSet<Standard_Real, 3> BVH_PrimitiveSet3d;

#endif
