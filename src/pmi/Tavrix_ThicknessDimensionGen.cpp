#include <Tavrix_ThicknessDimensionGen.h>

#include <Tavrix_ThicknessDimension.h>

Tavrix_ThicknessDimensionGen::Tavrix_ThicknessDimensionGen(const TCollection_AsciiString& theName)
: Tavrix_LinearDimensionGen(theName, Tavrix_TOD_Thickness)
{
  Tavrix_ThicknessDimension::ApplyThicknessSettings(linearSegments(), mySettings);
}

Tavrix_ThicknessDimensionGen::Tavrix_ThicknessDimensionGen(const TCollection_AsciiString& theName,
                                                           const gp_Pnt& theFirst, const gp_Pnt& theSecond)
: Tavrix_LinearDimensionGen(theName, Tavrix_TOD_Thickness)
{
  initByPoints(theFirst, theSecond);
  Tavrix_ThicknessDimension::ApplyThicknessSettings(linearSegments(), mySettings);
}

Tavrix_ThicknessDimensionGen::Tavrix_ThicknessDimensionGen(const TCollection_AsciiString& theName,
                                                           const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
: Tavrix_LinearDimensionGen(theName, Tavrix_TOD_Thickness)
{
  SetPosition(theShape1, theShape2);
  Tavrix_ThicknessDimension::ApplyThicknessSettings(linearSegments(), mySettings);
}
