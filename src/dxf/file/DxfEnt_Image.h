#ifndef DxfEnt_Image_HeaderFile
#define DxfEnt_Image_HeaderFile

#include "DxfSection_Object.h"

#include <TColStd_HSequenceOfInteger.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

// Entities kept and written back without being drawn: raster images, OLE
// frames, proxy entities and paper-space viewports.

//! The placement of a raster image, whose picture an IMAGEDEF object holds.
class DxfEnt_Image : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Image, DxfSection_Entity)
public:
  int ClassVersion = 0;
  gp_XYZ InsertionPoint;
  gp_XYZ UVector;
  gp_XYZ VVector;
  gp_XY ImageSize;
  int ImagedefObject = 0;
  int DisplayProperties = 0;
  int ClippingState = 0;
  int Brightness = 0;
  int Contrast = 0;
  int Fade = 0;
  int ImagedefReactor = 0;
  int ClipBoundaryType = 0;
  int ClipBndVertNumber = 0; //!< as read, beside the vertices read
  quorvane::handle<TColgp_HSequenceOfXY> ClipBoundaryVertices;
};

//! An OLE object of the first form. The first run of 310 groups of the
//! record is the entity part's image data; a second one is BinaryData.
class DxfEnt_OLEFrame : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_OLEFrame, DxfSection_Entity)
public:
  int VersionNumber = 0;
  int DataLength = 0;
  quorvane::handle<DxfSection_BinData> BinaryData;
};

//! An OLE object of the second form.
class DxfEnt_OLE2Frame : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_OLE2Frame, DxfSection_Entity)
public:
  int VersionNumber = 0;
  quorvane::handle<TCollection_HAsciiString> SourceName;
  gp_XYZ UpperLeftCorner;
  gp_XYZ LowerRightCorner;
  int OLEObjectType = 0;
  int TileModeDescriptor = 0;
  int DataLength = 0;
  quorvane::handle<DxfSection_BinData> BinaryData;
};

//! An entity of an application that is not present: its graphics and data
//! as binary chunks.
class DxfEnt_AcadProxyEntity : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_AcadProxyEntity, DxfSection_Entity)
public:
  int AppEntID = 0;
  int GraphDataLen = -1;
  quorvane::handle<DxfSection_BinData> GraphData;
  int EntDataLen = -1;
  quorvane::handle<DxfSection_BinData> EntData;
  int ObjectID1 = -1;
  int ObjectID2 = -1;
  int ObjectID3 = -1;
  int ObjectID4 = -1;
  int DrawingFormat = 0;
  int DataFormat = 0;
};

//! A window of a paper-space layout onto model space.
class DxfEnt_ViewPort : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_ViewPort, DxfSection_Entity)
public:
  gp_XYZ CenterPoint;
  double Width = 0.0;
  double Height = 0.0;
  int ViewportStatus = 0;
  int ViewportID = 0;
  gp_XY ViewCenterPoint;
  gp_XY SnapBasePoint;
  gp_XY SnapSpacing;
  gp_XY GridSpacing;
  gp_XYZ ViewDirection;
  gp_XYZ ViewTargetPoint;
  double LensLength = 0.0;
  double FrontClipPlane = 0.0;
  double BackClipPlane = 0.0;
  double ViewHeight = 0.0;
  double SnapAngle = 0.0;
  double TwistAngle = 0.0;
  int CircleZoomPercent = 0;
  quorvane::handle<TColStd_HSequenceOfInteger> FrozenLayerObjectIDs;
  int ViewportStatusFlags = 0;
  int ClipBoundary = -1;
  quorvane::handle<TCollection_HAsciiString> PlotStyleSheet;
  int RenderMode = 0;
  int UCSViewportFlag = 0;
  int UCSOriginFlag = 0;
  gp_XYZ UCSOrigin;
  gp_XYZ UCSXAxis;
  gp_XYZ UCSYAxis;
  int TableRecordID = -1;
  int BaseUCSTableRecordID = -1;
  int OrthoType = 0;
  double Elevation = 0.0;
};

#endif
