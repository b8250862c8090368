#ifndef BVH_Triangulation_HeaderFile
#define BVH_Triangulation_HeaderFile

#include <BVH_PrimitiveSet.hxx>

//! Triangle soup: a vertex array and elements of three vertex indices (the
//! fourth component of an element is free for the caller, e.g. a material).
//! The builder reorders the elements; the vertices stay where they are.
template <class T, int N>
class BVH_Triangulation : public BVH_PrimitiveSet<T, N>
{
public:
  typedef BVH_PrimitiveSet<T, N> base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_Triangulation, base_type_, (BVH::TemplateTypeName<T, N>("BVH_Triangulation")))

public:
  typedef typename BVH::VectorType<T, N>::Type BVH_VecNt;
  using BVH_PrimitiveSet<T, N>::Box;

  BVH_Triangulation() {}
  explicit BVH_Triangulation(const quorvane::handle<BVH_Builder<T, N>>& theBuilder)
  : BVH_PrimitiveSet<T, N>(theBuilder)
  {
  }

  typename BVH::ArrayType<T, N>::Type Vertices;
  BVH_Array4i Elements;

  int Size() const override { return int(Elements.size()); }

  BVH_Box<T, N> Box(const int theIndex) const override
  {
    const BVH_Vec4i& anElem = Elements[theIndex];
    const BVH_VecNt& aA = Vertices[anElem.x()];
    const BVH_VecNt& aB = Vertices[anElem.y()];
    const BVH_VecNt& aC = Vertices[anElem.z()];
    return BVH_Box<T, N>(aA.cwiseMin(aB).cwiseMin(aC), aA.cwiseMax(aB).cwiseMax(aC));
  }

  //! Centroid coordinate of the triangle.
  T Center(const int theIndex, const int theAxis) const override
  {
    const BVH_Vec4i& anElem = Elements[theIndex];
    return (Vertices[anElem.x()][theAxis] + Vertices[anElem.y()][theAxis] + Vertices[anElem.z()][theAxis])
         * T(1.0 / 3.0);
  }

  void Swap(const int theIndex1, const int theIndex2) override
  {
    std::swap(Elements[theIndex1], Elements[theIndex2]);
  }
};

#endif
