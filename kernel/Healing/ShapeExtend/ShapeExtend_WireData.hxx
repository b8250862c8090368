#ifndef ShapeExtend_WireData_HeaderFile
#define ShapeExtend_WireData_HeaderFile

#include <Standard_Transient.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <TopTools_DataMapOfShapeInteger.hxx>

#include <memory>
#include <vector>

//! An editable wire: its edges in order (indices 1..NbEdges), each with
//! the orientation it has in the wire. Seams are the edges found twice with
//! opposite orientations. Operations never copy geometry.
class ShapeExtend_WireData : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeExtend_WireData, Standard_Transient)
public:
  //! An empty wire.
  ShapeExtend_WireData();
  //! The edges of theWire: with theChained, in connection order
  //! (BRepTools_WireExplorer; edges it does not reach are appended in
  //! iteration order), else in iteration order. theManifold keeps only
  //! FORWARD and REVERSED edges (INTERNAL and EXTERNAL ones are dropped).
  ShapeExtend_WireData(const TopoDS_Wire& theWire, const Standard_Boolean theChained = Standard_True,
                       const Standard_Boolean theManifold = Standard_True);

  //! Replaces the content as the constructor does.
  void Init(const TopoDS_Wire& theWire, const Standard_Boolean theChained = Standard_True,
            const Standard_Boolean theManifold = Standard_True);
  void Clear();

  Standard_Integer NbEdges() const;
  //! Edge theNum (1..NbEdges); Standard_OutOfRange otherwise.
  TopoDS_Edge Edge(const Standard_Integer theNum) const;
  //! The index of theEdge (same TShape and orientation), 0 when absent.
  Standard_Integer Index(const TopoDS_Edge& theEdge) const;
  //! Inserts theEdge before position theAtNum (0 or NbEdges + 1 appends).
  void Add(const TopoDS_Edge& theEdge, const Standard_Integer theAtNum = 0);
  //! Inserts the edges of theWire in their iteration order.
  void Add(const TopoDS_Wire& theWire, const Standard_Integer theAtNum = 0);
  //! Replaces edge theNum.
  void Set(const TopoDS_Edge& theEdge, const Standard_Integer theNum);
  //! Removes edge theNum (0 removes the last one).
  void Remove(const Standard_Integer theNum = 0);
  //! Rotates the list so that edge theNum becomes the last one (0: the
  //! last stays last). Standard_OutOfRange outside 0..NbEdges.
  void SetLast(const Standard_Integer theNum);
  //! Reverses the order of the edges and the orientation of each.
  void Reverse();
  //! The same; on theFace the pcurves stay those of the reversed uses.
  void Reverse(const TopoDS_Face& theFace);

  //! Whether edge theNum is a seam (its TShape appears twice, with opposite
  //! orientations).
  Standard_Boolean IsSeam(const Standard_Integer theNum) const;

  //! A new wire of the edges in order, closed when its first and last
  //! vertices are the same vertex.
  TopoDS_Wire Wire() const;

private:
  //! Forgets what is derived from the edge list.
  void changed() { mySeamMasks.reset(); }

private:
  std::vector<TopoDS_Edge> myEdges;
  //! Per TShape, the orientations it is used with (bit 1 << orientation);
  //! built on the first IsSeam after a change, so a loop over the edges
  //! asking IsSeam stays linear.
  mutable std::unique_ptr<TopTools_DataMapOfShapeInteger> mySeamMasks;
};

#endif
