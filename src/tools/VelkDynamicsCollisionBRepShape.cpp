#include "VelkDynamicsCollisionBRepShape.h"
#include "VelkDynamicsMeshAdaptors.h"
#include "VelkDynamicsMotionState.h"

#include <MeshData_Data.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace
{
  //! Largest coordinate handed to the library: it squares distances in
  //! single precision, which overflows beyond about 1.8e19.
  const double THE_MAX_COORD = 1.0e18;

  //! A coordinate the single-precision library can compute with.
  bool fitsLibrary(const double theValue)
  {
    return std::isfinite(theValue) && std::abs(theValue) <= THE_MAX_COORD;
  }

  bool fitsLibrary(const gp_XYZ& thePnt)
  {
    return fitsLibrary(thePnt.X()) && fitsLibrary(thePnt.Y()) && fitsLibrary(thePnt.Z());
  }

  float clampForLibrary(const double theValue)
  {
    return float(std::max(-THE_MAX_COORD, std::min(THE_MAX_COORD, theValue)));
  }

  //! The triangulation of one face, checked once: nodes that are not finite
  //! or too far out for the library and triangles with such a node or an index out of
  //! range are bad and are never handed to the library.
  class FaceMesh
  {
  public:
    FaceMesh(const quorvane::handle<Poly_Triangulation>& theTris)
    : myTris(theTris),
      myData(quorvane::handle<MeshData_Data>::DownCast(theTris))
    {
      myNbNodes = myData.IsNull() ? theTris->NbNodes() : myData->myPositions.Length();
      for (int aNode = 0; aNode < myNbNodes; ++aNode)
      {
        if (fitsLibrary(Node(aNode)))
          continue;
        if (myBadNodes.empty())
          myBadNodes.resize(size_t(myNbNodes), false);
        myBadNodes[size_t(aNode)] = true;
      }
      forEachElement(
        [this](int, int, int, bool theIsGood) { ++(theIsGood ? myNbGood : myNbBad); }, &myHasQuads);
    }

    const quorvane::handle<Poly_Triangulation>& Triangulation() const { return myTris; }
    const quorvane::handle<MeshData_Data>& MeshData() const { return myData; }
    int NbNodes() const { return myNbNodes; }
    int NbGoodTriangles() const { return myNbGood; }
    int NbBadTriangles() const { return myNbBad; }
    bool HasQuads() const { return myHasQuads; }
    bool IsGoodNode(const int theNode) const { return myBadNodes.empty() || !myBadNodes[size_t(theNode)]; }

    //! Node theNode, counted from 0, in face coordinates.
    gp_XYZ Node(const int theNode) const
    {
      if (myData.IsNull())
        return myTris->Node(theNode + 1).XYZ();
      const NCollection_Vec3<float>& aPos = myData->myPositions.Value(theNode);
      return gp_XYZ(aPos.x(), aPos.y(), aPos.z());
    }

    //! Calls theFunc(a, b, c) with the nodes, counted from 0, of each good
    //! triangle; a quad (a, b, c, d) gives (a, b, c) and (a, c, d).
    template <class Func>
    void ForEachGoodTriangle(Func theFunc) const
    {
      forEachElement([&theFunc](int theA, int theB, int theC, bool theIsGood) {
        if (theIsGood)
          theFunc(theA, theB, theC);
      });
    }

  private:
    bool isGood(const int theNode) const { return theNode >= 0 && theNode < myNbNodes && IsGoodNode(theNode); }
    //! A triangle that repeats a node has no area: nothing collides with it.
    static bool isDistinct(const int theA, const int theB, const int theC)
    {
      return theA != theB && theB != theC && theA != theC;
    }

    template <class Func>
    void forEachElement(Func theFunc, bool* theHasQuads = nullptr) const
    {
      if (myData.IsNull())
      {
        const int aNbTris = myTris->NbTriangles();
        for (int aTri = 1; aTri <= aNbTris; ++aTri)
        {
          int aNodes[3];
          myTris->Triangle(aTri).Get(aNodes[0], aNodes[1], aNodes[2]);
          const int anA = aNodes[0] - 1, aB = aNodes[1] - 1, aC = aNodes[2] - 1;
          theFunc(anA, aB, aC, isGood(anA) && isGood(aB) && isGood(aC) && isDistinct(anA, aB, aC));
        }
        return;
      }
      for (const NCollection_Vec4<int>& anElem : myData->myElements)
      {
        const bool isTriGood = isGood(anElem[0]) && isGood(anElem[1]) && isGood(anElem[2])
                            && isDistinct(anElem[0], anElem[1], anElem[2]);
        if (anElem[3] == -1)
        {
          theFunc(anElem[0], anElem[1], anElem[2], isTriGood);
          continue;
        }
        if (theHasQuads != nullptr)
          *theHasQuads = true;
        // an element whose fourth index is neither -1 nor a node is bad as a whole
        const bool isQuadGood = isTriGood && isGood(anElem[3]) && isDistinct(anElem[0], anElem[2], anElem[3])
                             && anElem[1] != anElem[3];
        theFunc(anElem[0], anElem[1], anElem[2], isQuadGood);
        if (anElem[3] >= 0)
          theFunc(anElem[0], anElem[2], anElem[3], isQuadGood);
      }
    }

  private:
    quorvane::handle<Poly_Triangulation> myTris;
    quorvane::handle<MeshData_Data> myData;
    std::vector<bool> myBadNodes; // empty when every node is good
    int myNbNodes = 0;
    int myNbGood = 0;
    int myNbBad = 0;
    bool myHasQuads = false;
  };

  //! Calls theFunc(faceMesh, faceLocation) for every triangulated face.
  template <class Func>
  void forEachFace(const TopoDS_Shape& theShape, Func theFunc)
  {
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
      if (!aTris.IsNull())
        theFunc(FaceMesh(aTris), aLoc);
    }
  }

  //! Appends theFace's nodes, placed by theTrsf and clamped to the float
  //! range (bad ones at the origin), and its good triangles to theArray.
  void appendFace(Graphic3d_ArrayOfTriangles& theArray, const FaceMesh& theFace, const gp_Trsf& theTrsf)
  {
    const int aBase = theArray.VertexNumber();
    const bool isMoved = theTrsf.Form() != gp_Identity;
    for (int aNode = 0; aNode < theFace.NbNodes(); ++aNode)
    {
      gp_XYZ aPnt = theFace.IsGoodNode(aNode) ? theFace.Node(aNode) : gp_XYZ();
      if (isMoved)
        theTrsf.Transforms(aPnt);
      theArray.AddVertex(clampForLibrary(aPnt.X()), clampForLibrary(aPnt.Y()), clampForLibrary(aPnt.Z()));
    }
    theFace.ForEachGoodTriangle([&theArray, aBase](int theA, int theB, int theC) {
      theArray.AddEdges(aBase + theA + 1, aBase + theB + 1, aBase + theC + 1);
    });
  }

  //! The library's triangle mesh over theMesh, owning it.
  btCollisionShape* makeMeshShape(VelkDynamicsMeshAdaptor* theMesh, const int theFlags)
  {
    // the library cannot collide with a triangle mesh before its hierarchy
    // or box exists, so both are built at once whatever BuildBvh says
    if ((theFlags & VelkDynamicsCollisionBRepShape::InitFlags_Convex) != 0)
      return new VelkDynamicsConvexTriangleMeshShape(theMesh);
    return new VelkDynamicsBvhTriangleMeshShape(theMesh, (theFlags & VelkDynamicsCollisionBRepShape::InitFlags_QuantizedAabb) != 0);
  }
} // namespace

VelkDynamicsCollisionBRepShape::VelkDynamicsCollisionBRepShape() = default;

VelkDynamicsCollisionBRepShape::~VelkDynamicsCollisionBRepShape() = default;

bool VelkDynamicsCollisionBRepShape::Init(const TopoDS_Shape& theShape, int theFlags)
{
  releaseShape();
  myNbTriangles = 0;
  myNbBadTriangles = 0;
  myNbSharedFaces = 0;
  if (theShape.IsNull())
    return false;
  const bool isBuilt = (theFlags & InitFlags_Merged) != 0 ? initMerged(theShape, theFlags) : initPerFace(theShape, theFlags);
  warnBadTriangles();
  if (!isBuilt)
  {
    releaseShape();
    myNbTriangles = 0;
  }
  return isBuilt;
}

void VelkDynamicsCollisionBRepShape::warnBadTriangles() const
{
  if (myNbBadTriangles == 0)
    return;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("Collision shape: left out ") + myNbBadTriangles
                                      + " triangle(s) with a node index out of range, a node that is not finite or a node repeated",
                                    Message_Warning);
}

bool VelkDynamicsCollisionBRepShape::initMerged(const TopoDS_Shape& theShape, int theFlags)
{
  Standard_Size aNbNodes = 0, aNbTris = 0;
  forEachFace(theShape, [&](const FaceMesh& theFace, const TopLoc_Location&) {
    aNbNodes += Standard_Size(theFace.NbNodes());
    aNbTris += Standard_Size(theFace.NbGoodTriangles());
    myNbBadTriangles += theFace.NbBadTriangles();
  });
  if (aNbNodes < 3 || aNbTris < 1)
    return false;
  if (aNbNodes > Standard_Size(INT_MAX) || aNbTris * 3 > Standard_Size(INT_MAX))
  {
    Message::DefaultMessenger()->Send("Collision shape: too many nodes or triangles to merge into one shape", Message_Fail);
    return false;
  }
  myNbTriangles = int(aNbTris);

  if ((theFlags & InitFlags_Convex) != 0)
  {
    btConvexHullShape aRawHull;
    aRawHull.setMargin(0.0f);
    forEachFace(theShape, [&aRawHull](const FaceMesh& theFace, const TopLoc_Location& theLoc) {
      const gp_Trsf aTrsf = theLoc.Transformation();
      for (int aNode = 0; aNode < theFace.NbNodes(); ++aNode)
      {
        if (!theFace.IsGoodNode(aNode))
          continue;
        gp_XYZ aPnt = theFace.Node(aNode);
        aTrsf.Transforms(aPnt);
        aRawHull.addPoint(btVector3(clampForLibrary(aPnt.X()), clampForLibrary(aPnt.Y()), clampForLibrary(aPnt.Z())), false);
      }
    });
    if (aRawHull.getNumPoints() == 0)
      return false;
    aRawHull.recalcLocalAabb();
    // a mesh of thousands of nodes collides as well through a hull of a few dozen vertices
    btShapeHull aReducer(&aRawHull);
    if (aReducer.buildHull(0.0f) && aReducer.numVertices() > 0)
      myShape.reset(new btConvexHullShape(&aReducer.getVertexPointer()[0].x(), aReducer.numVertices(), int(sizeof(btVector3))));
    else
      myShape.reset(new btConvexHullShape(&aRawHull.getUnscaledPoints()[0].x(), aRawHull.getNumPoints(), int(sizeof(btVector3))));
    return true;
  }

  quorvane::handle<Graphic3d_ArrayOfTriangles> anArray = new Graphic3d_ArrayOfTriangles(int(aNbNodes), int(aNbTris * 3));
  forEachFace(theShape, [&anArray](const FaceMesh& theFace, const TopLoc_Location& theLoc) {
    appendFace(*anArray, theFace, theLoc.Transformation());
  });
  myShape.reset(makeMeshShape(new VelkDynamicsGraphic3dTriangulation(anArray), theFlags & ~InitFlags_Convex));
  return true;
}

bool VelkDynamicsCollisionBRepShape::initPerFace(const TopoDS_Shape& theShape, int theFlags)
{
  VelkDynamicsCompoundShape* aCompound = new VelkDynamicsCompoundShape();
  myShape.reset(aCompound);
  forEachFace(theShape, [&](const FaceMesh& theFace, const TopLoc_Location& theLoc) {
    myNbBadTriangles += theFace.NbBadTriangles();
    if (theFace.NbGoodTriangles() == 0)
      return;
    VelkDynamicsMeshAdaptor* anAdaptor = nullptr;
    const bool isClean = theFace.NbBadTriangles() == 0;
    if (!theFace.MeshData().IsNull())
    {
      if (isClean && !theFace.HasQuads() && VelkDynamicsMeshData::IsContiguous(*theFace.MeshData()))
        anAdaptor = new VelkDynamicsMeshData(theFace.MeshData());
    }
    else if (isClean)
    {
      anAdaptor = new VelkDynamicsPolyTriangulation(theFace.Triangulation());
    }
    if (anAdaptor != nullptr)
    {
      ++myNbSharedFaces;
    }
    else
    {
      // other layouts, and faces with bad triangles, are copied once
      quorvane::handle<Graphic3d_ArrayOfTriangles> anArray =
        new Graphic3d_ArrayOfTriangles(theFace.NbNodes(), theFace.NbGoodTriangles() * 3);
      appendFace(*anArray, theFace, gp_Trsf());
      anAdaptor = new VelkDynamicsGraphic3dTriangulation(anArray);
    }
    myNbTriangles += theFace.NbGoodTriangles();
    // the nodes stay in face coordinates: the child is placed by the face location
    aCompound->addChildShape(VelkDynamicsMotionState::TrsfBtFromGp(theLoc.Transformation()), makeMeshShape(anAdaptor, theFlags));
  });
  return aCompound->getNumChildShapes() > 0;
}
