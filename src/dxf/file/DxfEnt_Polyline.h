#ifndef DxfEnt_Polyline_HeaderFile
#define DxfEnt_Polyline_HeaderFile

#include "DxfSection_Object.h"

#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

//! The SEQEND record that closes a polyline's vertices.
class DxfEnt_SeqEnd : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_SeqEnd, DxfSection_Entity)
};

//! One vertex of an old-style polyline (or a face of a polyface mesh).
class DxfEnt_Vertex : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Vertex, DxfSection_Entity)
public:
  quorvane::handle<TCollection_HAsciiString> VertexMarker;
  gp_XYZ LocationPoint;
  double StartingWidth = 0.0;
  double EndingWidth = 0.0;
  double Bulge = 0.0;
  int Flags = 0;
  double CurveFitTangent = 0.0;
  int PolyfaceMeshIndex1 = 0;
  int PolyfaceMeshIndex2 = 0;
  int PolyfaceMeshIndex3 = 0;
  int PolyfaceMeshIndex4 = 0;
};

//! An old-style polyline with its members (normally vertices) and its end.
class DxfEnt_Polyline : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Polyline, DxfSection_Entity)
public:
  DxfEnt_Polyline() : EndMarker(new DxfEnt_SeqEnd()) {}

  quorvane::handle<TCollection_HAsciiString> SubclassMarker;
  gp_XYZ Elevation;
  double Thickness = 0.0;
  int PolylineFlag = 0;
  double DefaulStartWidth = 0.0;
  double DefaulEndWidth = 0.0;
  int MeshMVertexCount = 0;
  int MeshNVertexCount = 0;
  int SmoothMDensity = 0;
  int SmoothNDensity = 0;
  int SurfaceType = 0;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  quorvane::handle<DxfSection_HSequenceOfObject> Objects;
  quorvane::handle<DxfEnt_SeqEnd> EndMarker;

  bool HasSubObjects() const override { return true; }
  //! The members followed by the end record.
  quorvane::handle<DxfSection_HSequenceOfObject> GetSubObjects() const override
  {
    quorvane::handle<DxfSection_HSequenceOfObject> aList = new DxfSection_HSequenceOfObject();
    if (!Objects.IsNull())
    {
      for (int anIndex = 1; anIndex <= Objects->Length(); ++anIndex)
        aList->Append(Objects->Value(anIndex));
    }
    if (!EndMarker.IsNull())
      aList->Append(EndMarker);
    return aList;
  }
};

//! One vertex of a lightweight polyline (or of a hatch's polyline boundary):
//! a part of its record, not a record.
class DxfEnt_LWPolylineVertex : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_LWPolylineVertex, Standard_Transient)
public:
  gp_XY VertexCoordinates = gp_XY(-1e100, -1e100); //!< both -1e100: not set
  double StartingWidth = 0.0;
  double EndWidth = 0.0;
  double Bulge = 0.0;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfLWPolylineVertex, NCollection_Sequence<quorvane::handle<DxfEnt_LWPolylineVertex>>)

//! A lightweight polyline, its vertices inside its own record.
class DxfEnt_LWPolyline : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_LWPolyline, DxfSection_Entity)
public:
  int VerticesNumber = 0; //!< as the file states it
  int PolylineFlag = 0;
  double ConstantWidth = 0.0;
  double Elevation = 0.0;
  double Thickness = 0.0;
  quorvane::handle<DxfEnt_HSequenceOfLWPolylineVertex> Vertices;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
};

//! The parameters of one multiline element at one vertex.
class DxfEnt_MLineVertexParams : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_MLineVertexParams, Standard_Transient)
public:
  int NbParams = -1; //!< -1 until its group 74 is read
  quorvane::handle<TColStd_HSequenceOfReal> Params;
  int NbFills = 0;
  quorvane::handle<TColStd_HSequenceOfReal> Fills;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfMLineVertexParams, NCollection_Sequence<quorvane::handle<DxfEnt_MLineVertexParams>>)

//! One vertex of a multiline with its parameters per element.
class DxfEnt_MLineVertex : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfEnt_MLineVertex, Standard_Transient)
public:
  gp_XYZ Vertices = gp_XYZ(-1e100, -1e100, -1e100); //!< all -1e100 until its group 11 is read
  gp_XYZ SegmentDir;
  gp_XYZ MiterDir;
  quorvane::handle<DxfEnt_HSequenceOfMLineVertexParams> Params;
};

DEFINE_HSEQUENCE(DxfEnt_HSequenceOfMLineVertex, NCollection_Sequence<quorvane::handle<DxfEnt_MLineVertex>>)

//! A multiline: its counts as the file states them, beside the vertices read.
class DxfEnt_MLine : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_MLine, DxfSection_Entity)
public:
  quorvane::handle<TCollection_HAsciiString> StyleName;
  int StyleID = 0;
  double Scale = 0.0;
  int Justification = 0;
  int Flags = 0;
  int NbVertices = 0;
  int NbStyles = 0;
  gp_XYZ StartPoint;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  quorvane::handle<DxfEnt_HSequenceOfMLineVertex> Vertices;
};

//! A subdivision mesh. Each list holds the data groups read after its count,
//! never more than the count allows; a count above the groups read is kept
//! and the missing elements are written as 0.
class DxfEnt_Mesh : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Mesh, DxfSection_Entity)
public:
  int VersionNumber = 0;
  int BlendCrease = 0;
  int SubdivisionLevels = 0;
  int VertexCount = 0;
  int FaceListSize = 0;
  int EdgeCount = 0;   //!< edges; Edges holds two vertex indices per edge
  int CreaseCount = 0;
  int OverriddenCount = 0;
  quorvane::handle<TColgp_HArray1OfXYZ> Vertices;
  quorvane::handle<TColStd_HArray1OfInteger> Faces;
  quorvane::handle<TColStd_HArray1OfInteger> Edges;
  quorvane::handle<TColStd_HArray1OfReal> Creases;
};

#endif
