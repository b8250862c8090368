#include <ZelExportFaceIterator.h>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <gp.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace
{
  // Central where both sides lie inside the bounds, else a second-order
  // one-sided difference: bounded surfaces are never evaluated outside.
  bool difference(const Geom_Surface& theSurface, const double theU, const double theV, const bool theAlongU,
                  const double theLower, const double theUpper, gp_Vec& theDeriv)
  {
    const double aParam = theAlongU ? theU : theV;
    const double aRange = (std::isfinite(theLower) && std::isfinite(theUpper)) ? theUpper - theLower : 1.0;
    const double aStep = 1.0e-5 * Max(Max(aRange, std::abs(aParam)), 1.0e-3);
    auto aValue = [&](const double theParam) {
      return theAlongU ? theSurface.Value(theParam, theV) : theSurface.Value(theU, theParam);
    };
    const bool hasBelow = !std::isfinite(theLower) || aParam - aStep >= theLower;
    const bool hasAbove = !std::isfinite(theUpper) || aParam + aStep <= theUpper;
    if (hasBelow && hasAbove)
    {
      theDeriv = gp_Vec(aValue(aParam - aStep), aValue(aParam + aStep)) / (2.0 * aStep);
      return true;
    }
    if (!hasAbove && !hasBelow)
      return false;
    const double aSign = hasAbove ? 1.0 : -1.0;
    const double aFar = aParam + 2.0 * aSign * aStep;
    if ((std::isfinite(theUpper) && aFar > theUpper) || (std::isfinite(theLower) && aFar < theLower))
      return false;
    const gp_XYZ aP0 = aValue(aParam).XYZ(), aP1 = aValue(aParam + aSign * aStep).XYZ(), aP2 = aValue(aFar).XYZ();
    theDeriv = gp_Vec((aP1 * 4.0 - aP0 * 3.0 - aP2) / (2.0 * aSign * aStep));
    return true;
  }

  //! Surface normal at (U, V) from the first derivatives; false where it is not defined.
  bool surfaceNormal(const Geom_Surface& theSurface, const double theU, const double theV, gp_Dir& theNormal)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface.Bounds(aU1, aU2, aV1, aV2);
    gp_Vec aDU, aDV;
    if (!difference(theSurface, theU, theV, true, aU1, aU2, aDU)
        || !difference(theSurface, theU, theV, false, aV1, aV2, aDV))
      return false;
    const gp_Vec aNorm = aDU.Crossed(aDV);
    const double aScale = aDU.Magnitude() * aDV.Magnitude();
    // Parallel derivatives (a pole) leave only rounding noise in the cross product.
    if (!(aScale > gp::Resolution()) || aNorm.Magnitude() <= 1.0e-9 * aScale)
      return false;
    theNormal = gp_Dir(aNorm);
    return true;
  }

  gp_Dir floatNormal(const float theX, const float theY, const float theZ)
  {
    // No direction (zero, or not a number) reads as +Z.
    const double aSquare = double(theX) * theX + double(theY) * theY + double(theZ) * theZ;
    if (!std::isfinite(aSquare) || aSquare <= 1.0e-60)
      return gp::DZ();
    gp_Dir aDir;
    aDir.SetCoord(theX, theY, theZ);
    return aDir;
  }

  const TopAbs_ShapeEnum THE_STYLED_TYPES[] = {TopAbs_FACE, TopAbs_SHELL, TopAbs_SOLID, TopAbs_COMPSOLID,
                                               TopAbs_COMPOUND};
}

ZelExportFaceIterator::ZelExportFaceIterator(const TDF_Label& theLabel, const TopLoc_Location& theLocation,
                                             bool theToDispatchStyles, const CafShapeStyle& theStyle)
: myDefStyle(theStyle),
  myToMapColors(theToDispatchStyles),
  myIsMirrored(false),
  myFaceColor(Quantity_Color(Quantity_NOC_YELLOW), 1.0f),
  myHasFaceColor(false)
{
  TopoDS_Shape aShape;
  if (!XCAFDoc_ShapeTool::GetShape(theLabel, aShape) || aShape.IsNull())
    return;
  aShape.Location(theLocation);
  myFaceIter.Init(aShape, TopAbs_FACE);
  if (theToDispatchStyles)
    dispatchStyles(theLabel, theLocation, theStyle);
  Next();
}

void ZelExportFaceIterator::dispatchStyles(const TDF_Label& theLabel, const TopLoc_Location& theLocation,
                                           const CafShapeStyle& theStyle)
{
  XCAFPrs_IndexedDataMapOfShapeStyle aSettings;
  XCAFPrs::CollectStyleSettings(theLabel, TopLoc_Location(), aSettings,
                                Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_WHITE), 1.0f));

  int aNbOfType[TopAbs_SHAPE + 1] = {};
  for (int anIndex = 1; anIndex <= aSettings.Extent(); ++anIndex)
    ++aNbOfType[aSettings.FindKey(anIndex).ShapeType()];

  // Faces first, then ever larger containers that only fill faces still
  // unstyled: the most specific styled sub-shape wins.
  for (const TopAbs_ShapeEnum aType : THE_STYLED_TYPES)
  {
    if (aNbOfType[aType] == 0)
      continue;
    for (int anIndex = 1; anIndex <= aSettings.Extent(); ++anIndex)
    {
      TopoDS_Shape aKey = aSettings.FindKey(anIndex);
      if (aKey.ShapeType() != aType)
        continue;
      const XCAFPrs_Style& aSrc = aSettings.FindFromIndex(anIndex);
      CafShapeStyle aStyle = theStyle;
      aStyle.SetMaterial(aSrc.Material());
      if (aSrc.IsSetColorSurf())
        aStyle.SetColorSurf(aSrc.GetColorSurfRGBA());
      else
        aStyle.UnSetColorSurf();
      if (aSrc.IsSetColorCurv())
        aStyle.SetColorCurv(aSrc.GetColorCurv());
      else if (!theStyle.IsSetColorCurv())
        aStyle.UnSetColorCurv();
      aStyle.SetVisibility(aSrc.IsVisible());

      aKey.Location(theLocation);
      if (aType == TopAbs_FACE)
      {
        myStyles.Bind(aKey, aStyle);
        continue;
      }
      for (TopExp_Explorer aFaceIt(aKey, TopAbs_FACE); aFaceIt.More(); aFaceIt.Next())
      {
        if (!myStyles.IsBound(aFaceIt.Current()))
          myStyles.Bind(aFaceIt.Current(), aStyle);
      }
    }
  }
}

void ZelExportFaceIterator::Next()
{
  for (; myFaceIter.More(); myFaceIter.Next())
  {
    myFace = TopoDS::Face(myFaceIter.Current());
    TopLoc_Location aLoc;
    myPolyTriang = BRep_Tool::Triangulation(myFace, aLoc);
    myMeshData = quorvane::handle<MeshData_Data>::DownCast(myPolyTriang);
    myTrsf = aLoc.Transformation();
    const bool hasMesh = !myPolyTriang.IsNull()
                      && (myPolyTriang->NbTriangles() >= 1
                          || (!myMeshData.IsNull() && myMeshData->myElements.Length() >= 1));
    if (!hasMesh)
      continue;
    initFace();
    myFaceIter.Next();
    return;
  }
  resetFace();
}

void ZelExportFaceIterator::resetFace()
{
  myFace.Nullify();
  myPolyTriang.Nullify();
  myMeshData.Nullify();
  mySurface.Nullify();
  myHasFaceColor = false;
  myFaceColor = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_YELLOW), 1.0f);
  myFaceStyle = CafShapeStyle();
}

void ZelExportFaceIterator::initFace()
{
  myHasFaceColor = false;
  myFaceColor = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_YELLOW), 1.0f);
  myIsMirrored = myTrsf.VectorialPart().Determinant() < 0.0;
  mySurface.Nullify();
  if (myMeshData.IsNull() && !myPolyTriang->HasNormals() && myPolyTriang->HasUVNodes())
  {
    const TopoDS_Face aForward = TopoDS::Face(myFace.Oriented(TopAbs_FORWARD).Located(TopLoc_Location()));
    mySurface = BRep_Tool::Surface(aForward);
  }

  if (!myToMapColors)
    return;
  if (const CafShapeStyle* aStyle = myStyles.Seek(myFace))
    myFaceStyle = *aStyle;
  else
    myFaceStyle = myDefStyle;
  if (myFaceStyle.IsSetColorSurf())
  {
    myFaceColor = myFaceStyle.GetColorSurfRGBA();
    myHasFaceColor = true;
  }
  else if (!myFaceStyle.Material().IsNull())
  {
    myFaceColor = myFaceStyle.Material()->BaseColor();
    myHasFaceColor = true;
  }
}

int ZelExportFaceIterator::NbNodes() const
{
  if (!myMeshData.IsNull())
    return myMeshData->myPositions.Length();
  return myPolyTriang.IsNull() ? 0 : myPolyTriang->Nodes().Length();
}

int ZelExportFaceIterator::NbElements() const
{
  if (!myMeshData.IsNull())
    return myMeshData->myElements.Length();
  return myPolyTriang.IsNull() ? 0 : myPolyTriang->NbTriangles();
}

void ZelExportFaceIterator::NbElements(int& theNbTriangles, int& theNbQuads) const
{
  if (!myMeshData.IsNull())
  {
    int aNbTris = 0, aNbQuads = 0;
    myMeshData->NbElements(aNbTris, aNbQuads);
    theNbTriangles += aNbTris;
    theNbQuads += aNbQuads;
  }
  else if (!myPolyTriang.IsNull())
  {
    theNbTriangles += myPolyTriang->NbTriangles();
  }
}

int ZelExportFaceIterator::NodeLower() const
{
  return (!myMeshData.IsNull() || myPolyTriang.IsNull()) ? 0 : myPolyTriang->Nodes().Lower();
}

int ZelExportFaceIterator::ElementLower() const
{
  return (!myMeshData.IsNull() || myPolyTriang.IsNull()) ? 0 : myPolyTriang->Triangles().Lower();
}

gp_Pnt ZelExportFaceIterator::node(int theNode) const
{
  if (!myMeshData.IsNull())
  {
    const NCollection_Vec3<float>& aPos = myMeshData->myPositions.Value(theNode);
    return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
  }
  return myPolyTriang->Nodes().Value(theNode);
}

void ZelExportFaceIterator::element(int theElement, NCollection_Vec4<int>& theNodes) const
{
  if (!myMeshData.IsNull())
  {
    theNodes = myMeshData->myElements.Value(theElement);
    return;
  }
  int aN1 = 0, aN2 = 0, aN3 = 0;
  myPolyTriang->Triangles().Value(theElement).Get(aN1, aN2, aN3);
  theNodes = NCollection_Vec4<int>(aN1, aN2, aN3, -1);
}

bool ZelExportFaceIterator::NodeTexCoord(gp_Pnt2d& theUV, int theNode) const
{
  if (!myMeshData.IsNull())
  {
    if (myMeshData->IsPerNode(myMeshData->myUVs))
    {
      const NCollection_Vec2<float>& aUV = myMeshData->myUVs.Value(theNode);
      theUV.SetCoord(aUV.x(), aUV.y());
      return true;
    }
  }
  else if (myPolyTriang->HasUVNodes())
  {
    theUV = myPolyTriang->UVNodes().Value(theNode);
    return true;
  }
  theUV.SetCoord(0.0, 0.0);
  return false;
}

gp_Dir ZelExportFaceIterator::normal(int theNode) const
{
  if (!myMeshData.IsNull())
  {
    if (!myMeshData->IsPerNode(myMeshData->myNormals))
      return gp::DZ();
    const NCollection_Vec3<float>& aNorm = myMeshData->myNormals.Value(theNode);
    return floatNormal(aNorm.x(), aNorm.y(), aNorm.z());
  }
  if (myPolyTriang->HasNormals())
  {
    const NCollection_Array1<Standard_ShortReal>& aNormals = myPolyTriang->Normals();
    const int aBase = aNormals.Lower() + (theNode - myPolyTriang->Nodes().Lower()) * 3;
    return floatNormal(aNormals.Value(aBase), aNormals.Value(aBase + 1), aNormals.Value(aBase + 2));
  }
  if (!mySurface.IsNull())
  {
    const gp_Pnt2d& aUV = myPolyTriang->UVNodes().Value(theNode);
    gp_Dir aNorm;
    if (surfaceNormal(*mySurface, aUV.X(), aUV.Y(), aNorm))
      return aNorm;
  }
  return gp::DZ();
}
