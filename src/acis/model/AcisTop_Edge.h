#ifndef AcisTop_Edge_HeaderFile
#define AcisTop_Edge_HeaderFile

#include "AcisTop_TopObj.h"

//! An edge: its vertices, a coedge, its curve, sense and parameter range.
class AcisTop_Edge : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Edge, AcisTop_TopObj)
public:
  AcisTop_Edge();
  ~AcisTop_Edge() override;

  static const char* SatId() { return "edge"; }

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override;
  void SetReferences(int& theCounter) override;
  void NullifyPointers() override;
  TCollection_AsciiString KeyWord() const override { return SatId(); }
  void FillShared(Interface_EntityIterator& theIterator) const override;
  quorvane::handle<AcisTop_TopObj> Parent() const override;
  quorvane::handle<AcisTop_TopObj> Next() const override;
  quorvane::handle<AcisTop_TopObj> Previous() const override;

  const quorvane::handle<AcisTop_Vertex>& StartVertex() const { return myStartVertex.Target; }

  void SetStartVertex(const quorvane::handle<AcisTop_Vertex>& theValue);
  const quorvane::handle<AcisTop_Vertex>& EndVertex() const { return myEndVertex.Target; }
  void SetEndVertex(const quorvane::handle<AcisTop_Vertex>& theValue);
  const quorvane::handle<AcisTop_CoEdge>& CoEdge() const { return myCoEdge.Target; }
  void SetCoEdge(const quorvane::handle<AcisTop_CoEdge>& theValue);
  const quorvane::handle<AcisGeom_Curve>& Curve() const { return myCurve.Target; }
  void SetCurve(const quorvane::handle<AcisGeom_Curve>& theValue);
  int Sense() const { return mySense; }
  void SetSense(int theValue) { mySense = theValue; }
  double StartParameter() const { return myStartParameter; }
  void SetStartParameter(double theValue) { myStartParameter = theValue; }
  double EndParameter() const { return myEndParameter; }
  void SetEndParameter(double theValue) { myEndParameter = theValue; }
  const TCollection_AsciiString& Convexity() const { return myConvexity; }
  void SetConvexity(const TCollection_AsciiString& theValue) { myConvexity = theValue; }

private:
  TCollection_AsciiString myToleranceKind = "F";
  std::vector<double> myToleranceReals;
  AcisEnt_Pointer<AcisTop_Vertex> myStartVertex;
  AcisEnt_Pointer<AcisTop_Vertex> myEndVertex;
  AcisEnt_Pointer<AcisTop_CoEdge> myCoEdge;
  AcisEnt_Pointer<AcisGeom_Curve> myCurve;
  int mySense = 0;
  double myStartParameter = 0.0;
  double myEndParameter = 0.0;
  TCollection_AsciiString myConvexity = "unknown";
};

#endif
