#ifndef AcisTop_Vertex_HeaderFile
#define AcisTop_Vertex_HeaderFile

#include "AcisTop_TopObj.h"

//! A vertex: an edge through it and its point.
class AcisTop_Vertex : public AcisTop_TopObj
{
  QRV_DEFINE_RTTI(AcisTop_Vertex, AcisTop_TopObj)
public:
  AcisTop_Vertex();
  ~AcisTop_Vertex() override;

  static const char* SatId() { return "vertex"; }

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

  const quorvane::handle<AcisTop_Edge>& Edge() const { return myEdge.Target; }

  void SetEdge(const quorvane::handle<AcisTop_Edge>& theValue);
  const quorvane::handle<AcisGeom_APoint>& Point() const { return myPoint.Target; }
  void SetPoint(const quorvane::handle<AcisGeom_APoint>& theValue);

private:
  AcisEnt_Pointer<AcisTop_Edge> myEdge;
  AcisEnt_Pointer<AcisGeom_APoint> myPoint;
};

#endif
