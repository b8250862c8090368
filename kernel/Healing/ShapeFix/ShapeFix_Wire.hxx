#ifndef ShapeFix_Wire_HeaderFile
#define ShapeFix_Wire_HeaderFile

#include <BRep_Builder.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeAnalysis_WireOrder.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeExtend_Status.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Projections.hxx>

//! Fixes of a wire, on a face or alone. The fixer works on the wire data of
//! its analyzer (WireData()); replaced edges and vertices are recorded in
//! the context when one is set. A precision of 0 or less means 1e-7;
//! tolerances rise to the gaps closed, never above MaxTolerance() (1.0 by
//! default): a fix that needs more is not applied and reports FAIL.
//! Each Fix... returns true when it changed something and sets its status
//! word (Status...): DONEi what was done, FAILi what failed.
class ShapeFix_Wire : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeFix_Wire, Standard_Transient)
public:
  ShapeFix_Wire();
  ShapeFix_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec);

  void Init(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec);
  //! New wire data from theWire (chained, manifold); the face is kept.
  void Load(const TopoDS_Wire& theWire);
  void Load(const quorvane::handle<ShapeExtend_WireData>& theData);
  void SetFace(const TopoDS_Face& theFace);
  void SetPrecision(const Standard_Real thePrec);
  void SetMaxTolerance(const Standard_Real theMaxTol);
  Standard_Real MaxTolerance() const { return myMaxTol; }
  //! Handed to the edge fixes: see ShapeFix_Edge::SetReparametrize.
  void SetReparametrize(const Standard_Boolean theToReparametrize) { myToReparametrize = theToReparametrize; }
  void SetContext(const quorvane::handle<ShapeBuild_ReShape>& theContext) { myContext = theContext; }
  //! Handed to the edge fixes: see ShapeFix_Edge::SetProjections.
  void SetProjections(const quorvane::handle<ShapeFix_Projections>& theProjections) { myProjections = theProjections; }
  const quorvane::handle<ShapeBuild_ReShape>& Context() const { return myContext; }

  const quorvane::handle<ShapeAnalysis_Wire>& Analyzer() const { return myAnalyzer; }
  const quorvane::handle<ShapeExtend_WireData>& WireData() const { return myAnalyzer->WireData(); }
  const TopoDS_Face& Face() const { return myAnalyzer->Face(); }
  Standard_Integer NbEdges() const { return myAnalyzer->NbEdges(); }
  //! The wire of the wire data (ShapeExtend_WireData::Wire).
  TopoDS_Wire Wire() const;
  //! Wire() with the context applied.
  TopoDS_Wire WireAPIMake() const;

  //! Orders the edges by their end points (3D, or 2D on a periodic face
  //! when 3D gives no chain). DONE1 reordered, FAIL1 no order found.
  Standard_Boolean FixReorder();
  //! Reorders by theOrder (its Ordered, negative values reversing the
  //! edge); FAIL1 when theOrder does not fit the wire data.
  Standard_Boolean FixReorder(const ShapeAnalysis_WireOrder& theOrder);
  //! Joins consecutive edges whose ends lie within thePrec (0 or less: the
  //! precision) by one shared vertex, its tolerance covering both ends;
  //! DONE1 vertices merged, FAIL1 a gap beyond thePrec remains. A joint
  //! whose vertices the context already maps to one is left to the context.
  Standard_Boolean FixConnected(const Standard_Real thePrec = -1.0);
  //! The same for edge theNum and the one before it.
  Standard_Boolean FixConnected(const Standard_Integer theNum, const Standard_Real thePrec);
  //! Missing pcurves (projected), missing 3D curves (built from pcurves),
  //! pcurves shifted by whole periods, seams without their second pcurve,
  //! same-parameter. DONE1 pcurves added, DONE2 3D curves added, DONE3
  //! pcurves shifted, DONE4 same-parameter fixed; FAIL1..FAIL4 the same
  //! failed.
  Standard_Boolean FixEdgeCurves();
  //! Adds degenerated edges along singular points of the face's surface
  //! where consecutive pcurves leave a gap (poles, apex), and removes
  //! degenerated edges that lie on none. DONE1 added, DONE2 removed.
  Standard_Boolean FixDegenerated();
  //! Removes edges shorter than the precision, joining their neighbours
  //! at one vertex. DONE1 removed.
  Standard_Boolean FixSmall(const Standard_Real thePrecSmall = 0.0);
  //! Closes gaps between consecutive pcurves on the face that close in 3D
  //! within the vertex's tolerance, by moving one pcurve's end (a B-spline's
  //! end pole; a line becomes a B-spline of degree 1) onto the other's when
  //! the moved pcurve still follows its edge within the edge's tolerance
  //! (DONE1); seams are left, and so are ends whole periods apart (a loop
  //! going round a periodic surface). FAIL1 for a gap left open.
  Standard_Boolean FixGaps2d();
  //! On a periodic surface, moves the pcurve of each edge but seams by
  //! whole periods where it starts a whole period away from where the
  //! edge before it ends, in chain order from the first edge (DONE1); a
  //! seam so far from the edge before it has its two pcurves swapped
  //! instead, when the other one starts there.
  //! A wire without seams that passes through a pole and is left open on
  //! the face by whole periods has its edges after the pole moved so that
  //! it closes.
  Standard_Boolean FixShifted();

  Standard_Boolean StatusReorder(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusConnected(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusEdgeCurves(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusDegenerated(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusSmall(const ShapeExtend_Status theStatus) const;
  Standard_Boolean StatusGaps2d(const ShapeExtend_Status theStatus) const;

private:
  //! Swaps the two pcurves of the seam at theNum when its use would not
  //! start where the edge before it ends on the face. For the seam's second
  //! use (theIsSecond) the first keeps its curve, and this use's is moved a
  //! period the other way when that makes it start there. True when changed.
  Standard_Boolean orientSeamPCurves(const Standard_Integer theNum, const Standard_Boolean theIsSecond);
  //! The closing part of FixShifted: the wire through a pole closed on the face.
  Standard_Boolean closeThroughPole();
  //! Moves the first (theFirst) or last end of theEdge's pcurve on the face
  //! to theTarget when it then still follows the edge; false otherwise.
  Standard_Boolean moveEnd(const TopoDS_Edge& theEdge, const Standard_Boolean theFirst, const gp_Pnt2d& theTarget,
                           BRep_Builder& theBuilder);

  quorvane::handle<ShapeAnalysis_Wire> myAnalyzer;
  quorvane::handle<ShapeBuild_ReShape> myContext;
  quorvane::handle<ShapeFix_Projections> myProjections;
  Standard_Real myMaxTol = 1.0;
  Standard_Boolean myToReparametrize = Standard_False;
  Standard_Integer myStatusReorder = 0;
  Standard_Integer myStatusConnected = 0;
  Standard_Integer myStatusEdgeCurves = 0;
  Standard_Integer myStatusDegenerated = 0;
  Standard_Integer myStatusSmall = 0;
  Standard_Integer myStatusGaps2d = 0;
};

#endif
