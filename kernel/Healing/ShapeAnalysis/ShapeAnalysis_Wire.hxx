#ifndef ShapeAnalysis_Wire_HeaderFile
#define ShapeAnalysis_Wire_HeaderFile

#include <ShapeAnalysis_WireOrder.hxx>
#include <ShapeExtend_Status.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopoDS_Face.hxx>

//! Checks of a wire on a face (or alone, in 3D). Each check sets its own
//! status word, read with the matching Status...(ShapeExtend_Status);
//! DONEi reports a defect, FAILi that the check could not run. A
//! precision of 0 or less means 1e-7.
class ShapeAnalysis_Wire : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeAnalysis_Wire, Standard_Transient)
public:
  ShapeAnalysis_Wire();
  ShapeAnalysis_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrecision);
  ShapeAnalysis_Wire(const quorvane::handle<ShapeExtend_WireData>& theData, const TopoDS_Face& theFace,
                     const Standard_Real thePrecision);

  void Init(const quorvane::handle<ShapeExtend_WireData>& theData, const TopoDS_Face& theFace,
            const Standard_Real thePrecision);
  //! Loads the edges of theWire (chained, manifold) as new wire data.
  void Load(const TopoDS_Wire& theWire);
  //! Works on theData itself (shared, not copied).
  void Load(const quorvane::handle<ShapeExtend_WireData>& theData);
  void SetFace(const TopoDS_Face& theFace);
  void SetPrecision(const Standard_Real thePrecision);

  const quorvane::handle<ShapeExtend_WireData>& WireData() const { return myWire; }
  const TopoDS_Face& Face() const { return myFace; }
  Standard_Real Precision() const { return myPrecision; }
  Standard_Integer NbEdges() const;
  Standard_Boolean IsLoaded() const { return !myWire.IsNull(); }
  Standard_Boolean IsReady() const { return IsLoaded() && !myFace.IsNull(); }

  //! Orders the edges by their end points (3D with theMode3D, else the
  //! pcurves' ends on the face) into theOrder, then Perform(theIsClosed).
  //! DONE1 when the order differs from the given one, FAIL1 when no order
  //! chains them. True when DONE1.
  Standard_Boolean CheckOrder(ShapeAnalysis_WireOrder& theOrder, const Standard_Boolean theIsClosed = Standard_True,
                              const Standard_Boolean theMode3D = Standard_True);
  //! Whether each edge's end meets the next edge's start (the last the
  //! first) within thePrec (0 or less: the precision): DONE1 when vertices
  //! differ but their points lie within it, FAIL1 when a gap exceeds it.
  Standard_Boolean CheckConnected(const Standard_Real thePrec = 0.0);
  //! The same for edge theNum and the one before it.
  Standard_Boolean CheckConnected(const Standard_Integer theNum, const Standard_Real thePrec = 0.0);
  //! Edges shorter than the precision (3D, both ends within it): DONE1.
  Standard_Boolean CheckSmall(const Standard_Real thePrecSmall = 0.0);
  //! The same for edge theNum alone (FAIL1 out of range or without a curve).
  Standard_Boolean CheckSmall(const Standard_Integer theNum, const Standard_Real thePrecSmall);
  //! Gaps between consecutive pcurves on a singular point of the surface
  //! that a degenerated edge should fill (DONE1), or degenerated edges
  //! that do not lie on one (DONE2).
  Standard_Boolean CheckDegenerated();
  //! Edges without a pcurve on the face (DONE1) or without a 3D curve
  //! (DONE2).
  Standard_Boolean CheckMissingCurves();
  //! Crossings of the pcurves' polygons on the face, checked through a
  //! grid (not all pairs): DONE1 an edge crosses itself, DONE2 two edges
  //! cross away from their shared vertex.
  Standard_Boolean CheckSelfIntersection();
  //! Whether the wire runs counter-clockwise about the face's normal in the
  //! parameter plane (signed area of its pcurves' polygon), the face's
  //! orientation taken into account; DONE1 when it is clockwise.
  Standard_Boolean CheckOuterBound();

  Standard_Boolean StatusOrder(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusConnected(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusSmall(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusDegenerated(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusCurves(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusSelfIntersection(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusOuterBound(const ShapeExtend_Status theStatus) const;
  //! The encoded word of the last CheckConnected (0 when connected).
  Standard_Integer ConnectedStatusWord() const { return myStatusConnected; }
  //! The largest 3D gap the last CheckConnected measured.
  Standard_Real MaxDistance3d() const { return myMax3d; }

private:
  quorvane::handle<ShapeExtend_WireData> myWire;
  TopoDS_Face myFace;
  Standard_Real myPrecision = 1.0e-7;
  Standard_Integer myStatusOrder = 0;
  Standard_Integer myStatusConnected = 0;
  Standard_Integer myStatusSmall = 0;
  Standard_Integer myStatusDegenerated = 0;
  Standard_Integer myStatusCurves = 0;
  Standard_Integer myStatusSelfIntersection = 0;
  Standard_Integer myStatusOuterBound = 0;
  Standard_Real myMax3d = 0.0;
};

#endif
