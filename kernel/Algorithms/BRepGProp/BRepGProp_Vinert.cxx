#include <BRepGProp_Vinert.hxx>

#include <BRepGProp_Integrate.pxx>

BRepGProp_Vinert::BRepGProp_Vinert(const BRepGProp_Face& theSurface, const gp_Pnt& theLocation)
{
  myLoc = theLocation;
  Perform(theSurface);
}

BRepGProp_Vinert::BRepGProp_Vinert(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, const gp_Pnt& theLocation)
{
  myLoc = theLocation;
  Perform(theSurface, theDomain);
}

void BRepGProp_Vinert::Perform(const BRepGProp_Face& theSurface)
{
  // The integration loads edges into the face; the caller's stays as given.
  BRepGProp_Face aFace = theSurface;
  Standard_Real aG[10];
  BRepGProp_Detail::IntegrateFace(aFace, nullptr, myLoc.XYZ(), true, aG);
  BRepGProp_Detail::Store(aG, myMass, myMoments, myInertia);
}

void BRepGProp_Vinert::Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain)
{
  Standard_Real aG[10];
  BRepGProp_Detail::IntegrateFace(theSurface, &theDomain, myLoc.XYZ(), true, aG);
  BRepGProp_Detail::Store(aG, myMass, myMoments, myInertia);
}

void BRepGProp_Vinert::Perform(const BRepGProp_Face& theSurface, BRepGProp_Sinert& theArea)
{
  BRepGProp_Face aFace = theSurface;
  Standard_Real aVolume[10], anArea[10];
  BRepGProp_Detail::IntegrateFace(aFace, nullptr, myLoc.XYZ(), anArea, aVolume);
  BRepGProp_Detail::Store(aVolume, myMass, myMoments, myInertia);
  theArea.myLoc = myLoc;
  BRepGProp_Detail::Store(anArea, theArea.myMass, theArea.myMoments, theArea.myInertia);
}

void BRepGProp_Vinert::Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, BRepGProp_Sinert& theArea)
{
  Standard_Real aVolume[10], anArea[10];
  BRepGProp_Detail::IntegrateFace(theSurface, &theDomain, myLoc.XYZ(), anArea, aVolume);
  BRepGProp_Detail::Store(aVolume, myMass, myMoments, myInertia);
  theArea.myLoc = myLoc;
  BRepGProp_Detail::Store(anArea, theArea.myMass, theArea.myMoments, theArea.myInertia);
}
