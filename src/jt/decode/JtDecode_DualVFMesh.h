#ifndef JtDecode_DualVFMesh_HeaderFile
#define JtDecode_DualVFMesh_HeaderFile

#include <JtData_Array.h>

#include <cstdint>

//! Attribute mask words of one dual face: bit i of word i / 32 belongs to
//! vertex slot i. Up to two words (faces of degree 64 and less) are held in
//! place, so that growing a mesh of small faces allocates nothing per face.
class JtDecode_MaskWords
{
public:
  int Count() const { return myCount; }
  void Clear() { myCount = 0; }
  void Resize(int theCount);
  uint32_t& operator[](int theIndex) { return myCount <= THE_LOCAL ? myLocal[theIndex] : myHeap[theIndex]; }
  uint32_t operator[](int theIndex) const { return myCount <= THE_LOCAL ? myLocal[theIndex] : myHeap[theIndex]; }

private:
  static constexpr int THE_LOCAL = 2;
  int myCount = 0;
  uint32_t myLocal[THE_LOCAL] = {0, 0};
  JtData_Array<uint32_t, int> myHeap;
};

//! The dual of a polygon mesh as the topological mesh coder grows it: a
//! dual vertex per polygon (its valence is the corner count), a dual face
//! per mesh vertex (its degree is the number of polygons meeting there).
//! Each vertex and face owns a slice of a shared slot list; slots are
//! cyclic and ordered so that when vertex v sits in slot k of face f, the
//! vertex in slot k-1 of f shares with v the face after f around v.
class JtDecode_DualVFMesh
{
public:
  struct VtxEnt
  {
    uint16_t Valence = 0; //!< 0 marks a vertex without faces
    uint16_t Flags = 0;
    int32_t Group = -1;
    int32_t FaceStart = -1; //!< first slot in the vertex-to-face list
  };

  struct FaceEnt
  {
    uint16_t Degree = 0; //!< 0 marks a face without vertices
    uint16_t EmptyDegree = 0;
    uint16_t AttrCount = 0;
    uint16_t Flags = 0;
    JtDecode_MaskWords Masks;
    int32_t VtxStart = 0;  //!< first slot in the face-to-vertex list
    int32_t AttrStart = 0; //!< first entry in the attribute list
  };

  int newVtx(int theValence, int theFlags);
  //! -1 and nothing added when theDegree is below the number of set mask bits.
  int newFace(int theDegree, const JtDecode_MaskWords& theMasks, int theFlags);

  int NbVtxs() const { return myVtxs.Count(); }
  int NbFaces() const { return myFaces.Count(); }
  //! Slots in the vertex-to-face and face-to-vertex lists.
  int NbVtxSlots() const { return myVtxFaces.Count(); }
  int NbFaceSlots() const { return myFaceVtxs.Count(); }

  bool isValidVtx(int v) const { return v >= 0 && v < myVtxs.Count() && myVtxs[v].Valence != 0; }
  bool isValidFace(int f) const { return f >= 0 && f < myFaces.Count() && myFaces[f].Degree != 0; }

  int valence(int v) const { return myVtxs[v].Valence; }
  int degree(int f) const { return myFaces[f].Degree; }
  int emptyDegree(int f) const { return myFaces[f].EmptyDegree; }
  int attrCount(int f) const { return myFaces[f].AttrCount; }

  void setVtxGrp(int v, int theGroup) { myVtxs[v].Group = theGroup; }
  int vtxGrp(int v) const { return v >= 0 && v < myVtxs.Count() ? myVtxs[v].Group : -1; }
  void setVtxFlags(int v, int theFlags) { myVtxs[v].Flags = static_cast<uint16_t>(theFlags); }
  int vtxFlags(int v) const { return v >= 0 && v < myVtxs.Count() ? myVtxs[v].Flags : 0; }
  void setFaceFlags(int f, int theFlags) { myFaces[f].Flags = static_cast<uint16_t>(theFlags); }
  int faceFlags(int f) const { return f >= 0 && f < myFaces.Count() ? myFaces[f].Flags : 0; }

  int vtxFace(int v, int theSlot) const { return myVtxFaces[myVtxs[v].FaceStart + theSlot]; }
  int faceVtx(int f, int theSlot) const { return myFaceVtxs[myFaces[f].VtxStart + theSlot]; }
  bool setVtxFace(int v, int theSlot, int f)
  {
    myVtxFaces[myVtxs[v].FaceStart + theSlot] = f;
    return true;
  }
  bool setFaceVtx(int f, int theSlot, int v);

  //! First slot of face f holding v (v = -1 finds an empty slot), else -1.
  int findVtxSlot(int f, int v) const;
  //! First slot of vertex v holding f, else -1.
  int findFaceSlot(int v, int f) const;

  void setFaceAttr(int f, int k, int theValue) { myAttrs[myFaces[f].AttrStart + k] = theValue; }
  int faceAttr(int f, int k) const;
  //! The attribute that polygon v uses at mesh vertex f: a set mask bit
  //! starts a new attribute at its slot, a clear one repeats the previous.
  //! -1 when f has none or v is not among its vertices; throws
  //! std::out_of_range for a face outside the mesh.
  int vtxFaceAttr(int v, int f) const;

  //! Reserves room for theVtxSlots and theFaceSlots slots.
  void reserve(int theVtxs, int theVtxSlots, int theFaces, int theFaceSlots);
  void clear();

private:
  JtData_Array<VtxEnt, int> myVtxs;
  JtData_Array<FaceEnt, int> myFaces;
  JtData_Array<int32_t, int> myVtxFaces;
  JtData_Array<int32_t, int> myFaceVtxs;
  JtData_Array<int32_t, int> myAttrs;
};

#endif
