// The dual-mesh traversal of the topological mesh coder and its decoder.
#include "JtDecode_MeshCodec.h"

#include "JtDecode_MeshCoderDriver.h"

namespace
{
  //! At most this many live entries of the active face queue are examined
  //! for the next face.
  const int THE_FACE_WINDOW = 16;
  const int THE_NO_EMPTY_DEGREE = 9999999;
  //! Largest valence and degree the 16-bit fields hold.
  const int THE_MAX_SLOTS = 65535;
}

void JtDecode_MeshCodec::run()
{
  if (myMesh.IsNull())
    myMesh = NCollection_Handle<JtDecode_DualVFMesh>(new JtDecode_DualVFMesh());
  else
    myMesh->clear();
  clear();
  myIsStopped = false;
  bool isFound = true;
  while (isFound && !myIsStopped)
    runComponent(isFound);
}

int JtDecode_MeshCodec::initNewComponent(bool& theFound)
{
  theFound = true;
  const int v = ioVtxInit();
  if (v == -1)
  {
    theFound = false;
    return -1;
  }
  if (!check(v >= 0 && v < myMesh->NbVtxs()))
    return -1;
  for (int i = 0; i < myMesh->valence(v) && !myIsStopped; ++i)
    activateF(v, i);
  return v;
}

void JtDecode_MeshCodec::runComponent(bool& theFound)
{
  initNewComponent(theFound);
  if (!theFound)
    return;
  for (int f = nextActiveFace(); f != -1 && !myIsStopped; f = nextActiveFace())
  {
    completeV(f);
    removeActiveFace(f);
  }
}

int JtDecode_MeshCodec::nextActiveFace()
{
  int aCount = myActiveFaces.Count();
  while (aCount > 0 && isFaceRemoved(myActiveFaces[aCount - 1]))
    --aCount;
  myActiveFaces.Resize(aCount);
  int aBest = -1, aBestEmpty = THE_NO_EMPTY_DEGREE, anExamined = 0;
  for (int i = aCount - 1; i >= 0 && anExamined < THE_FACE_WINDOW; --i)
  {
    const int f = myActiveFaces[i];
    if (isFaceRemoved(f))
    {
      // Erase in place: only the entries behind it move, at most the window.
      int* aQueue = myActiveFaces.Data();
      for (int k = i; k + 1 < myActiveFaces.Count(); ++k)
        aQueue[k] = aQueue[k + 1];
      myActiveFaces.Resize(myActiveFaces.Count() - 1);
      continue;
    }
    ++anExamined;
    const int anEmpty = myMesh->emptyDegree(f);
    if (anEmpty < aBestEmpty)
    {
      aBestEmpty = anEmpty;
      aBest = f;
    }
  }
  return aBest;
}

int JtDecode_MeshCodec::activateF(int v, int theSlot)
{
  const int f = ioFace(v, theSlot);
  if (f >= 0)
  {
    if (!check(myMesh->isValidFace(f)))
      return -2;
    myMesh->setVtxFace(v, theSlot, f);
    myMesh->setFaceVtx(f, 0, v);
    addActiveFace(f);
    return f;
  }
  if (f != -1)
    return f;
  const int aSplitFace = ioSplitFace(v, theSlot);
  const int aSplitPos = ioSplitPos(v, theSlot);
  if (!check(myMesh->isValidFace(aSplitFace) && aSplitPos >= 0 && aSplitPos < myMesh->degree(aSplitFace)))
    return -2;
  myMesh->setVtxFace(v, theSlot, aSplitFace);
  addVtxToFace(v, theSlot, aSplitFace, aSplitPos);
  return aSplitFace;
}

int JtDecode_MeshCodec::activateV(int f, int theSlot)
{
  const int v = ioVtx(f, theSlot);
  if (!check(myMesh->isValidVtx(v) && myMesh->isValidFace(f) && theSlot >= 0 && theSlot < myMesh->degree(f)))
    return -1;
  myMesh->setVtxFace(v, 0, f);
  addVtxToFace(v, 0, f, theSlot);
  return v;
}

void JtDecode_MeshCodec::completeV(int f)
{
  for (int s = myMesh->findVtxSlot(f, -1); s >= 0 && !myIsStopped; s = myMesh->findVtxSlot(f, -1))
  {
    const int v = ioVtx(f, s);
    if (!check(myMesh->isValidVtx(v)))
      return;
    myMesh->setVtxFace(v, 0, f);
    addVtxToFace(v, 0, f, s);
    if (myIsStopped || myMesh->faceVtx(f, s) != v || myMesh->vtxFace(v, 0) != f)
      return;
    completeF(v, s);
  }
}

JtDecode_MeshCodec::FanStep JtDecode_MeshCodec::linkAround(int v, int theVtxSlot, int& theFace, int& theSlot,
                                                           bool theIsForward)
{
  const JtDecode_DualVFMesh& aMesh = *myMesh;
  const int g = aMesh.vtxFace(v, theVtxSlot);
  const int aDegree = aMesh.degree(theFace);
  const int u = aMesh.faceVtx(theFace, theIsForward ? slotBefore(theSlot, aDegree) : slotAfter(theSlot, aDegree));
  if (u == -1)
    return FanStep::Open;
  if (!check(aMesh.isValidFace(g)))
    return FanStep::Failed;
  const int t = aMesh.findVtxSlot(g, u);
  if (t < 0)
    return FanStep::Failed;
  const int aNext = theIsForward ? slotBefore(t, aMesh.degree(g)) : slotAfter(t, aMesh.degree(g));
  addVtxToFace(v, theVtxSlot, g, aNext);
  theFace = g;
  theSlot = aNext;
  return myIsStopped ? FanStep::Failed : FanStep::Linked;
}

void JtDecode_MeshCodec::completeF(int v, int theSlot)
{
  const JtDecode_DualVFMesh& aMesh = *myMesh;
  const int aValence = aMesh.valence(v);
  const int aFirst = aMesh.vtxFace(v, 0);
  // Forward: the faces after the first one around v that are known already.
  int i = 1, aFace = aFirst, aSlot = theSlot;
  while (i < aValence && aMesh.vtxFace(v, i) >= 0)
  {
    const FanStep aStep = linkAround(v, i, aFace, aSlot, true);
    if (aStep == FanStep::Failed)
      return;
    if (aStep == FanStep::Open)
      break;
    if (++i == aValence)
      return;
  }
  // Backward: the faces before the first one.
  int j = aValence - 1;
  aFace = aFirst;
  aSlot = theSlot;
  while (aMesh.vtxFace(v, j) >= 0)
  {
    const FanStep aStep = linkAround(v, j, aFace, aSlot, false);
    if (aStep == FanStep::Failed)
      return;
    if (aStep == FanStep::Open)
      break;
    if (j <= i)
      return;
    --j;
  }
  // The slots still open get new faces or close onto active ones.
  for (int k = i; k <= j && !myIsStopped; ++k)
  {
    if (activateF(v, k) <= -2)
      break;
  }
}

void JtDecode_MeshCodec::addVtxToFace(int v, int theVtxSlot, int f, int theFaceSlot)
{
  JtDecode_DualVFMesh& aMesh = *myMesh;
  if (!check(aMesh.isValidVtx(v) && theVtxSlot >= 0 && theVtxSlot < aMesh.valence(v) && aMesh.isValidFace(f)
             && theFaceSlot >= 0 && theFaceSlot < aMesh.degree(f)))
    return;
  aMesh.setFaceVtx(f, theFaceSlot, v);
  const int aValence = aMesh.valence(v), aDegree = aMesh.degree(f);
  // The vertex before v in f shares with v the face after f around v, the
  // one before f around that vertex; the vertex after v likewise.
  linkNeighbour(v, slotAfter(theVtxSlot, aValence), f, aMesh.faceVtx(f, slotBefore(theFaceSlot, aDegree)), true);
  if (!myIsStopped)
    linkNeighbour(v, slotBefore(theVtxSlot, aValence), f, aMesh.faceVtx(f, slotAfter(theFaceSlot, aDegree)), false);
}

void JtDecode_MeshCodec::linkNeighbour(int v, int theVtxSlot, int f, int theNeighbour, bool theIsBefore)
{
  JtDecode_DualVFMesh& aMesh = *myMesh;
  if (theNeighbour == -1 || aMesh.vtxFace(v, theVtxSlot) != -1)
    return;
  const int k = aMesh.isValidVtx(theNeighbour) ? aMesh.findFaceSlot(theNeighbour, f) : -1;
  if (!check(k >= 0))
    return;
  const int aValence = aMesh.valence(theNeighbour);
  aMesh.setVtxFace(v, theVtxSlot, aMesh.vtxFace(theNeighbour, theIsBefore ? slotBefore(k, aValence) : slotAfter(k, aValence)));
}

void JtDecode_MeshCodec::removeActiveFace(int f)
{
  if (f < 0)
    return;
  const int aWord = f >> 5;
  if (aWord >= myRemovedFaces.Count())
    myRemovedFaces.Resize(aWord + 1);
  myRemovedFaces[aWord] |= 1u << (f & 31);
}

bool JtDecode_MeshCodec::isFaceRemoved(int f) const
{
  const int aWord = f >> 5;
  return f >= 0 && aWord < myRemovedFaces.Count() && ((myRemovedFaces[aWord] >> (f & 31)) & 1u) != 0;
}

int JtDecode_MeshCodec::activeFaceOffset(int f) const
{
  for (int i = myActiveFaces.Count() - 1; i >= 0; --i)
  {
    if (myActiveFaces[i] == f)
      return myActiveFaces.Count() - i;
  }
  return -1;
}

void JtDecode_MeshCodec::clear()
{
  myActiveFaces.Clear();
  myRemovedFaces.Clear();
  myFaceAttrCounter = 0;
}

int JtDecode_MeshDecoder::ioVtx(int, int)
{
  const int aValence = myDriver->_nextValSymbol();
  if (aValence < 0)
    return -1;
  if (!check(aValence <= THE_MAX_SLOTS
             && int64_t(myMesh->NbVtxSlots()) + aValence <= int64_t(myDriver->CornerLimit())))
    return -1;
  const int v = myMesh->newVtx(aValence, 0);
  myMesh->setVtxGrp(v, myDriver->_nextFGrpSymbol());
  myMesh->setVtxFlags(v, myDriver->_nextVtxFlagSymbol() & 0xFFFF);
  return v;
}

int JtDecode_MeshDecoder::ioFace(int v, int)
{
  const int aDegree = myDriver->_nextDegSymbol(myDriver->_faceCntxt(v, *myMesh));
  if (aDegree == 0)
    return -1;
  if (!check(aDegree > 0 && aDegree <= THE_MAX_SLOTS
             && int64_t(myMesh->NbFaceSlots()) + aDegree <= int64_t(myDriver->CornerLimit())))
    return -2;
  myMasks.Clear();
  myDriver->_nextAttrMaskSymbol(myMasks, aDegree);
  const int f = myMesh->newFace(aDegree, myMasks, 0);
  if (f < 0)
    return -2;
  for (int k = 0; k < myMesh->attrCount(f); ++k)
    myMesh->setFaceAttr(f, k, myFaceAttrCounter++);
  return f;
}

int JtDecode_MeshDecoder::ioSplitFace(int, int)
{
  const int aSymbol = myDriver->_nextSplitFaceSymbol();
  if (aSymbol <= 0 || aSymbol > myActiveFaces.Count())
    return -1;
  return myActiveFaces[myActiveFaces.Count() - aSymbol];
}

int JtDecode_MeshDecoder::ioSplitPos(int, int)
{
  const int aSymbol = myDriver->_nextSplitPosSymbol();
  return aSymbol < -1 ? -1 : aSymbol;
}
