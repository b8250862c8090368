#include "ClippingConfig.h"

#include <VelkDefaultStyle.h>

#include <Graphic3d_TextureMap.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <limits>

namespace
{
  //! Directions closer than this (radians) are parallel, or opposite.
  const double THE_ANGULAR_TOL = 1.0e-12;

  //! A box size at or below this is flat in that direction.
  const double THE_FLAT_SIZE = 1.0e-7;

  bool isParallelOrOpposite(const gp_Dir& theDir1, const gp_Dir& theDir2)
  {
    return theDir1.IsParallel(theDir2, THE_ANGULAR_TOL);
  }

  //! Centre and largest size of a box; the origin and 0 for a void one.
  void boxCentreAndSize(const Bnd_Box& theBox, gp_XYZ& theCentre, double& theSize)
  {
    theCentre.SetCoord(0.0, 0.0, 0.0);
    theSize = 0.0;
    if (theBox.IsVoid())
      return;
    const gp_XYZ aMin = theBox.CornerMin().XYZ(), aMax = theBox.CornerMax().XYZ();
    theCentre = (aMin + aMax) * 0.5;
    const gp_XYZ aSize = aMax - aMin;
    theSize = std::max(aSize.X(), std::max(aSize.Y(), aSize.Z()));
  }

  //! The planes of one chain, starting at its head.
  int chainLength(const quorvane::handle<Graphic3d_ClipPlane>& theHead)
  {
    return theHead.IsNull() ? 0 : theHead->NbChainNextPlanes();
  }
} // namespace

ClippingConfig::ClippingConfig()
: myToMoveTogether(false),
  myHasDisplaySolid(false),
  myPosition(0.0),
  myNbPlanes(-1),
  myToChain(true),
  myIsUserDefined(false)
{
  for (quorvane::handle<Graphic3d_ClipPlane>& aPlane : myPlanes)
  {
    aPlane = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0)));
    aPlane->SetOn(true);
  }
  SetNbPlanes(0, true);
}

ClippingConfig::~ClippingConfig() {}

void ClippingConfig::SetNbPlanes(int theNbPlanes, bool theToChain)
{
  myToMoveTogether = false;
  if (static_cast<unsigned int>(theNbPlanes) > 6u)
    throw Standard_OutOfRange("Out of range number of clipping planes");
  if (theNbPlanes == myNbPlanes && theToChain == myToChain && !myIsUserDefined)
    return;

  myIsUserDefined = false;
  quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aSeq = mySeqCache[theToChain ? 1 : 0][theNbPlanes];
  if (aSeq.IsNull())
    aSeq = new Graphic3d_SequenceOfHClipPlane();
  myClipPlanes = aSeq;
  myNbPlanes = theNbPlanes;
  myToChain = theToChain;
  myClipBox.SetVoid();

  const int aLength = (theToChain && theNbPlanes != 0) ? 1 : theNbPlanes;
  if (aSeq->Length() != aLength)
  {
    aSeq->Clear();
    for (int aPlaneIter = 0; aPlaneIter < aLength; ++aPlaneIter)
      aSeq->Append(myPlanes[aPlaneIter]);
  }
  if (theNbPlanes == 0)
    return;

  if (theToChain)
  {
    for (int aPlaneIter = 0; aPlaneIter + 1 < theNbPlanes; ++aPlaneIter)
      myPlanes[aPlaneIter]->SetChainNextPlane(myPlanes[aPlaneIter + 1]);
    myPlanes[theNbPlanes - 1]->SetChainNextPlane(quorvane::handle<Graphic3d_ClipPlane>());
  }
  else
  {
    for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(aSeq->Planes()); anIter.More(); anIter.Next())
      anIter.Value()->SetChainNextPlane(quorvane::handle<Graphic3d_ClipPlane>());
  }
}

void ClippingConfig::SetSceneBndBox(const Bnd_Box& theBox)
{
  myPosition = 0.0;
  myHasDisplaySolid = false;
  ++mySceneRevision;
  mySceneBox = theBox;
  myPlaneBox = theBox;
  myDisplayBox = theBox;
  if (theBox.IsVoid())
    return;

  const gp_XYZ aMin = theBox.CornerMin().XYZ(), aMax = theBox.CornerMax().XYZ();
  const gp_XYZ aSize = aMax - aMin;
  myPlaneBox = Bnd_Box(gp_Pnt(aMin - aSize * 0.01), gp_Pnt(aMax + aSize * 0.01));
  myDisplayBox = Bnd_Box(gp_Pnt(aMin - aSize * 0.2), gp_Pnt(aMax + aSize * 0.2));

  // a flat scene still needs room across its plane for the faces to be seen and picked
  const gp_XYZ aCentre = (aMin + aMax) * 0.5;
  const double aQuarter = 0.25 * std::max(aSize.X(), std::max(aSize.Y(), aSize.Z()));
  for (int aDim = 1; aDim <= 3; ++aDim)
  {
    if (aSize.Coord(aDim) > THE_FLAT_SIZE)
      continue;
    gp_XYZ aLow = aCentre, aHigh = aCentre;
    aLow.SetCoord(aDim, aCentre.Coord(aDim) - aQuarter);
    aHigh.SetCoord(aDim, aCentre.Coord(aDim) + aQuarter);
    myDisplayBox.Add(gp_Pnt(aLow));
    myDisplayBox.Add(gp_Pnt(aHigh));
  }

  const gp_XYZ aDisplaySize = myDisplayBox.CornerMax().XYZ() - myDisplayBox.CornerMin().XYZ();
  myHasDisplaySolid = aDisplaySize.X() > THE_FLAT_SIZE && aDisplaySize.Y() > THE_FLAT_SIZE
                   && aDisplaySize.Z() > THE_FLAT_SIZE;
}

std::vector<size_t> ClippingConfig::DrawnState() const
{
  std::vector<size_t> aState{size_t(myClipPlanes.get()), mySceneRevision};
  if (myClipPlanes.IsNull())
    return aState;
  aState.push_back(size_t(myClipPlanes->Size()));
  aState.push_back(size_t(myClipPlanes->ToOverrideGlobal()));
  for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(myClipPlanes->Planes()); anIter.More(); anIter.Next())
  {
    for (quorvane::handle<Graphic3d_ClipPlane> aPlane = anIter.Value(); !aPlane.IsNull(); aPlane = aPlane->ChainNextPlane())
    {
      aState.insert(aState.end(), {size_t(aPlane.get()), size_t(aPlane->MCountEquation()), size_t(aPlane->MCountAspect()),
                                   size_t(aPlane->IsOn()) | size_t(aPlane->IsCapping()) << 1});
    }
  }
  return aState;
}

void ClippingConfig::ApplyCappingMaterial(const quorvane::handle<VelkDefaultStyle>& theStyle)
{
  if (theStyle.IsNull() || theStyle->CappingPlane().IsNull())
    return;
  const quorvane::handle<Graphic3d_ClipPlane>& aTemplate = theStyle->CappingPlane();

  const quorvane::handle<Graphic3d_TextureMap> aTexture = aTemplate->CappingTexture();
  if (!aTexture.IsNull() && !aTexture->GetParams().IsNull())
  {
    gp_XYZ aCentre;
    double aSize = 0.0;
    boxCentreAndSize(mySceneBox, aCentre, aSize);
    // one texture repeat per hundredth of the scene, whatever its units
    const float aScale = aSize > std::numeric_limits<double>::min() ? float(100.0 / aSize) : 1.0f;
    aTexture->GetParams()->SetScale(Graphic3d_Vec2(aScale, aScale));
  }

  if (myClipPlanes.IsNull())
    return;
  for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(myClipPlanes->Planes()); anIter.More(); anIter.Next())
  {
    for (quorvane::handle<Graphic3d_ClipPlane> aPlane = anIter.Value(); !aPlane.IsNull(); aPlane = aPlane->ChainNextPlane())
    {
      // compared first: setting marks the aspect changed, and this runs every frame
      if (!aPlane->CappingMaterial().IsEqual(aTemplate->CappingMaterial()))
        aPlane->SetCappingMaterial(aTemplate->CappingMaterial());
      if (aPlane->CappingTexture() != aTexture)
        aPlane->SetCappingTexture(aTexture);
      if (aPlane->ToUseObjectMaterial() != aTemplate->ToUseObjectMaterial())
        aPlane->SetUseObjectMaterial(aTemplate->ToUseObjectMaterial());
      aPlane->SetCapping(aTemplate->IsCapping());
    }
  }
}

void ClippingConfig::SetUserDefined(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes)
{
  myClipPlanes = thePlanes;
  myIsUserDefined = true;
  myToMoveTogether = false;
  myClipBox.SetVoid();
  myNbPlanes = NbPlanes();
}

int ClippingConfig::NbPlanes() const
{
  if (!myIsUserDefined)
    return myNbPlanes;
  // the sequence is shared: a stored view appends its planes after installing it
  int aNbPlanes = 0;
  if (!myClipPlanes.IsNull())
  {
    for (Graphic3d_SequenceOfHClipPlane::Iterator anIter(myClipPlanes->Planes()); anIter.More(); anIter.Next())
      aNbPlanes += chainLength(anIter.Value());
  }
  return aNbPlanes;
}

void ClippingConfig::SetDirection(const gp_Dir& theDir)
{
  setDirections(myToChain, &theDir, 1);
}

void ClippingConfig::SetDirections(bool theToChain, const gp_Dir& theDir1, const gp_Dir& theDir2)
{
  const gp_Dir aDirs[2] = {theDir1, theDir2};
  setDirections(theToChain, aDirs, 2);
}

void ClippingConfig::SetDirections(bool theToChain, const gp_Dir& theDir1, const gp_Dir& theDir2,
                                   const gp_Dir& theDir3)
{
  const gp_Dir aDirs[3] = {theDir1, theDir2, theDir3};
  setDirections(theToChain, aDirs, 3);
}

void ClippingConfig::setDirections(bool theToChain, const gp_Dir* theDirs, int theNbDirs)
{
  const bool hadSameCount = !myClipPlanes.IsNull() && !myClipPlanes->IsEmpty() && NbPlanes() == theNbDirs;
  gp_Dir anOldDirs[3];
  for (int aPlaneIter = 0; aPlaneIter < theNbDirs; ++aPlaneIter)
    anOldDirs[aPlaneIter] = myPlanes[aPlaneIter]->ToPlane().Axis().Direction();
  SetNbPlanes(theNbDirs, theToChain);

  bool toKeepPoints = hadSameCount;
  for (int aPlaneIter = 0; aPlaneIter < theNbDirs && toKeepPoints; ++aPlaneIter)
    toKeepPoints = isParallelOrOpposite(theDirs[aPlaneIter], anOldDirs[aPlaneIter]);
  if (toKeepPoints)
  {
    // turned over in place: the plane stays where it is, so its position along the new normal changes sign
    if (theDirs[0].IsOpposite(anOldDirs[0], THE_ANGULAR_TOL))
      myPosition = -myPosition;
    for (int aPlaneIter = 0; aPlaneIter < theNbDirs; ++aPlaneIter)
      myPlanes[aPlaneIter]->SetEquation(gp_Pln(myPlanes[aPlaneIter]->ToPlane().Location(), theDirs[aPlaneIter]));
    return;
  }

  myPosition = 0.0;
  gp_XYZ aCentre;
  double aSize = 0.0;
  boxCentreAndSize(mySceneBox, aCentre, aSize);
  for (int aPlaneIter = 0; aPlaneIter < theNbDirs; ++aPlaneIter)
    myPlanes[aPlaneIter]->SetEquation(gp_Pln(gp_Pnt(aCentre), theDirs[aPlaneIter]));
}

void ClippingConfig::SetBoxClipping(bool theToChain, const gp_Pnt& theCorner1, const gp_Pnt& theCorner2)
{
  SetNbPlanes(6, theToChain);
  myClipBox.SetVoid();
  myClipBox.Add(theCorner1);
  myClipBox.Add(theCorner2);

  const gp_Pnt aMin = myClipBox.CornerMin(), aMax = myClipBox.CornerMax();
  for (int aPlaneIter = 0; aPlaneIter < 6; ++aPlaneIter)
  {
    gp_XYZ aNormal(0.0, 0.0, 0.0);
    aNormal.SetCoord(aPlaneIter / 2 + 1, (aPlaneIter % 2) == 0 ? -1.0 : 1.0);
    // chained, the normals point out and the chain removes the inside; not chained, they point in
    const bool isEven = (aPlaneIter % 2) == 0;
    const gp_Pnt& aCorner = (isEven == theToChain) ? aMin : aMax;
    myPlanes[aPlaneIter]->SetEquation(gp_Pln(aCorner, gp_Dir(aNormal)));
  }
}

void ClippingConfig::SetClipPlanePosition(double thePosition)
{
  myPosition = thePosition;
  if (myClipPlanes.IsNull() || myClipPlanes->IsEmpty())
    return;
  const quorvane::handle<Graphic3d_ClipPlane>& aPlane = myClipPlanes->First();
  const gp_Dir aNormal = aPlane->ToPlane().Axis().Direction();
  gp_XYZ aCentre;
  double aSize = 0.0;
  boxCentreAndSize(mySceneBox, aCentre, aSize);
  aPlane->SetEquation(gp_Pln(gp_Pnt(aCentre + aNormal.XYZ() * (thePosition * aSize * 0.5)), aNormal));
  ValidateBoxClipping(aNormal);
}

void ClippingConfig::ValidateBoxClipping(const gp_Dir& theDir)
{
  if (!IsBoxClipping())
    return;
  const int aComp = planeCompInBox(theDir);
  gp_XYZ aMin = myClipBox.CornerMin().XYZ(), aMax = myClipBox.CornerMax().XYZ();
  aMin.SetCoord(aComp, 2.0e100);
  aMax.SetCoord(aComp, -2.0e100);
  for (const quorvane::handle<Graphic3d_ClipPlane>& aPlane : myPlanes)
  {
    const gp_Pln& aPln = aPlane->ToPlane();
    if (!isParallelOrOpposite(aPln.Axis().Direction(), theDir))
      continue;
    const double aCoord = aPln.Location().Coord(aComp);
    aMin.SetCoord(aComp, std::min(aMin.Coord(aComp), aCoord));
    aMax.SetCoord(aComp, std::max(aMax.Coord(aComp), aCoord));
  }
  SetBoxClipping(myToChain, gp_Pnt(aMin), gp_Pnt(aMax));
}

int ClippingConfig::planeCompInBox(const gp_Dir& theDir)
{
  if (isParallelOrOpposite(theDir, gp_Dir(1.0, 0.0, 0.0)))
    return 1;
  if (isParallelOrOpposite(theDir, gp_Dir(0.0, 1.0, 0.0)))
    return 2;
  if (isParallelOrOpposite(theDir, gp_Dir(0.0, 0.0, 1.0)))
    return 3;
  return 1;
}
