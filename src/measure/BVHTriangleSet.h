#ifndef BVHTriangleSet_HeaderFile
#define BVHTriangleSet_HeaderFile

#include <BVH_PrimitiveSet.hxx>

#include <vector>

class TopoDS_Face;
class TopoDS_Shape;

//! The triangles of every face mesh of a shape, in model coordinates, under a
//! bounding-volume hierarchy that is built on the first request for it (and
//! again after the set changed). Quadrangles of the document's mesh container
//! are split along their first diagonal. The hierarchy is built on one thread
//! with leaves of at most five triangles and a depth of at most 32, so the
//! fixed traversal stacks of the queries never overflow.
class BVHTriangleSet : public BVH_PrimitiveSet<double, 4>
{
public:
  typedef BVH_PrimitiveSet<double, 4> base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVHTriangleSet, base_type_, ("BVHTriangleSet"))

public:
  //! Three vertices in the order of the triangle's nodes (w = 0).
  struct TriangleData
  {
    BVH_Vec4d Vertices[3];
  };

  //! Largest depth of the hierarchy.
  static constexpr int THE_MAX_DEPTH = 32;

  //! An empty set with the binned builder described above.
  BVHTriangleSet();

  //! Refills the set from every face of theShape. False at the first face
  //! without triangulation (the triangles appended so far stay); true for a
  //! shape without faces, which leaves the set empty. Triangles with a node
  //! outside the mesh or not finite are skipped with one warning.
  bool Init(const TopoDS_Shape& theShape);

  //! Appends the triangles of one face; false when it has no triangulation.
  bool append(const TopoDS_Face& theFace);

  //! Appends one triangle (callers holding raw triangles); one that is not
  //! finite or too far out to measure is counted as skipped instead.
  void AddTriangle(const BVH_Vec3d& theV1, const BVH_Vec3d& theV2, const BVH_Vec3d& theV3);

  //! Copies the vertices of triangle theIndex (0-based).
  void GetVertices(const int theIndex, BVH_Vec4d& theFirst, BVH_Vec4d& theSecond, BVH_Vec4d& theThird) const
  {
    const TriangleData& aTri = myTriangles[theIndex];
    theFirst = aTri.Vertices[0];
    theSecond = aTri.Vertices[1];
    theThird = aTri.Vertices[2];
  }

  const TriangleData& Triangle(const int theIndex) const { return myTriangles[theIndex]; }

  //! Number of elements skipped since the last Init for bad node indices or values.
  int NbSkipped() const { return myNbSkipped; }

public: //! @name the element interface of the hierarchy builder
  using BVH_PrimitiveSet<double, 4>::Box;

  int Size() const override { return int(myTriangles.size()); }
  BVH_Box<double, 4> Box(const int theIndex) const override;
  double Center(const int theIndex, const int theAxis) const override;
  void Swap(const int theIndex1, const int theIndex2) override;

private:
  std::vector<TriangleData> myTriangles;
  int myNbSkipped;
};

#endif
