// Reading, decoding and serving the symbol streams of a topologically
// compressed mesh, and writing the decoded polygons.
#include "JtDecode_MeshCoderDriver.h"

#include "JtDecode_Int32CDPScheduler.h"

#include <algorithm>

namespace
{
  //! Faces above this degree take their masks from the high-degree words,
  //! faces above THE_ONE_WORD_DEGREE from the 64-bit context 7 masks.
  const int THE_PAIR_DEGREE = 64;
  const int THE_ONE_WORD_DEGREE = 8;

  bool loadPacket(JtData_Reader& theReader, JtDecode_Data32& thePacket, int theValueLimit)
  {
    thePacket.ValueLimit = theValueLimit;
    return JtDecode_Int32CDP::Load2(theReader, thePacket);
  }
}

JtDecode_MeshCoderDriver::~JtDecode_MeshCoderDriver() = default;

JtDecode_MeshCoderDriver::InputDataHandle JtDecode_MeshCoderDriver::LoadInputData(JtData_Reader& theReader,
                                                                                  int theValueLimit)
{
  InputDataHandle aData(new InputData());
  aData->ValueLimit = theValueLimit;
  bool isRead = true;
  for (JtDecode_Data32& aPacket : aData->FaceDegrees)
    isRead = isRead && loadPacket(theReader, aPacket, theValueLimit);
  isRead = isRead && loadPacket(theReader, aData->VertexValences, theValueLimit)
           && loadPacket(theReader, aData->VertexGroups, theValueLimit)
           && loadPacket(theReader, aData->VertexFlags, theValueLimit);
  for (JtDecode_Data32& aPacket : aData->AttrMasks)
    isRead = isRead && loadPacket(theReader, aPacket, theValueLimit);
  isRead = isRead && loadPacket(theReader, aData->AttrMask7Upper, theValueLimit);
  if (isRead && theReader.MajorVersion() <= 9)
    isRead = loadPacket(theReader, aData->AttrMask7Top, theValueLimit);
  int aWords = 0;
  isRead = isRead && theReader.ReadValue(aWords) && aWords <= theValueLimit;
  if (isRead && aWords >= 1)
    isRead = theReader.ReadArray(aData->HighDegreeMasks, aWords);
  unsigned int aHash = 0;
  isRead = isRead && loadPacket(theReader, aData->SplitFaces, theValueLimit)
           && loadPacket(theReader, aData->SplitPositions, theValueLimit) && theReader.ReadValue(aHash);
  return isRead ? aData : InputDataHandle();
}

bool JtDecode_MeshCoderDriver::SetInputData(InputData& theData)
{
  const int aCount7 = theData.AttrMasks[7].ValueCount;
  if (theData.AttrMask7Upper.ValueCount < aCount7 || (!myIsJt10 && theData.AttrMask7Top.ValueCount < aCount7))
    return false;
  JtDecode_Int32CDPScheduler<100> aScheduler;
  for (int i = 0; i < 8; ++i)
    aScheduler.Run(theData.FaceDegrees[i], myDegrees[i], JtDecode_NullPredictor);
  aScheduler.Run(theData.VertexValences, myValences, JtDecode_NullPredictor);
  aScheduler.Run(theData.VertexGroups, myGroups, JtDecode_NullPredictor);
  aScheduler.Run(theData.VertexFlags, myFlags, JtDecode_Unpack_Lag1);
  for (int i = 0; i < 7; ++i)
    aScheduler.Run(theData.AttrMasks[i], myMasks[i], JtDecode_NullPredictor);
  JtData_Array<unsigned int, int> aLow, anUpper, aTop;
  aScheduler.Run(theData.AttrMasks[7], aLow, JtDecode_NullPredictor);
  aScheduler.Run(theData.AttrMask7Upper, anUpper, JtDecode_NullPredictor);
  if (!myIsJt10)
    aScheduler.Run(theData.AttrMask7Top, aTop, JtDecode_NullPredictor);
  myHighMasks.Clear();
  myHighMasks.Swap(theData.HighDegreeMasks);
  aScheduler.Run(theData.SplitFaces, mySplitFaces, JtDecode_Unpack_Lag1);
  aScheduler.Run(theData.SplitPositions, mySplitPositions, JtDecode_NullPredictor);
  myMasks7.Clear();
  myMasks7.Resize(2 * aCount7);
  aScheduler.Drain();

  // The decoders size their output to the declared counts, checked above.
  const int aCount = std::min({aCount7, aLow.Count(), anUpper.Count(), myIsJt10 ? aCount7 : aTop.Count()});
  for (int j = 0; j < aCount; ++j)
  {
    if (myIsJt10)
    {
      myMasks7[2 * j] = aLow[j];
      myMasks7[2 * j + 1] = anUpper[j];
    }
    else
    {
      myMasks7[2 * j] = (anUpper[j] << 30) | aLow[j];
      myMasks7[2 * j + 1] = (anUpper[j] >> 2) | (aTop[j] << 28);
    }
  }
  myCornerLimit = theData.ValueLimit;
  return true;
}

int JtDecode_MeshCoderDriver::_nextDegSymbol(int theContext)
{
  const int aContext = std::max(0, std::min(theContext, 7));
  return nextSymbol(THE_DEGREES + aContext, myDegrees[aContext], 0);
}

int JtDecode_MeshCoderDriver::_nextValSymbol()
{
  // Running out of valences is how a mesh ends: that last read is not an
  // over-read, so the cursor stays at the end.
  if (myCursors[THE_VALENCES] >= myValences.Count())
    return -1;
  return myValences[myCursors[THE_VALENCES]++];
}

void JtDecode_MeshCoderDriver::takeMasks(int theStream, const JtData_Array<unsigned int, int>& theWords, int theCount,
                                         JtDecode_MaskWords& theMasks)
{
  const int aCursor = myCursors[theStream];
  if (int64_t(theWords.Count()) - aCursor < theCount)
    return;
  theMasks.Resize(theCount);
  for (int i = 0; i < theCount; ++i)
    theMasks[i] = theWords[aCursor + i];
  myCursors[theStream] = aCursor + theCount;
}

void JtDecode_MeshCoderDriver::_nextAttrMaskSymbol(JtDecode_MaskWords& theMasks, int theDegree)
{
  if (theDegree > THE_PAIR_DEGREE)
    takeMasks(THE_HIGH_MASKS, myHighMasks, static_cast<int>((int64_t(theDegree) + 31) / 32), theMasks);
  else if (theDegree > THE_ONE_WORD_DEGREE)
    takeMasks(THE_MASKS7, myMasks7, 2, theMasks);
  else
  {
    const int aContext = std::max(0, theDegree - 2);
    takeMasks(THE_MASKS + aContext, myMasks[aContext], 1, theMasks);
  }
}

int JtDecode_MeshCoderDriver::_faceCntxt(int v, const JtDecode_DualVFMesh& theMesh) const
{
  const int aValence = theMesh.valence(v);
  if (aValence != 3 && aValence != 4)
    return aValence == 5 ? 6 : 7;
  int aKnown = 0, aSum = 0;
  for (int i = 0; i < aValence; ++i)
  {
    const int f = theMesh.vtxFace(v, i);
    if (theMesh.isValidFace(f))
    {
      ++aKnown;
      aSum += theMesh.degree(f);
    }
  }
  const int aBase = aValence == 3 ? 0 : 3;
  const int aRegular = (aValence == 3 ? 6 : 4) * aKnown;
  return aBase + (aSum < aRegular ? 0 : (aSum == aRegular ? 1 : 2));
}

int JtDecode_MeshCoderDriver::streamLength(int theStream) const
{
  if (theStream < THE_VALENCES)
    return myDegrees[theStream].Count();
  if (theStream >= THE_MASKS && theStream < THE_MASKS7)
    return myMasks[theStream - THE_MASKS].Count();
  switch (theStream)
  {
    case THE_VALENCES: return myValences.Count();
    case THE_GROUPS: return myGroups.Count();
    case THE_FLAGS: return myFlags.Count();
    case THE_MASKS7: return myMasks7.Count();
    case THE_HIGH_MASKS: return myHighMasks.Count();
    case THE_SPLIT_FACES: return mySplitFaces.Count();
    default: return mySplitPositions.Count();
  }
}

bool JtDecode_MeshCoderDriver::Decode(JtData_Array<int, int>* theCorners, JtData_Array<int, int>* theCornerAttrs)
{
  if (!myDecoder)
    myDecoder.reset(new JtDecode_MeshDecoder(this));
  std::fill(myCursors, myCursors + THE_NB_STREAMS, 0);
  myDecoder->run();
  if (myDecoder->IsStopped())
    return false;
  for (int i = 0; i < THE_NB_STREAMS; ++i)
  {
    if (myCursors[i] != streamLength(i))
      return false;
  }
  return writeOutput(theCorners, theCornerAttrs);
}

bool JtDecode_MeshCoderDriver::writeOutput(JtData_Array<int, int>* theCorners,
                                           JtData_Array<int, int>* theCornerAttrs) const
{
  const JtDecode_DualVFMesh& aMesh = *myDecoder->Mesh();
  // Every corner of an output polygon must name a face, checked before
  // anything is written.
  int64_t aTotal = 0;
  for (int v = 0; v < aMesh.NbVtxs(); ++v)
  {
    if (aMesh.vtxGrp(v) < 0 || !aMesh.isValidVtx(v))
      continue;
    for (int i = 0; i < aMesh.valence(v); ++i)
    {
      if (!aMesh.isValidFace(aMesh.vtxFace(v, i)))
        return false;
    }
    aTotal += aMesh.valence(v);
  }
  if (theCorners != nullptr)
    theCorners->Resize(static_cast<int>(aTotal));
  if (theCornerAttrs != nullptr)
    theCornerAttrs->Resize(static_cast<int>(aTotal));
  int aStart = 0;
  for (int v = 0; v < aMesh.NbVtxs(); ++v)
  {
    if (aMesh.vtxGrp(v) < 0 || !aMesh.isValidVtx(v))
      continue;
    for (int i = 0; i < aMesh.valence(v); ++i)
    {
      const int f = aMesh.vtxFace(v, i);
      if (theCorners != nullptr)
        (*theCorners)[aStart + i] = f;
      if (theCornerAttrs != nullptr)
        (*theCornerAttrs)[aStart + i] = aMesh.vtxFaceAttr(v, f);
    }
    aStart += aMesh.valence(v);
  }
  return true;
}
