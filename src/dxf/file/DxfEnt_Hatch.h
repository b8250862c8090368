#ifndef DxfEnt_Hatch_HeaderFile
#define DxfEnt_Hatch_HeaderFile

#include "DxfEnt_Polyline.h"

#include <TColStd_HSequenceOfInteger.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

// A hatch and its parts. The parts are plain transients held by the hatch,
// never records of the model. Every count is kept as the file states it,
// beside the list that holds what was read.

//! The data of a line, circular arc or elliptic arc edge.
class DxfEnt_HatchElementaryEdge : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_HatchElementaryEdge, Standard_Transient)
public:
  gp_XY FirstPoint = gp_XY(-1e100, -1e100);
  gp_XY SecondPoint = gp_XY(-1e100, -1e100);
  double Radius = -1e100;
  double StartAngle = -1e100;
  double EndAngle = -1e100;
  int IsCounterClockwise = -1;
};

//! The data of a spline edge. Files from R2010 on follow the weights with
//! the fit data (97, the fit points, the two tangents).
class DxfEnt_HatchSplineEdge : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_HatchSplineEdge, Standard_Transient)
public:
  int Degree = -1;
  int IsRational = 0;
  int IsPeriodic = 0;
  int NbKnots = 0;
  int NbPoles = 0;
  quorvane::handle<TColStd_HSequenceOfReal> Knots;
  quorvane::handle<TColgp_HSequenceOfXY> Poles;
  quorvane::handle<TColStd_HSequenceOfReal> Weights;
  int NbFitPoints = -1; //!< -1: the edge has no fit data
  quorvane::handle<TColgp_HSequenceOfXY> FitPoints;
  gp_XY StartTangent = gp_XY(-1e100, -1e100);
  gp_XY EndTangent = gp_XY(-1e100, -1e100);
};

//! One edge of a boundary path: its type is stored, its data part is the
//! one its groups started.
class DxfEnt_HatchBoundaryEdge : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_HatchBoundaryEdge, Standard_Transient)
public:
  int EdgeType = -1;
  quorvane::handle<DxfEnt_HatchElementaryEdge> ElementaryEdge;
  quorvane::handle<DxfEnt_HatchSplineEdge> SplineEdge;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfHatchBoundaryEdge, NCollection_Sequence<quorvane::handle<DxfEnt_HatchBoundaryEdge>>)

//! The edge list of a boundary path.
class DxfEnt_HatchBoundaryEdges : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_HatchBoundaryEdges, Standard_Transient)
public:
  int NbEdges = -1;
  quorvane::handle<DxfEnt_HSequenceOfHatchBoundaryEdge> BoundaryEdges;
};

//! The polyline form of a boundary path.
class DxfEnt_HatchPolylineBoundary : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_HatchPolylineBoundary, Standard_Transient)
public:
  int HasBulge = -1;
  int IsClosed = -1;
  int NbVertices = 0;
  quorvane::handle<DxfEnt_HSequenceOfLWPolylineVertex> Vertices;
};

//! One boundary path: the first group after its 92 decides its form.
class DxfEnt_HatchBoundary : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_HatchBoundary, Standard_Transient)
public:
  int Type = -1;
  quorvane::handle<DxfEnt_HatchPolylineBoundary> Polyline;
  quorvane::handle<DxfEnt_HatchBoundaryEdges> Edges;
  int NbSourceObjects = 0;
  quorvane::handle<TColStd_HSequenceOfInteger> SourceObjects;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfHatchBoundary, NCollection_Sequence<quorvane::handle<DxfEnt_HatchBoundary>>)

//! One pattern definition line.
class DxfEnt_HatchPatternData : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_HatchPatternData, Standard_Transient)
public:
  double LineAngle = -1e100;
  double BasePointX = 0.0;
  double BasePointY = 0.0;
  double OffsetX = 0.0;
  double OffsetY = 0.0;
  int NbDashes = 0;
  quorvane::handle<TColStd_HSequenceOfReal> DashLengths;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfHatchPatternData, NCollection_Sequence<quorvane::handle<DxfEnt_HatchPatternData>>)

//! A hatch. A group 10 sets the elevation point until a positive seed
//! count (98) has been read; after it, each group 10 is one seed point.
class DxfEnt_Hatch : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Hatch, DxfSection_Entity)
public:
  gp_XYZ ElevationPoint;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  quorvane::handle<TCollection_HAsciiString> PatternName;
  int SolidFillFlag = 0;
  int AssociativityFlag = 0;
  int NbBoundaryLoops = 0;
  quorvane::handle<DxfEnt_HSequenceOfHatchBoundary> BoundaryLoops;
  int Style = 0;
  int PatternStyle = 0;
  double PatternAngle = 0.0;
  double PatternSpacing = 0.0;
  int DoubleFlag = 0;
  int NbPatternLines = 0;
  quorvane::handle<DxfEnt_HSequenceOfHatchPatternData> PatternLines;
  double PixelSize = 0.0;
  int NbSeedPoints = 0;
  quorvane::handle<TColgp_HSequenceOfXY> SeedPoints;
};

#endif
