#ifndef AcisTop_Tolerant_HeaderFile
#define AcisTop_Tolerant_HeaderFile

#include "AcisGeom_Records.h"
#include "AcisTop_CoEdge.h"
#include "AcisTop_Edge.h"
#include "AcisTop_Vertex.h"

//! A tolerant coedge: a coedge with its own parameter range and, from
//! version 21800, a curve written inside its record.
class AcisTop_TCoEdge : public AcisTop_CoEdge
{
  QRV_DEFINE_RTTI(AcisTop_TCoEdge, AcisTop_CoEdge)
public:
  AcisTop_TCoEdge() { setObjectType(AcisAbs_TCoEdge); }

  static const char* SatId() { return "tcoedge-coedge"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override;
  void NullifyPointers() override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }

  double StartParameter() const { return myStartParameter; }
  double EndParameter() const { return myEndParameter; }
  //! The curve written inside the record, null before version 21800.
  const quorvane::handle<AcisGeom_Curve>& Curve() const { return myCurve; }

private:
  double myStartParameter = 0.0;
  double myEndParameter = 0.0;
  int myExtraPointer = -1;
  int myExtraInteger = 0;
  quorvane::handle<AcisGeom_Curve> myCurve;
};

//! A tolerant edge: an edge with its own tolerance.
class AcisTop_TEdge : public AcisTop_Edge
{
  QRV_DEFINE_RTTI(AcisTop_TEdge, AcisTop_Edge)
public:
  AcisTop_TEdge() { setObjectType(AcisAbs_TEdge); }

  static const char* SatId() { return "tedge-edge"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }

  double Tolerance() const { return myTolerance; }

private:
  double myTolerance = 0.0;
};

//! A tolerant vertex: a vertex with its own tolerance.
class AcisTop_TVertex : public AcisTop_Vertex
{
  QRV_DEFINE_RTTI(AcisTop_TVertex, AcisTop_Vertex)
public:
  AcisTop_TVertex() { setObjectType(AcisAbs_TVertex); }

  static const char* SatId() { return "tvertex-vertex"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }

  double Tolerance() const { return myTolerance; }

private:
  double myTolerance = 0.0;
};

#endif
