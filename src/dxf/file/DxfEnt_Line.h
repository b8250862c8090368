#ifndef DxfEnt_Line_HeaderFile
#define DxfEnt_Line_HeaderFile

#include "DxfSection_Object.h"

#include <TColStd_HSequenceOfReal.hxx>
#include <TColgp_HSequenceOfXYZ.hxx>
#include <gp_XYZ.hxx>

//! The point, line and curve entities drawn from plain values.

class DxfEnt_Point : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Point, DxfSection_Entity)
public:
  gp_XYZ PointLocation;
  double Thickness = 0.0;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  double XAxisAngle = 0.0;
};

class DxfEnt_Line : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Line, DxfSection_Entity)
public:
  double Thickness = 0.0;
  gp_XYZ StartPoint;
  gp_XYZ EndPoint;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
};

class DxfEnt_Ray : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Ray, DxfSection_Entity)
public:
  gp_XYZ StartPoint;
  gp_XYZ UnitDirection;
};

class DxfEnt_XLine : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_XLine, DxfSection_Entity)
public:
  gp_XYZ FirstPoint;
  gp_XYZ UnitDirection;
};

class DxfEnt_Circle : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Circle, DxfSection_Entity)
public:
  double Thickness = 0.0;
  gp_XYZ CenterPoint;
  double Radius = 0.0;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
};

class DxfEnt_Arc : public DxfEnt_Circle
{
  QRV_DEFINE_RTTI(DxfEnt_Arc, DxfEnt_Circle)
public:
  double StartAngle = 0.0;
  double EndAngle = 0.0;
};

class DxfEnt_Ellipse : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Ellipse, DxfSection_Entity)
public:
  gp_XYZ CenterPoint;
  gp_XYZ MajorAxis;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  double Ratio = 0.0;
  double StartParameter = 0.0;
  double EndParameter = 0.0;
};

class DxfEnt_Trace : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Trace, DxfSection_Entity)
public:
  gp_XYZ FirstCorner;
  gp_XYZ SecondCorner;
  gp_XYZ ThirdCorner;
  gp_XYZ FourthCorner;
  double Thickness = 0.0;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
};

class DxfEnt_Solid : public DxfEnt_Trace
{
  QRV_DEFINE_RTTI(DxfEnt_Solid, DxfEnt_Trace)
};

class DxfEnt_Face3d : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Face3d, DxfSection_Entity)
public:
  gp_XYZ FirstCorner;
  gp_XYZ SecondCorner;
  gp_XYZ ThirdCorner;
  gp_XYZ FourthCorner;
  int Flags = 0;
};

class DxfEnt_Shape : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Shape, DxfSection_Entity)
public:
  double Thickness = 0.0;
  gp_XYZ InsertionPoint;
  double Size = 0.0;
  quorvane::handle<TCollection_HAsciiString> ShapeName;
  double RotationAngle = 0.0;
  double RelativeXScaleFactor = 0.0;
  double ObliqueAngle = 0.0;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
};

//! A block reference, possibly a rectangular array of copies.
class DxfEnt_Insert : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Insert, DxfSection_Entity)
public:
  int AttrFollowFlag = 0;
  quorvane::handle<TCollection_HAsciiString> BlockName;
  gp_XYZ InsertionPoint;
  double XScaleFactor = 1.0;
  double YScaleFactor = 1.0;
  double ZScaleFactor = 1.0;
  double RotationAngle = 0.0;
  int ColumnCount = 1;
  int RowCount = 1;
  double ColumnSpacing = 0.0;
  double RowSpacing = 0.0;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
};

//! A spline: its counts as the file states them, beside lists that hold
//! what was read.
class DxfEnt_Spline : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Spline, DxfSection_Entity)
public:
  gp_XYZ NormalVector = gp_XYZ(-1e100, -1e100, -1e100);
  int SplineFlag = 0;
  int SplineCurveDegree = 0;
  int KnotsNumber = 0;
  int ControlPointsNumber = 0;
  int FitPointsNumber = 0;
  double KnotTolerance = 1e-7;
  double ControlPointTolerance = 1e-7;
  double FitTolerance = 1e-7;
  gp_XYZ StartTangent = gp_XYZ(-1e100, -1e100, -1e100);
  gp_XYZ EndTangent = gp_XYZ(-1e100, -1e100, -1e100);
  quorvane::handle<TColStd_HSequenceOfReal> Knots;
  quorvane::handle<TColStd_HSequenceOfReal> Weights;
  quorvane::handle<TColgp_HSequenceOfXYZ> ControlPoints;
  quorvane::handle<TColgp_HSequenceOfXYZ> FitPoints;
};

#endif
