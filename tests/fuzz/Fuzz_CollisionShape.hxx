#ifndef Fuzz_CollisionShape_HeaderFile
#define Fuzz_CollisionShape_HeaderFile

#include <VelkDynamicsCollisionBRepShape.h>
#include <VelkDynamicsWorld.h>

#include <MeshData_Data.h>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

//! The body of the fuzz target fuzz_collision_shape, shared with the replay
//! of its corpus. Input: node count and element count (16 bits each,
//! little-endian), then per node three 32-bit floats, then per element four
//! 16-bit signed indices (the fourth -1 for a triangle). A short input gives
//! fewer of both.
namespace Fuzz_CollisionShape
{
  //! Reads little-endian values off the input until it ends.
  class Reader
  {
  public:
    Reader(const std::uint8_t* theData, std::size_t theSize) : myData(theData), mySize(theSize) {}
    bool More(const std::size_t theBytes) const { return myPos + theBytes <= mySize; }
    template <class T>
    T Get()
    {
      T aValue;
      std::memcpy(&aValue, myData + myPos, sizeof(T));
      myPos += sizeof(T);
      return aValue;
    }

  private:
    const std::uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos = 0;
  };

  inline bool IsFinite(const gp_Pnt& thePnt)
  {
    return std::isfinite(thePnt.X()) && std::isfinite(thePnt.Y()) && std::isfinite(thePnt.Z());
  }

  //! Builds the mesh of theData as an application mesh and a kernel
  //! triangulation, the static per-face shape (flags 24) and the hull
  //! (flags 30) of both, drops the hull onto the static mesh and steps 120
  //! times; what went wrong, or null.
  inline const char* Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Reader aReader(theData, theSize);
    if (!aReader.More(4))
      return nullptr;
    const int aNbNodes = std::min<int>(aReader.Get<std::uint16_t>(), 4096);
    const int aNbElems = std::min<int>(aReader.Get<std::uint16_t>(), 8192);

    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    for (int aNode = 0; aNode < aNbNodes && aReader.More(12); ++aNode)
    {
      const float aX = aReader.Get<float>(), aY = aReader.Get<float>(), aZ = aReader.Get<float>();
      aMesh->myPositions.Append(NCollection_Vec3<float>(aX, aY, aZ));
    }
    for (int anElem = 0; anElem < aNbElems && aReader.More(8); ++anElem)
    {
      NCollection_Vec4<int> aNodes;
      for (int aCorner = 0; aCorner < 4; ++aCorner)
        aNodes[aCorner] = aReader.Get<std::int16_t>();
      aMesh->myElements.Append(aNodes);
    }

    // the same nodes and triangles as a kernel triangulation (1-based)
    quorvane::handle<Poly_Triangulation> aTris =
      new Poly_Triangulation(aMesh->myPositions.Length(), aMesh->myElements.Length(), false);
    for (int aNode = 0; aNode < aMesh->myPositions.Length(); ++aNode)
    {
      const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(aNode);
      aTris->SetNode(aNode + 1, gp_Pnt(aPos.x(), aPos.y(), aPos.z()));
    }
    for (int anElem = 0; anElem < aMesh->myElements.Length(); ++anElem)
    {
      const NCollection_Vec4<int>& aNodes = aMesh->myElements.Value(anElem);
      aTris->SetTriangle(anElem + 1, Poly_Triangle(aNodes[0] + 1, aNodes[1] + 1, aNodes[2] + 1));
    }
    TopoDS_Face aPolyFace;
    BRep_Builder().MakeFace(aPolyFace, aTris);
    TopoDS_Compound aShape;
    BRep_Builder().MakeCompound(aShape);
    BRep_Builder().Add(aShape, MeshData_Data::MakeFace(aMesh));
    BRep_Builder().Add(aShape, aPolyFace);

    quorvane::handle<VelkDynamicsCollisionBRepShape> aStatic = new VelkDynamicsCollisionBRepShape();
    quorvane::handle<VelkDynamicsCollisionBRepShape> aHull = new VelkDynamicsCollisionBRepShape();
    const bool hasStatic = aStatic->Init(aShape, 24);
    const bool hasHull = aHull->Init(aShape, 30);
    if (hasStatic != hasHull)
      return ("a mesh with good triangles gives both shapes or neither");
    if (!hasStatic)
      return nullptr;

    btVector3 aMin, aMax;
    aStatic->CollisionShape()->getAabb(btTransform::getIdentity(), aMin, aMax);
    if (!std::isfinite(aMin.x()) || !std::isfinite(aMax.z()))
      return ("the static shape's box is not finite");

    quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
    quorvane::handle<VelkDynamicsCollisionBody> aGround = new VelkDynamicsCollisionBody();
    aGround->SetShape(aStatic, gp_Trsf());
    aWorld->AddCollisionBody(aGround);
    gp_Trsf aStart;
    aStart.SetTranslation(gp_Vec(0.0, 0.0, double(aMax.z()) - double(aMin.z()) + 1.0));
    quorvane::handle<VelkDynamicsMotionState> aState = new VelkDynamicsMotionState();
    aState->InitProxy(aStart, gp_Trsf(), aStart.Inverted());
    quorvane::handle<VelkDynamicsCollisionBody> aBody = new VelkDynamicsCollisionBody();
    aBody->SetShape(aHull, aState, 1.0);
    aWorld->AddCollisionBody(aBody);
    for (int aStep = 0; aStep < 120; ++aStep)
      aWorld->StepSimulation(1.0 / 120.0, 1, 1.0 / 120.0);
    if (!IsFinite(aBody->WorldPosition()))
      return ("the dropped hull's placement is not finite");
    aWorld->RemoveCollisionBody(aBody);
    aWorld->RemoveCollisionBody(aGround);
    return nullptr;
  }
} // namespace Fuzz_CollisionShape

#endif
