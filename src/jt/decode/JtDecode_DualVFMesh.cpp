#include "JtDecode_DualVFMesh.h"

#include <stdexcept>

void JtDecode_MaskWords::Resize(int theCount)
{
  const int aCount = theCount > 0 ? theCount : 0;
  if (aCount > THE_LOCAL)
  {
    JtData_Array<uint32_t, int> aHeap(aCount);
    for (int i = 0; i < myCount && i < aCount; ++i)
      aHeap[i] = (*this)[i];
    myHeap.Swap(aHeap);
  }
  else
  {
    for (int i = 0; i < THE_LOCAL; ++i)
      myLocal[i] = i < myCount && i < aCount ? (*this)[i] : 0u;
    myHeap.Clear();
  }
  myCount = aCount;
}

namespace
{
  int bitCount(const JtDecode_MaskWords& theMasks)
  {
    int aCount = 0;
    for (int i = 0; i < theMasks.Count(); ++i)
    {
      for (uint32_t aWord = theMasks[i]; aWord != 0; aWord &= aWord - 1)
        ++aCount;
    }
    return aCount;
  }

  int firstSlot(const int32_t* theSlots, int theCount, int theValue)
  {
    for (int i = 0; i < theCount; ++i)
    {
      if (theSlots[i] == theValue)
        return i;
    }
    return -1;
  }

  void appendSlots(JtData_Array<int32_t, int>& theList, int theCount)
  {
    theList.Resize(theList.Count() + theCount);
    int32_t* aSlots = theList.Data() + theList.Count() - theCount;
    for (int i = 0; i < theCount; ++i)
      aSlots[i] = -1;
  }
}

int JtDecode_DualVFMesh::newVtx(int theValence, int theFlags)
{
  VtxEnt aVtx;
  if (theValence != 0)
  {
    aVtx.Valence = static_cast<uint16_t>(theValence);
    aVtx.Flags = static_cast<uint16_t>(theFlags);
    aVtx.FaceStart = myVtxFaces.Count();
    appendSlots(myVtxFaces, aVtx.Valence);
  }
  myVtxs.Append(aVtx);
  return myVtxs.Count() - 1;
}

int JtDecode_DualVFMesh::newFace(int theDegree, const JtDecode_MaskWords& theMasks, int theFlags)
{
  const int aBits = bitCount(theMasks);
  if (theDegree < aBits)
    return -1;
  myFaces.Append(FaceEnt());
  FaceEnt& aFace = myFaces.Last();
  aFace.VtxStart = myFaceVtxs.Count();
  aFace.AttrStart = myAttrs.Count();
  if (theDegree != 0)
  {
    aFace.Degree = static_cast<uint16_t>(theDegree);
    aFace.EmptyDegree = aFace.Degree;
    aFace.AttrCount = static_cast<uint16_t>(aBits);
    aFace.Flags = static_cast<uint16_t>(theFlags);
    aFace.Masks = theMasks;
    appendSlots(myFaceVtxs, aFace.Degree);
    appendSlots(myAttrs, aBits);
  }
  return myFaces.Count() - 1;
}

bool JtDecode_DualVFMesh::setFaceVtx(int f, int theSlot, int v)
{
  FaceEnt& aFace = myFaces[f];
  int32_t& aSlot = myFaceVtxs[aFace.VtxStart + theSlot];
  if (aSlot != v)
    --aFace.EmptyDegree;
  aSlot = v;
  return true;
}

int JtDecode_DualVFMesh::findVtxSlot(int f, int v) const
{
  return firstSlot(myFaceVtxs.Data() + myFaces[f].VtxStart, myFaces[f].Degree, v);
}

int JtDecode_DualVFMesh::findFaceSlot(int v, int f) const
{
  return firstSlot(myVtxFaces.Data() + myVtxs[v].FaceStart, myVtxs[v].Valence, f);
}

int JtDecode_DualVFMesh::faceAttr(int f, int k) const
{
  if (f < 0 || f >= myFaces.Count() || k < 0 || k >= myFaces[f].AttrCount)
    return 0;
  return myAttrs[myFaces[f].AttrStart + k];
}

int JtDecode_DualVFMesh::vtxFaceAttr(int v, int f) const
{
  if (f < 0 || f >= myFaces.Count())
    throw std::out_of_range("JtDecode_DualVFMesh::vtxFaceAttr: face index out of range");
  const FaceEnt& aFace = myFaces[f];
  const int aCount = aFace.AttrCount;
  if (aCount == 0)
    return -1;
  const int32_t* aSlots = myFaceVtxs.Data() + aFace.VtxStart;
  int anAttr = aCount - 1;
  for (int i = 0; i < aFace.Degree; ++i)
  {
    if ((i >> 5) < aFace.Masks.Count() && ((aFace.Masks[i >> 5] >> (i & 31)) & 1u) != 0)
      anAttr = anAttr + 1 == aCount ? 0 : anAttr + 1;
    if (aSlots[i] == v)
      return myAttrs[aFace.AttrStart + anAttr];
  }
  return -1;
}

void JtDecode_DualVFMesh::reserve(int theVtxs, int theVtxSlots, int theFaces, int theFaceSlots)
{
  myVtxs.Reserve(theVtxs);
  myVtxFaces.Reserve(theVtxSlots);
  myFaces.Reserve(theFaces);
  myFaceVtxs.Reserve(theFaceSlots);
  myAttrs.Reserve(theFaceSlots);
}

void JtDecode_DualVFMesh::clear()
{
  myVtxs.Clear();
  myFaces.Clear();
  myVtxFaces.Clear();
  myFaceVtxs.Clear();
  myAttrs.Clear();
}
