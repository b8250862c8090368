#ifndef Tavrix_ViewParameters_HeaderFile
#define Tavrix_ViewParameters_HeaderFile

#include <NCollection_Vector.hxx>
#include <Tavrix_ClippingPlanesParameters.h>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

//! The camera and clipping of one saved view of a document. A projection
//! type of 1 is central, 2 parallel, 0 means the view sets no camera.
struct Tavrix_ViewParameters
{
  gp_Dir ViewDirection;
  gp_Dir UpDirection;
  gp_Pnt ProjectionPoint;
  int ProjectionType = 0;
  double ZoomFactor = 0.0;
  double WindowHorizontalSize = 0.0;
  double WindowVerticalSize = 0.0;
  double BackPlaneDistance = 0.0;
  double FrontPlaneDistance = 0.0;
  bool HasBackPlaneClipping = false;
  bool HasFrontPlaneClipping = false;
  quorvane::handle<TCollection_HAsciiString> ClippingExpression;
  NCollection_Vector<Tavrix_ClippingPlanesParameters> ClippingPlanes;
};

#endif
