#include "VelkDynamicsCollisionBRepShape.h"

#include <MeshData_Data.h>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

namespace
{
  btVector3 toBtVector(const gp_XYZ& thePnt)
  {
    return btVector3(btScalar(thePnt.X()), btScalar(thePnt.Y()), btScalar(thePnt.Z()));
  }

  bool isFinite(const gp_XYZ& thePnt)
  {
    return std::isfinite(thePnt.X()) && std::isfinite(thePnt.Y()) && std::isfinite(thePnt.Z());
  }

  //! Calls theAddFinite(p1, p2, p3) for every triangle of the shape's faces,
  //! quadrangles split along their 0-2 diagonal; returns the count. Triangles
  //! with bad node indices or non-finite nodes are skipped: the physics
  //! library has no answer for them.
  template <class AddTri>
  int forEachTriangle(const TopoDS_Shape& theShape, const bool theToLocate, const AddTri& theAddFinite)
  {
    int aNbTris = 0;
    const auto anAddTri = [&](const gp_XYZ& theP1, const gp_XYZ& theP2, const gp_XYZ& theP3) {
      if (isFinite(theP1) && isFinite(theP2) && isFinite(theP3))
      {
        theAddFinite(theP1, theP2, theP3);
        ++aNbTris;
      }
    };
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
      if (aTris.IsNull())
        continue;
      const gp_Trsf aTrsf = theToLocate ? aLoc.Transformation() : gp_Trsf();
      if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
      {
        const int aNbNodes = aMesh->myPositions.Length();
        auto aNode = [&](int theIndex) {
          const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(theIndex);
          gp_XYZ aPnt(aPos.x(), aPos.y(), aPos.z());
          aTrsf.Transforms(aPnt);
          return aPnt;
        };
        for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
        {
          const int aNbCorners = anElem[3] == -1 ? 3 : 4;
          bool isValid = true;
          for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
            isValid = isValid && anElem[aCorner] >= 0 && anElem[aCorner] < aNbNodes;
          if (!isValid)
            continue;
          anAddTri(aNode(anElem[0]), aNode(anElem[1]), aNode(anElem[2]));
          if (aNbCorners == 4)
            anAddTri(aNode(anElem[0]), aNode(anElem[2]), aNode(anElem[3]));
        }
        continue;
      }
      const int aNbNodes = aTris->NbNodes();
      for (int aTriIndex = 1; aTriIndex <= aTris->NbTriangles(); ++aTriIndex)
      {
        int aNodes[3];
        aTris->Triangle(aTriIndex).Get(aNodes[0], aNodes[1], aNodes[2]);
        if (aNodes[0] < 1 || aNodes[0] > aNbNodes || aNodes[1] < 1 || aNodes[1] > aNbNodes || aNodes[2] < 1 || aNodes[2] > aNbNodes)
          continue;
        anAddTri(aTris->Node(aNodes[0]).Transformed(aTrsf).XYZ(), aTris->Node(aNodes[1]).Transformed(aTrsf).XYZ(),
                 aTris->Node(aNodes[2]).Transformed(aTrsf).XYZ());
      }
    }
    return aNbTris;
  }
} // namespace

VelkDynamicsCollisionBRepShape::VelkDynamicsCollisionBRepShape() = default;

VelkDynamicsCollisionBRepShape::~VelkDynamicsCollisionBRepShape()
{
  // the shapes refer to the mesh: they go first
  myShape.reset();
}

bool VelkDynamicsCollisionBRepShape::Init(const TopoDS_Shape& theShape, int theFlags)
{
  myShape.reset();
  myMesh.reset();
  myNbTriangles = 0;
  if (theShape.IsNull() || (theFlags & InitFlags_Triangles) == 0)
    return false;

  const bool toLocate = (theFlags & InitFlags_Locations) != 0;
  if ((theFlags & InitFlags_Convex) != 0 && (theFlags & InitFlags_ConvexHull) != 0)
  {
    btConvexHullShape aRawHull;
    myNbTriangles = forEachTriangle(theShape, toLocate, [&](const gp_XYZ& theP1, const gp_XYZ& theP2, const gp_XYZ& theP3) {
      aRawHull.addPoint(toBtVector(theP1), false);
      aRawHull.addPoint(toBtVector(theP2), false);
      aRawHull.addPoint(toBtVector(theP3), false);
    });
    if (myNbTriangles == 0)
      return false;
    aRawHull.recalcLocalAabb();
    // a mesh of thousands of nodes collides as well through a hull of a few dozen vertices
    btShapeHull aReducer(&aRawHull);
    std::unique_ptr<btConvexHullShape> aHull(new btConvexHullShape());
    if (aReducer.buildHull(aRawHull.getMargin()) && aReducer.numVertices() >= 4)
    {
      for (int aVertIndex = 0; aVertIndex < aReducer.numVertices(); ++aVertIndex)
        aHull->addPoint(aReducer.getVertexPointer()[aVertIndex], false);
    }
    else
    {
      for (int aVertIndex = 0; aVertIndex < aRawHull.getNumPoints(); ++aVertIndex)
        aHull->addPoint(aRawHull.getUnscaledPoints()[aVertIndex], false);
    }
    aHull->recalcLocalAabb();
    myShape = std::move(aHull);
    return true;
  }

  myMesh.reset(new btTriangleMesh(true, false));
  myNbTriangles = forEachTriangle(theShape, toLocate, [&](const gp_XYZ& theP1, const gp_XYZ& theP2, const gp_XYZ& theP3) {
    myMesh->addTriangle(toBtVector(theP1), toBtVector(theP2), toBtVector(theP3), false);
  });
  if (myNbTriangles == 0)
  {
    myMesh.reset();
    return false;
  }
  if ((theFlags & InitFlags_Convex) != 0)
    myShape.reset(new btConvexTriangleMeshShape(myMesh.get(), true));
  else
    myShape.reset(new btBvhTriangleMeshShape(myMesh.get(), true, true));
  return true;
}
