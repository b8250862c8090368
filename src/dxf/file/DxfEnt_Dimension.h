#ifndef DxfEnt_Dimension_HeaderFile
#define DxfEnt_Dimension_HeaderFile

#include "DxfSection_Object.h"

#include <TColgp_HSequenceOfXYZ.hxx>
#include <gp_XYZ.hxx>

//! A dimension of any kind: the kind is DimensionType and the last subclass
//! marker read; the picture is the block Name. The type-specific values
//! from InsertionPoint on are -1e100 (every coordinate) when not given.
class DxfEnt_Dimension : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Dimension, DxfSection_Entity)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  gp_XYZ DimensionPoint;
  gp_XYZ MiddlePoint;
  int DimensionType = 0;
  int AttachmentPoint = 0;
  int TextLineSpacingStyle = 0;
  double TextLineSpacingFactor = 0.0;
  double ActualMeasurement = 0.0;
  quorvane::handle<TCollection_HAsciiString> TextExplicitly;
  double TextRotationAngle = 0.0;
  double HorizontalDirection = 0.0;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  quorvane::handle<TCollection_HAsciiString> StyleName;
  quorvane::handle<TCollection_HAsciiString> SubclassMarker;
  gp_XYZ InsertionPoint = gp_XYZ(-1e100, -1e100, -1e100);
  gp_XYZ DefinitionPoint1 = gp_XYZ(-1e100, -1e100, -1e100);
  gp_XYZ DefinitionPoint2 = gp_XYZ(-1e100, -1e100, -1e100);
  double Angle = -1e100;
  double ObliqueAngle = -1e100;
  gp_XYZ DefinitionPoint3 = gp_XYZ(-1e100, -1e100, -1e100);
  double LeaderLength = -1e100;
  gp_XYZ DefinitionPoint4 = gp_XYZ(-1e100, -1e100, -1e100);
};

//! A leader: its vertex count as the file states it, beside the vertices read.
class DxfEnt_Leader : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Leader, DxfSection_Entity)
public:
  quorvane::handle<TCollection_HAsciiString> StyleName;
  int ArrowheadFlag = 0;
  int LeaderPathType = 0;
  int LeaderCreationFlag = 3;
  int HookLineDirectionFlag = 0;
  int HookLineFlag = 0;
  double TextAnnotationHeight = 0.0;
  double TextAnnotationWidth = 0.0;
  int VerticesNumber = 0;
  quorvane::handle<TColgp_HSequenceOfXYZ> VertexCoordinates;
  int ColorToUse = 0;
  int AssociatedAnnotation = 0;
  gp_XYZ NormalVector;
  gp_XYZ HorizontalDirection;
  gp_XYZ OffsetFromBlock;
  gp_XYZ OffsetFromAnnotation;
};

#endif
