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
  bool isFinite(const gp_XYZ& thePnt)
  {
    return std::isfinite(thePnt.X()) && std::isfinite(thePnt.Y()) && std::isfinite(thePnt.Z());
  }
} // namespace

void VelkDynamicsCollisionBRepShape::collectTriangles(const TopoDS_Shape& theShape, const bool theToLocate)
{
  myNodes.clear();
  myIndices.clear();
  // a node that is not finite has no place in the physics library: its triangles go
  std::vector<bool> isBadNode;
  const auto addNode = [&](const gp_XYZ& thePnt) {
    isBadNode.push_back(!isFinite(thePnt));
    myNodes.push_back(btScalar(thePnt.X()));
    myNodes.push_back(btScalar(thePnt.Y()));
    myNodes.push_back(btScalar(thePnt.Z()));
  };
  const auto addTri = [&](int theN1, int theN2, int theN3) {
    if (!isBadNode[theN1] && !isBadNode[theN2] && !isBadNode[theN3])
      myIndices.insert(myIndices.end(), {theN1, theN2, theN3});
  };
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
    if (aTris.IsNull())
      continue;
    const gp_Trsf aTrsf = theToLocate ? aLoc.Transformation() : gp_Trsf();
    const int aFirst = int(isBadNode.size());
    if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
    {
      const int aNbNodes = aMesh->myPositions.Length();
      for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
      {
        gp_XYZ aPnt(aPos.x(), aPos.y(), aPos.z());
        aTrsf.Transforms(aPnt);
        addNode(aPnt);
      }
      for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
      {
        // quadrangles split along their 0-2 diagonal
        const int aNbCorners = anElem[3] == -1 ? 3 : 4;
        bool isValid = true;
        for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
          isValid = isValid && anElem[aCorner] >= 0 && anElem[aCorner] < aNbNodes;
        if (!isValid)
          continue;
        addTri(aFirst + anElem[0], aFirst + anElem[1], aFirst + anElem[2]);
        if (aNbCorners == 4)
          addTri(aFirst + anElem[0], aFirst + anElem[2], aFirst + anElem[3]);
      }
      continue;
    }
    const int aNbNodes = aTris->NbNodes();
    for (int aNodeIndex = 1; aNodeIndex <= aNbNodes; ++aNodeIndex)
      addNode(aTris->Node(aNodeIndex).Transformed(aTrsf).XYZ());
    for (int aTriIndex = 1; aTriIndex <= aTris->NbTriangles(); ++aTriIndex)
    {
      int aNodes[3];
      aTris->Triangle(aTriIndex).Get(aNodes[0], aNodes[1], aNodes[2]);
      if (aNodes[0] >= 1 && aNodes[0] <= aNbNodes && aNodes[1] >= 1 && aNodes[1] <= aNbNodes && aNodes[2] >= 1 && aNodes[2] <= aNbNodes)
        addTri(aFirst + aNodes[0] - 1, aFirst + aNodes[1] - 1, aFirst + aNodes[2] - 1);
    }
  }
  myNbTriangles = int(myIndices.size() / 3);
}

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
  myNodes.clear();
  myIndices.clear();
  myNbTriangles = 0;
  if (theShape.IsNull() || (theFlags & InitFlags_Triangles) == 0)
    return false;

  collectTriangles(theShape, (theFlags & InitFlags_Locations) != 0);
  if (myNbTriangles == 0)
  {
    myNodes.clear();
    return false;
  }

  if ((theFlags & InitFlags_Convex) != 0 && (theFlags & InitFlags_ConvexHull) != 0)
  {
    // the hull copies what it needs: the nodes of used triangles, each once
    btConvexHullShape aRawHull;
    std::vector<bool> isUsed(myNodes.size() / 3, false);
    for (const int aNode : myIndices)
    {
      if (isUsed[aNode])
        continue;
      isUsed[aNode] = true;
      aRawHull.addPoint(btVector3(myNodes[3 * aNode], myNodes[3 * aNode + 1], myNodes[3 * aNode + 2]), false);
    }
    myNodes.clear();
    myIndices.clear();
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

  // the physics shapes read the node and index arrays in place
  myMesh.reset(new btTriangleIndexVertexArray(myNbTriangles, myIndices.data(), int(3 * sizeof(int)),
                                              int(myNodes.size() / 3), myNodes.data(), int(3 * sizeof(btScalar))));
  if ((theFlags & InitFlags_Convex) != 0)
    myShape.reset(new btConvexTriangleMeshShape(myMesh.get(), true));
  else
    myShape.reset(new btBvhTriangleMeshShape(myMesh.get(), true, true));
  return true;
}
