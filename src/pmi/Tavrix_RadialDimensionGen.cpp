#include <Tavrix_RadialDimensionGen.h>

#include <Standard_ConstructionError.hxx>

Tavrix_RadialDimensionGen::Tavrix_RadialDimensionGen(const TCollection_AsciiString& theName,
                                                     Tavrix_TypeOfDimension theType,
                                                     const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_RadialDimensionT(theName, theType)
{
  setUp(theTextBuilder);
  refuse(theType, true);
}

Tavrix_RadialDimensionGen::Tavrix_RadialDimensionGen(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                                                     const gp_Ax2& thePlane, Tavrix_TypeOfDimension theType,
                                                     const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_RadialDimensionT(theName, theType)
{
  setUp(theTextBuilder);
  initAtPoint(thePoint, thePlane);
  refuse(theType, false);
}

Tavrix_RadialDimensionGen::Tavrix_RadialDimensionGen(const TCollection_AsciiString& theName,
                                                     const TopoDS_Shape& theShape, const gp_Ax2& thePlane,
                                                     Tavrix_TypeOfDimension theType,
                                                     const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
: Tavrix_RadialDimensionT(theName, theType)
{
  setUp(theTextBuilder);
  // Refused before the shape is looked at: a refused type warns of nothing else.
  refuse(theType, false);
  initOnShape(theShape, thePlane);
}

void Tavrix_RadialDimensionGen::setUp(const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
{
  if (!theTextBuilder.IsNull())
    mySettings->myTextBuilder = theTextBuilder;
  leader()->SetReferenceSegmentLength(mySettings->myFontHeight);
}

void Tavrix_RadialDimensionGen::refuse(Tavrix_TypeOfDimension theType, bool theIsSquareRefused)
{
  if (theType == Tavrix_TOD_Linear || theType == Tavrix_TOD_Angle || (theIsSquareRefused && theType == Tavrix_TOD_Square))
    throw Standard_ConstructionError("Type of radial dimension can not be linear or angle.");
}

TopoDS_Shape Tavrix_RadialDimensionGen::BuildShape()
{
  if (!IsValid())
    return TopoDS_Shape();
  placeLabelAtText();
  const TopoDS_Shape aLabel = myLabel->BuildShape();
  const quorvane::handle<Tavrix_SingleSegments> aLeader = leader();
  aLeader->SetArrow(Tavrix_TOA_Arrow, gp::DX(), false);
  return MakeCompound({aLabel, aLeader->BuildShape(nullptr)});
}
