#include <XCAFView_Object.hxx>

#include <Standard_OutOfRange.hxx>

XCAFView_Object::XCAFView_Object()
: myType(XCAFView_ProjectionType_NoCamera),
  myViewDirection(0.0, 0.0, -1.0),
  myUpDirection(0.0, 1.0, 0.0),
  myZoomFactor(1.0),
  myWindowHorizontalSize(0.0),
  myWindowVerticalSize(0.0),
  myFrontPlaneDistance(0.0),
  myBackPlaneDistance(0.0),
  myHasFrontPlaneClipping(false),
  myHasBackPlaneClipping(false),
  myViewVolumeSidesClipping(false)
{
}

XCAFView_Object::XCAFView_Object(const quorvane::handle<XCAFView_Object>& theObject)
: XCAFView_Object()
{
  if (!theObject.IsNull())
    *this = *theObject;
}

void XCAFView_Object::CreateGDTPoints(const Standard_Integer theNbPoints)
{
  myGDTPoints.Clear();
  for (Standard_Integer i = 0; i < theNbPoints; ++i)
    myGDTPoints.Append(gp_Pnt());
}

void XCAFView_Object::SetGDTPoint(const Standard_Integer theIndex, const gp_Pnt& thePoint)
{
  if (theIndex < 1 || theIndex > myGDTPoints.Length())
    throw Standard_OutOfRange("XCAFView_Object::SetGDTPoint");
  myGDTPoints.ChangeValue(theIndex - 1) = thePoint;
}

const gp_Pnt& XCAFView_Object::GDTPoint(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myGDTPoints.Length())
    throw Standard_OutOfRange("XCAFView_Object::GDTPoint");
  return myGDTPoints.Value(theIndex - 1);
}
