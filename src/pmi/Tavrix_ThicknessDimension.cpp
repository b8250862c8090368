#include <Tavrix_ThicknessDimension.h>

Tavrix_ThicknessDimension::Tavrix_ThicknessDimension(const TCollection_AsciiString& theName)
: Tavrix_LinearDimension(theName, Tavrix_TOD_Thickness)
{
  ApplyThicknessSettings(linearSegments(), mySettings);
}

Tavrix_ThicknessDimension::Tavrix_ThicknessDimension(const TCollection_AsciiString& theName, const gp_Pnt& theFirst,
                                                     const gp_Pnt& theSecond)
: Tavrix_LinearDimension(theName, Tavrix_TOD_Thickness)
{
  initByPoints(theFirst, theSecond);
  ApplyThicknessSettings(linearSegments(), mySettings);
}

Tavrix_ThicknessDimension::Tavrix_ThicknessDimension(const TCollection_AsciiString& theName,
                                                     const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2)
: Tavrix_LinearDimension(theName, Tavrix_TOD_Thickness)
{
  SetPosition(theShape1, theShape2);
  ApplyThicknessSettings(linearSegments(), mySettings);
}

void Tavrix_ThicknessDimension::ApplyThicknessSettings(const quorvane::handle<Tavrix_LinearSegments>& theSegments,
                                                       const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings)
{
  theSegments->SetTextOnAttachmentLine(true);
  theSettings->myFlyout = 0.0;
  theSettings->myIsChanged = true;
  theSettings->myIsTextPositionSet = false;
}
