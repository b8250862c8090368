#include <RWMesh_FaceIterator.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFPrs.hxx>
#include <gp.hxx>

#include <cmath>

namespace
{
  //! Normal of theSurface at (theU, theV) by central differences of its
  //! points; false where the derivatives are degenerate (a pole).
  Standard_Boolean surfaceNormal(const Geom_Surface& theSurface, const Standard_Real theU, const Standard_Real theV,
                                 gp_XYZ& theNormal)
  {
    const Standard_Real aStepU = 1.0e-6 * (1.0 + std::abs(theU));
    const Standard_Real aStepV = 1.0e-6 * (1.0 + std::abs(theV));
    const gp_XYZ aDu = theSurface.Value(theU + aStepU, theV).XYZ() - theSurface.Value(theU - aStepU, theV).XYZ();
    const gp_XYZ aDv = theSurface.Value(theU, theV + aStepV).XYZ() - theSurface.Value(theU, theV - aStepV).XYZ();
    theNormal = aDu.Crossed(aDv);
    const Standard_Real aScale = aDu.Modulus() * aDv.Modulus();
    return aScale > 0.0 && theNormal.Modulus() > 1.0e-10 * aScale;
  }
}

RWMesh_FaceIterator::RWMesh_FaceIterator(const TDF_Label& theLabel, const TopLoc_Location& theLocation,
                                         const Standard_Boolean theToMapColors, const XCAFPrs_Style& theStyle)
: myDefStyle(theStyle),
  myToMapColors(theToMapColors),
  myIsMirrored(Standard_False),
  myHasNormals(Standard_False),
  myHasFaceColor(Standard_False)
{
  TopoDS_Shape aShape;
  if (!XCAFDoc_ShapeTool::GetShape(theLabel, aShape) || aShape.IsNull())
    return;
  if (theToMapColors)
    dispatchStyles(theLabel, theLocation, aShape);
  myFaceIter.Init(aShape.Located(theLocation), TopAbs_FACE);
  Next();
}

RWMesh_FaceIterator::RWMesh_FaceIterator(const TopoDS_Shape& theShape, const XCAFPrs_Style& theStyle)
: myDefStyle(theStyle),
  myToMapColors(Standard_True),
  myIsMirrored(Standard_False),
  myHasNormals(Standard_False),
  myHasFaceColor(Standard_False)
{
  if (theShape.IsNull())
    return;
  myFaceIter.Init(theShape, TopAbs_FACE);
  Next();
}

void RWMesh_FaceIterator::dispatchStyles(const TDF_Label& theLabel, const TopLoc_Location& theLocation,
                                         const TopoDS_Shape& theShape)
{
  XCAFPrs_IndexedDataMapOfShapeStyle aSettings;
  XCAFPrs::CollectStyleSettings(theLabel, TopLoc_Location(), aSettings);
  // Style keys are placed as stored; the faces are walked with the node's
  // location instead of the shape's own one.
  const TopLoc_Location aRelocation = theLocation * theShape.Location().Inverted();

  // The most specific styled shape wins: faces first, then shells, solids
  // ... each giving its style only to faces still without one.
  for (Standard_Integer aType = TopAbs_FACE; aType >= TopAbs_COMPOUND; --aType)
  {
    for (Standard_Integer i = 1; i <= aSettings.Extent(); ++i)
    {
      const TopoDS_Shape& aKey = aSettings.FindKey(i);
      if (aKey.ShapeType() != aType)
        continue;
      XCAFPrs_Style aStyle = aSettings.FindFromIndex(i);
      if (!aStyle.IsSetColorSurf() && myDefStyle.IsSetColorSurf())
        aStyle.SetColorSurf(myDefStyle.GetColorSurfRGBA());
      if (!aStyle.IsSetColorCurv() && myDefStyle.IsSetColorCurv())
        aStyle.SetColorCurv(myDefStyle.GetColorCurv());
      if (aStyle.Material().IsNull() && !myDefStyle.Material().IsNull())
        aStyle.SetMaterial(myDefStyle.Material());
      const TopoDS_Shape aPlaced = aKey.Moved(aRelocation);
      if (aType == TopAbs_FACE)
      {
        myStyles.Bind(aPlaced, aStyle);
        continue;
      }
      for (TopExp_Explorer aFaceIter(aPlaced, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
      {
        if (!myStyles.IsBound(aFaceIter.Current()))
          myStyles.Bind(aFaceIter.Current(), aStyle);
      }
    }
  }
}

void RWMesh_FaceIterator::resetFace()
{
  myFace.Nullify();
  myTriangulation.Nullify();
  mySurface.Nullify();
  myTrsf = gp_Trsf();
  myIsMirrored = Standard_False;
  myHasNormals = Standard_False;
  myHasFaceColor = Standard_False;
  myFaceStyle = XCAFPrs_Style();
}

void RWMesh_FaceIterator::Next()
{
  for (; myFaceIter.More(); myFaceIter.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(myFaceIter.Current());
    TopLoc_Location aLocation;
    const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aFace, aLocation);
    if (aMesh.IsNull() || aMesh->NbTriangles() < 1)
      continue;
    myFace = aFace;
    myTriangulation = aMesh;
    myTrsf = aLocation.Transformation();
    initFace();
    myFaceIter.Next();
    return;
  }
  resetFace();
}

void RWMesh_FaceIterator::initFace()
{
  myIsMirrored = myTrsf.VectorialPart().Determinant() < 0.0;
  myHasNormals = myTriangulation->HasNormals();
  mySurface.Nullify();
  if (!myHasNormals && myTriangulation->HasUVNodes())
  {
    TopLoc_Location aSurfaceLocation;
    mySurface = BRep_Tool::Surface(myFace, aSurfaceLocation);
    if (!mySurface.IsNull())
    {
      // Normals are given in the triangulation's frame: the surface's
      // placement relative to it.
      TopLoc_Location aMeshLocation;
      BRep_Tool::Triangulation(myFace, aMeshLocation);
      mySurfaceTrsf = (aMeshLocation.Inverted() * aSurfaceLocation).Transformation();
      myHasNormals = Standard_True;
    }
  }

  myHasFaceColor = Standard_False;
  if (!myToMapColors)
  {
    myFaceStyle = XCAFPrs_Style();
    return;
  }
  const XCAFPrs_Style* aStyle = myStyles.Seek(myFace);
  myFaceStyle = aStyle != nullptr ? *aStyle : myDefStyle;
  if (myFaceStyle.IsSetColorSurf())
  {
    myFaceColor = myFaceStyle.GetColorSurfRGBA();
    myHasFaceColor = Standard_True;
  }
  else if (!myFaceStyle.Material().IsNull() && !myFaceStyle.Material()->IsEmpty())
  {
    myFaceColor = myFaceStyle.Material()->BaseColor();
    myHasFaceColor = Standard_True;
  }
}

Poly_Triangle RWMesh_FaceIterator::TriangleOriented(const Standard_Integer theIndex) const
{
  const Poly_Triangle& aTriangle = triangle(theIndex);
  if ((myFace.Orientation() == TopAbs_REVERSED) != myIsMirrored)
    return Poly_Triangle(aTriangle.Value(1), aTriangle.Value(3), aTriangle.Value(2));
  return aTriangle;
}

gp_Dir RWMesh_FaceIterator::normal(const Standard_Integer theNode) const
{
  if (myTriangulation->HasNormals())
  {
    NCollection_Vec3<Standard_ShortReal> aNormal;
    myTriangulation->Normal(theNode, aNormal);
    const gp_XYZ aXYZ(aNormal.x(), aNormal.y(), aNormal.z());
    return aXYZ.Modulus() > gp::Resolution() ? gp_Dir(aXYZ) : gp_Dir(0.0, 0.0, 1.0);
  }
  if (!mySurface.IsNull())
  {
    const gp_Pnt2d& aUV = myTriangulation->UVNode(theNode);
    gp_XYZ aNormal;
    if (surfaceNormal(*mySurface, aUV.X(), aUV.Y(), aNormal))
    {
      mySurfaceTrsf.TransformsVector(aNormal);
      if (aNormal.Modulus() > gp::Resolution())
        return gp_Dir(aNormal);
    }
  }
  return gp_Dir(0.0, 0.0, 1.0);
}

gp_Dir RWMesh_FaceIterator::NormalTransformed(const Standard_Integer theNode) const
{
  gp_Dir aNormal = normal(theNode);
  if (myTrsf.Form() != gp_Identity)
    aNormal.Transform(myTrsf);
  if (myFace.Orientation() == TopAbs_REVERSED)
    aNormal.Reverse();
  return aNormal;
}
