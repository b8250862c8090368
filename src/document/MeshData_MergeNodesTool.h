#ifndef MeshData_MergeNodesTool_HeaderFile
#define MeshData_MergeNodesTool_HeaderFile

#include <MeshData_Data.h>
#include <MeshData_MergeSmoothAngle.h>

#include <NCollection_DataMap.hxx>
#include <NCollection_Vec3.hxx>
#include <Standard_CString.hxx>

#include <cmath>
#include <cstdint>
#include <cstring>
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
      return IsSamePosition(theKey1.Pos, theKey2.Pos) && IsSmooth(theKey1.Norm, theKey2.Norm, SmoothCosine(N));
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

  //! Appends theNbTriangles triangles of three corners each, in order, as
  //! many calls of pushTriangle() would, with the same nodes and numbering;
  //! large batches are merged on all threads of the kernel's pool. False
  //! when the memory limit refused a triangle: those before it are kept.
  bool PushTriangles(const NCollection_Vec3<float>* theCorners, const Standard_Integer theNbTriangles);

  //! Nodes appended so far.
  Standard_Integer NbNodes() const { return myNbNodes; }

  MeshData_MergeSmoothAngle SmoothAngle() const { return mySmoothAngle; }

  //! Node indices of the last pushed triangle (fourth -1).
  const NCollection_Vec4<int>& TriIndices() const { return myTriIndices; }

  //! Unit normal of the last pushed triangle (angle modes only).
  const NCollection_Vec3<float>& TriNormal() const { return myTriNormal; }

  //! Unit normal of a facet; a degenerate facet keeps the zero vector.
  static NCollection_Vec3<float> FacetNormal(const NCollection_Vec3<float>& theP0, const NCollection_Vec3<float>& theP1,
                                             const NCollection_Vec3<float>& theP2)
  {
    const NCollection_Vec3<float> aNormal = NCollection_Vec3<float>::Cross(theP1 - theP0, theP2 - theP0);
    const float aLength = aNormal.Modulus();
    return aLength != 0.0f ? aNormal / aLength : aNormal;
  }

  //! Whether facets of normals theN1 and theN2 share a node at cosine theCosine (either facing).
  static bool IsSmooth(const NCollection_Vec3<float>& theN1, const NCollection_Vec3<float>& theN2,
                       const float theCosine)
  {
    const float aDot = theN1.z() * theN2.z() + (theN1.y() * theN2.y() + theN1.x() * theN2.x());
    return std::abs(aDot) >= theCosine;
  }

private:
  //! Exact float bits of a node's position as given (before the unit factor).
  struct PositionBits
  {
    uint32_t Bits[3];
  };

  //! Slot of a distinct position: low bits of its hash and the newest node made there.
  struct PositionSlot
  {
    uint32_t Tag;
    int Node; //!< -1 while the slot is free; below -1, a new node of the batch being merged (see pending())
  };

  //! What the angle modes keep per node: the normal of the triangle that
  //! made it and the next older node at the same position.
  struct NodeLink
  {
    // Left unset by the default constructor: a batch's links are appended
    // at once and set by the threads that number its nodes.
    NodeLink() {}
    NodeLink(const NCollection_Vec3<float>& theNormal, const int theOlder) : Older(theOlder)
    {
      std::memcpy(Normal, theNormal.GetData(), sizeof(Normal));
    }
    NCollection_Vec3<float> NormalVec() const { return NCollection_Vec3<float>(Normal[0], Normal[1], Normal[2]); }

    float Normal[3];
    int Older;
  };

  //! The positions of one range of hash values. Parts never share a
  //! position, so a batch is merged by one thread per range of parts.
  struct HashPart
  {
    std::vector<PositionSlot> Slots; //!< power-of-two count, empty until the first position
    int Shift = 64;                  //!< 64 - log2 of the slot count
    size_t NbPositions = 0;
    std::vector<uint32_t> Pending;   //!< slots that hold a node of the batch being merged
  };

  //! Hash parts: the top bits of a position's hash choose its part.
  static const int THE_PART_BITS = 7;
  static const int THE_NB_PARTS = 1 << THE_PART_BITS;

  static PositionBits keyOf(const NCollection_Vec3<float>& thePos)
  {
    PositionBits aKey;
    std::memcpy(aKey.Bits, thePos.GetData(), sizeof(aKey.Bits));
    return aKey;
  }

  static uint64_t positionHash(const PositionBits& theKey)
  {
    const uint32_t* aBits = theKey.Bits;
    uint64_t aHash = uint64_t(aBits[0]) * 0x9E3779B97F4A7C15ull ^ uint64_t(aBits[1]) * 0xC2B2AE3D27D4EB4Full
                   ^ uint64_t(aBits[2]) * 0x165667B19E3779F9ull;
    aHash ^= aHash >> 29;
    return aHash * 0xBF58476D1CE4E5B9ull;
  }

  static int partOf(const uint64_t theHash) { return int(theHash >> (64 - THE_PART_BITS)); }

  //! While a batch is merged, a node it makes is known by the corner that made it.
  static int pending(const size_t theCorner) { return -2 - int(theCorner); }
  static bool isPending(const int theNode) { return theNode <= -2; }
  static size_t pendingCorner(const int theNode) { return size_t(-2 - theNode); }

  //! Whether node keys are read from the mesh: positions stored unscaled
  //! keep the bits of their keys.
  bool isKeyInMesh() const { return myUnitFactor == 1.0; }

  //! Key of a node, made before the batch or by its corner in the batch.
  PositionBits nodeKey(const int theNode) const
  {
    if (isPending(theNode))
      return keyOf(myBatchCorners[pendingCorner(theNode)]);
    return isKeyInMesh() ? keyOf(myMesh->myPositions.Value(theNode)) : myNodeKeys[size_t(theNode)];
  }

  PositionSlot& findSlot(HashPart& thePart, const PositionBits& theKey, const uint64_t theHash);
  void resizeSlots(HashPart& thePart, const size_t theNbSlots);

  //! The node of a corner: at an existing position, in the angle modes one
  //! made there by a facet within the angle (the newest first); otherwise a
  //! new node numbered theNewId, entered in the table. True when new.
  template <bool IsByNormal>
  bool mergeCorner(const PositionBits& theKey, const uint64_t theHash, const NCollection_Vec3<float>& theNormal,
                   const float theCosine, const int theNewId, int& theNode, int& theOlder);

  template <bool IsByNormal>
  void mergeTriangle(const float theCosine);

  template <bool IsByNormal>
  bool pushBatch(const NCollection_Vec3<float>* theCorners, const Standard_Integer theNbTriangles,
                 const float theCosine);

  //! The passes of pushBatch, in their order, and what they share.
  struct BatchState;
  //! Facet normals of the chunk's triangles; its corners sorted by hash part.
  template <bool IsByNormal>
  void sortBatchChunk(const NCollection_Vec3<float>* theCorners, BatchState& theState, const int theChunk);
  //! Merges the part's corners of the whole batch in corner order.
  template <bool IsByNormal>
  void mergeBatchPart(const NCollection_Vec3<float>* theCorners, const float theCosine, BatchState& theState,
                      const int thePart);
  //! New nodes before each chunk, triangles the memory limit accepts, nodes stored.
  void countBatchNodes(BatchState& theState) const;
  //! Numbers the batch's nodes on the pool: chunks in order, then the parts' slots.
  template <bool IsByNormal>
  void numberBatch(const NCollection_Vec3<float>* theCorners, BatchState& theState);
  //! The slots of the part that hold a node of the batch take its number.
  void numberPartSlots(const BatchState& theState, const int thePart);
  //! Numbers the nodes the chunk's corners made, then its corners, node links and elements.
  template <bool IsByNormal>
  void numberBatchChunk(const NCollection_Vec3<float>* theCorners, const BatchState& theState, const int theChunk);

  //! Appends a corner as a new node and returns its index.
  int addNode(const NCollection_Vec3<float>& thePos);

  //! Whether the next triangle still fits the memory limit; sends the message when not.
  bool checkMemory(const Standard_Integer theNbElems, const Standard_Integer theNbNodes) const;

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
  // Open addressing in flat arrays instead of a chained map per mode: no
  // allocation per node and one cache line per lookup.
  std::vector<HashPart> myParts;          //!< THE_NB_PARTS in the merge modes
  size_t myInitialSlots;                  //!< slots a part starts with
  std::vector<PositionBits> myNodeKeys;   //!< per node, when the mesh keeps scaled positions
  std::vector<NodeLink> myNodeLinks;      //!< angle modes, per node
  const NCollection_Vec3<float>* myBatchCorners; //!< corners of the batch being merged
  std::vector<int> myBatchSorted;         //!< corners of the batch: per chunk, by part
  std::vector<NCollection_Vec3<float>> myBatchNormals; //!< per triangle of the batch (angle modes)
  std::vector<int> myBatchOlder;          //!< per corner that made a node: the older node there
  std::vector<int> myBatchNodes;          //!< per corner: its node, or the corner that made it
  MeshData_MergeSmoothAngle mySmoothAngle;

  QRV_DEFINE_RTTI(MeshData_MergeNodesTool, Standard_Transient)
};

#endif
