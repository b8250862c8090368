#ifndef MeshData_MergeNodesTool_HeaderFile
#define MeshData_MergeNodesTool_HeaderFile

#include <MeshData_Data.h>
#include <MeshData_MergeSmoothAngle.h>

#include <NCollection_DataMap.hxx>
#include <Standard_CString.hxx>

#include <cmath>
#include <cstdint>
#include <vector>

class TopoDS_Shape;

//! Turns a triangle soup into an indexed mesh while the triangles stream
//! in: a corner reuses the node already made at the same position (in the
//! angle modes only when the facet normals are close, so sharp edges keep
//! separate nodes), and the tool refuses triangles once the estimated
//! memory reaches the limit.
//!
//! Usage: write myTriNodes, call pushTriangle(), stop at the first false.
class MeshData_MergeNodesTool : public Standard_Transient
{
public:
  //! Key of the angle modes: a position and the unit normal of the facet that made the node.
  struct Vec3AndNormal
  {
    NCollection_Vec3<float> Pos;
    NCollection_Vec3<float> Norm;

    Vec3AndNormal() {}
    Vec3AndNormal(const NCollection_Vec3<float>& thePos, const NCollection_Vec3<float>& theNorm)
    : Pos(thePos), Norm(theNorm) {}
  };

  //! Hash of the position's bytes in 1..theUpperBound. Reading bytes means
  //! -0 and +0 land apart and NaN positions never match.
  static Standard_Integer PositionHashCode(const NCollection_Vec3<float>& thePos, const Standard_Integer theUpperBound)
  {
    const Standard_Integer aCode = HashCodes(reinterpret_cast<const char*>(thePos.GetData()), 12);
    return (aCode & 0x7FFFFFFF) % theUpperBound + 1;
  }

  static bool IsSamePosition(const NCollection_Vec3<float>& thePos1, const NCollection_Vec3<float>& thePos2)
  {
    return thePos1.x() == thePos2.x() && thePos1.y() == thePos2.y() && thePos1.z() == thePos2.z();
  }

  //! Smallest |cos| between facet normals that still share a node, for modes 1 to 3.
  static float SmoothCosine(const int theMode)
  {
    static const float THE_COSINES[4] = { 1.0f, 0.94f, 0.70710677f, 0.5f };
    return THE_COSINES[theMode];
  }

  //! Same position, and normals within the angle of mode N (either facing).
  template <int N>
  struct Vec3AndNormalHasher
  {
    static Standard_Integer HashCode(const Vec3AndNormal& theKey, const Standard_Integer theUpperBound)
    {
      return PositionHashCode(theKey.Pos, theUpperBound);
    }

    static Standard_Boolean IsEqual(const Vec3AndNormal& theKey1, const Vec3AndNormal& theKey2)
    {
      if (!IsSamePosition(theKey1.Pos, theKey2.Pos))
        return Standard_False;
      const float aDot = theKey1.Norm.z() * theKey2.Norm.z()
                       + (theKey1.Norm.y() * theKey2.Norm.y() + theKey1.Norm.x() * theKey2.Norm.x());
      return std::abs(aDot) >= SmoothCosine(N);
    }
  };

  //! Same position.
  struct Vec3Hasher
  {
    static Standard_Integer HashCode(const NCollection_Vec3<float>& theKey, const Standard_Integer theUpperBound)
    {
      return PositionHashCode(theKey, theUpperBound);
    }

    static Standard_Boolean IsEqual(const NCollection_Vec3<float>& theKey1, const NCollection_Vec3<float>& theKey2)
    {
      return IsSamePosition(theKey1, theKey2);
    }
  };

  //! Bytes charged per node and per element by the memory estimate.
  static const unsigned int THE_BYTES_PER_ITEM = 120;

  //! Re-indexes the meshes of every face of theShape into one new mesh
  //! (positions and elements only, in face coordinates). Null when the
  //! shape holds fewer than 3 nodes or no element, or, unless theToForce,
  //! when merging changed neither count.
  static quorvane::handle<MeshData_Data> MergeNodes(const TopoDS_Shape& theShape,
                                                    const MeshData_MergeSmoothAngle theSmoothAngle,
                                                    const bool theToForce);

  //! A tool appending to theMesh (not owned); theNbElemsExpected sizes the
  //! merge table (below 1: a small table that grows).
  MeshData_MergeNodesTool(MeshData_Data* theMesh, const MeshData_MergeSmoothAngle theSmoothAngle,
                          const Standard_Integer theNbElemsExpected);

  //! Appends the triangle of myTriNodes; false (nothing appended, one
  //! message of gravity fail) once the memory estimate reaches the limit.
  bool pushTriangle();

  //! Nodes appended so far.
  Standard_Integer NbNodes() const { return myNbNodes; }

  MeshData_MergeSmoothAngle SmoothAngle() const { return mySmoothAngle; }

  //! Node indices of the last pushed triangle (fourth -1).
  const NCollection_Vec4<int>& TriIndices() const { return myTriIndices; }

  //! Unit normal of the last pushed triangle (angle modes only).
  const NCollection_Vec3<float>& TriNormal() const { return myTriNormal; }

private:
  //! Appends a corner as a new node and returns its index.
  int addNode(const NCollection_Vec3<float>& thePos);

  //! Slot of a distinct position: low bits of its hash and the newest node made there.
  struct PositionSlot
  {
    uint32_t Tag;
    int Node; //!< -1 while the slot is free
  };

  //! Exact float bits of a node's position as given (before the unit factor).
  struct PositionBits
  {
    uint32_t Bits[3];
  };

  //! Normal of the triangle that made a node, and the next older node at the same position.
  struct NodeLink
  {
    NCollection_Vec3<float> Normal;
    int Older;
  };

  static uint64_t positionHash(const uint32_t theBits[3])
  {
    uint64_t aHash = uint64_t(theBits[0]) * 0x9E3779B97F4A7C15ull ^ uint64_t(theBits[1]) * 0xC2B2AE3D27D4EB4Full
                   ^ uint64_t(theBits[2]) * 0x165667B19E3779F9ull;
    aHash ^= aHash >> 29;
    return aHash * 0xBF58476D1CE4E5B9ull;
  }

  //! Slot holding the position, or the free slot where it goes.
  PositionSlot& findSlot(const uint32_t theBits[3], const uint64_t theHash);

  //! Takes a free slot for the position of node theNode; grows the table at half load.
  void fillSlot(PositionSlot& theSlot, const uint64_t theHash, const int theNode);

  void resizeSlots(const size_t theNbSlots);

  //! Node of the corner: in the angle modes one made there by a facet within
  //! the angle (the newest first), otherwise a new one.
  template <bool IsByNormal>
  int mergeCorner(const NCollection_Vec3<float>& thePos, const uint64_t theHash, const float theCosine);

  template <bool IsByNormal>
  void mergeTriangle(const float theCosine);

public:
  NCollection_Vec3<float> myTriNodes[3]; //!< corners of the triangle to push, written by the caller

private:
  MeshData_Data* myMesh;
  NCollection_Vec4<int> myTriIndices;
  NCollection_Vec3<float> myTriNormal;
  Standard_Integer myNbNodes;
  Standard_Integer myNbElemsExpected;

public:
  double myUnitFactor;      //!< scale applied to stored positions (keys use the positions as given)
  uint64_t myMemoryLimit;   //!< bytes; all bits set means no limit

private:
  // One flat open-addressing table for every mode instead of a chained map
  // per mode: no allocation per node and one cache line per lookup.
  std::vector<PositionSlot> myPosSlots; //!< power-of-two count
  int myPosShift;                       //!< 64 - log2 of the slot count
  size_t myNbPositions;
  std::vector<PositionBits> myNodeKeys; //!< merge modes, per node
  std::vector<NodeLink> myNodeLinks;    //!< angle modes, per node
  MeshData_MergeSmoothAngle mySmoothAngle;

  QRV_DEFINE_RTTI(MeshData_MergeNodesTool, Standard_Transient)
};

#endif
