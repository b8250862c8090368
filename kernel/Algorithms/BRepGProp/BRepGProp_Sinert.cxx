#include <BRepGProp_Sinert.hxx>

#include <BRepGProp_Integrate.pxx>

BRepGProp_Sinert::BRepGProp_Sinert(const BRepGProp_Face& theSurface, const gp_Pnt& theLocation)
{
  myLoc = theLocation;
  Perform(theSurface);
}

BRepGProp_Sinert::BRepGProp_Sinert(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, const gp_Pnt& theLocation)
{
  myLoc = theLocation;
  Perform(theSurface, theDomain);
}

void BRepGProp_Sinert::Perform(const BRepGProp_Face& theSurface)
{
  // The integration loads edges into the face; the caller's stays as given.
  BRepGProp_Face aFace = theSurface;
  Standard_Real aG[10];
  BRepGProp_Detail::IntegrateFace(aFace, nullptr, myLoc.XYZ(), false, aG);
  BRepGProp_Detail::Store(aG, myMass, myMoments, myInertia);
}

void BRepGProp_Sinert::Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain)
{
  Standard_Real aG[10];
  BRepGProp_Detail::IntegrateFace(theSurface, &theDomain, myLoc.XYZ(), false, aG);
  BRepGProp_Detail::Store(aG, myMass, myMoments, myInertia);
}
