#include "BVHTriangleSet.h"

#include "MeasureFaceMesh.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>

namespace
{
  //! Leaves of at most five triangles keep a pair of leaves at 25 triangle pairs.
  constexpr int THE_LEAF_SIZE = 5;

  BVH_Vec4d toVec4(const gp_Pnt& thePnt) { return BVH_Vec4d(thePnt.X(), thePnt.Y(), thePnt.Z(), 0.0); }

  //! The triangles the faces of theShape give (a quadrangle two), up to the
  //! first face without triangulation, where filling stops.
  size_t nbTriangles(const TopoDS_Shape& theShape)
  {
    size_t aNb = 0;
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
      if (aTris.IsNull())
        break;
      if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
      {
        int aNbTriangles = 0, aNbQuads = 0;
        aMesh->NbElements(aNbTriangles, aNbQuads);
        aNb += size_t(aNbTriangles) + 2 * size_t(aNbQuads);
      }
      else
      {
        aNb += size_t(aTris->NbTriangles());
      }
    }
    return aNb;
  }

  //! Appends triangles, a quadrangle split along its first diagonal.
  struct TriangleCollector
  {
    std::vector<BVHTriangleSet::TriangleData>& Triangles;

    void operator()(const gp_Pnt* thePnts, const int theNbNodes)
    {
      BVHTriangleSet::TriangleData aTri;
      aTri.Vertices[0] = toVec4(thePnts[0]);
      aTri.Vertices[1] = toVec4(thePnts[1]);
      aTri.Vertices[2] = toVec4(thePnts[2]);
      Triangles.push_back(aTri);
      if (theNbNodes == 4)
      {
        aTri.Vertices[1] = aTri.Vertices[2];
        aTri.Vertices[2] = toVec4(thePnts[3]);
        Triangles.push_back(aTri);
      }
    }
  };
}

BVHTriangleSet::BVHTriangleSet()
: BVH_PrimitiveSet<double, 4>(
    new BVH_BinnedBuilder<double, 4, 32>(THE_LEAF_SIZE, THE_MAX_DEPTH, false, 1)),
  myNbSkipped(0)
{
}

bool BVHTriangleSet::Init(const TopoDS_Shape& theShape)
{
  myTriangles.clear();
  myNbSkipped = 0;
  MarkDirty();
  // Room for all of them at once: growing step by step would copy the
  // triangles of a large mesh again at every step, two copies resident at the last.
  myTriangles.reserve(nbTriangles(theShape));
  bool isDone = true;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    if (!append(TopoDS::Face(aFaceIter.Current())))
    {
      isDone = false;
      break;
    }
  }
  if (myNbSkipped > 0)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("BVHTriangleSet: ") + myNbSkipped
                                        + " mesh elements with a node outside the mesh, not finite or too far out skipped",
                                      Message_Warning);
  }
  return isDone;
}

bool BVHTriangleSet::append(const TopoDS_Face& theFace)
{
  TriangleCollector aCollector{myTriangles};
  if (!MeasureFaceMesh::Visit(theFace, false, aCollector, myNbSkipped))
    return false;
  MarkDirty();
  return true;
}

void BVHTriangleSet::AddTriangle(const BVH_Vec3d& theV1, const BVH_Vec3d& theV2, const BVH_Vec3d& theV3)
{
  for (const BVH_Vec3d* aVertex : {&theV1, &theV2, &theV3})
  {
    if (!MeasureFaceMesh::IsUsable(gp_Pnt(aVertex->x(), aVertex->y(), aVertex->z())))
    {
      ++myNbSkipped;
      return;
    }
  }
  TriangleData aTri;
  aTri.Vertices[0] = BVH_Vec4d(theV1, 0.0);
  aTri.Vertices[1] = BVH_Vec4d(theV2, 0.0);
  aTri.Vertices[2] = BVH_Vec4d(theV3, 0.0);
  myTriangles.push_back(aTri);
  MarkDirty();
}

BVH_Box<double, 4> BVHTriangleSet::Box(const int theIndex) const
{
  const TriangleData& aTri = myTriangles[theIndex];
  return BVH_Box<double, 4>(aTri.Vertices[0].cwiseMin(aTri.Vertices[1]).cwiseMin(aTri.Vertices[2]),
                            aTri.Vertices[0].cwiseMax(aTri.Vertices[1]).cwiseMax(aTri.Vertices[2]));
}

double BVHTriangleSet::Center(const int theIndex, const int theAxis) const
{
  const TriangleData& aTri = myTriangles[theIndex];
  return (aTri.Vertices[0][theAxis] + aTri.Vertices[1][theAxis] + aTri.Vertices[2][theAxis]) * 0.3333333333333333;
}

void BVHTriangleSet::Swap(const int theIndex1, const int theIndex2)
{
  std::swap(myTriangles[theIndex1], myTriangles[theIndex2]);
}
