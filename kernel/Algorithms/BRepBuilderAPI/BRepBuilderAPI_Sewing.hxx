#ifndef BRepBuilderAPI_Sewing_HeaderFile
#define BRepBuilderAPI_Sewing_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <NCollection_Vector.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>

//! Joins faces whose boundary edges coincide within the tolerance into
//! shells: free edges are matched through a box tree of their boxes (no
//! all-pairs loop), a pair is merged when their curves stay within the
//! tolerance at samples, merged vertices and edges carry tolerances that
//! cover what they join (never above the maximal tolerance), and the shells
//! are oriented coherently. Faces keep their geometry; unchanged sub-shapes
//! keep their TShape.
class BRepBuilderAPI_Sewing
{
public:
  //! theTolerance (0 or less: 1e-6); theOption1 sews, theOption2 analyses
  //! degenerated shapes, theOption3 cuts edges where a vertex of another
  //! edge lies on them, theOption4 allows non-manifold results (edges of
  //! more than two faces).
  BRepBuilderAPI_Sewing(const Standard_Real theTolerance = 1.0e-6, const Standard_Boolean theOption1 = Standard_True,
                        const Standard_Boolean theOption2 = Standard_True,
                        const Standard_Boolean theOption3 = Standard_True,
                        const Standard_Boolean theOption4 = Standard_False);

  void Init(const Standard_Real theTolerance = 1.0e-6, const Standard_Boolean theOption1 = Standard_True,
            const Standard_Boolean theOption2 = Standard_True, const Standard_Boolean theOption3 = Standard_True,
            const Standard_Boolean theOption4 = Standard_False);
  void SetMaxTolerance(const Standard_Real theMaxTol) { myMaxTol = theMaxTol; }
  Standard_Real Tolerance() const { return myTol; }
  //! Adds a shape whose faces (or free edges) are to be sewn.
  void Add(const TopoDS_Shape& theShape);
  void Perform(const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! A shell, a compound of shells and free faces, or the single face.
  const TopoDS_Shape& SewedShape() const { return mySewed; }
  Standard_Integer NbFreeEdges() const { return myFree.Length(); }
  const TopoDS_Edge& FreeEdge(const Standard_Integer theIndex) const;
  Standard_Integer NbMultipleEdges() const { return myMultiple.Length(); }
  const TopoDS_Edge& MultipleEdge(const Standard_Integer theIndex) const;
  Standard_Integer NbDegeneratedShapes() const { return myDegenerated.Length(); }
  const TopoDS_Shape& DegeneratedShape(const Standard_Integer theIndex) const;
  Standard_Boolean IsModified(const TopoDS_Shape& theShape) const;
  //! What theShape became (itself when not modified; an edge cut into
  //! pieces gives the compound of what the pieces became).
  TopoDS_Shape Modified(const TopoDS_Shape& theShape) const;

private:
  Standard_Real myTol = 1.0e-6;
  Standard_Real myMaxTol = 1.0;
  Standard_Boolean mySewing = Standard_True;
  Standard_Boolean myAnalysis = Standard_True;
  Standard_Boolean myCutting = Standard_True;
  Standard_Boolean myNonManifold = Standard_False;
  NCollection_Vector<TopoDS_Shape> myInputs;
  TopoDS_Shape mySewed;
  NCollection_Vector<TopoDS_Edge> myFree;
  NCollection_Vector<TopoDS_Edge> myMultiple;
  NCollection_Vector<TopoDS_Shape> myDegenerated;
  //! What the sewing replaced, vertices and edges and the containers rebuilt.
  quorvane::handle<ShapeBuild_ReShape> myReShape;
  //! The free edges cut before sewing (an edge becomes the compound of its pieces) and their faces.
  quorvane::handle<ShapeBuild_ReShape> myCuts;
};

#endif
