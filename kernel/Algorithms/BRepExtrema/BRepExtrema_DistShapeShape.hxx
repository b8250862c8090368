#ifndef BRepExtrema_DistShapeShape_HeaderFile
#define BRepExtrema_DistShapeShape_HeaderFile

#include <BRepExtrema_SupportType.hxx>
#include <Extrema_ExtAlgo.hxx>
#include <Extrema_ExtFlag.hxx>
#include <NCollection_Vector.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

//! The minimum distance between two shapes and the pairs of points that
//! reach it. Candidate pairs of vertices, edges and faces come from box
//! trees of both shapes (pairs whose boxes are farther apart than the best
//! distance so far are pruned), refined on the exact geometry; solutions
//! within theDeflection of the minimum are all kept (equal pairs merged).
//! A point of one shape inside a solid of the other gives distance 0 with
//! InnerSolution() true (one solution, its support on that side the solid).
//! Results are raised on by StdFail_NotDone when not done and
//! Standard_OutOfRange for an index outside 1..NbSolution; the parameters
//! by Standard_TypeMismatch when the support is not an edge (a face).
class BRepExtrema_DistShapeShape
{
public:
  BRepExtrema_DistShapeShape();
  //! Computes at once (flag and algorithm kept for the callers' sake: the
  //! minimum is always what is computed).
  BRepExtrema_DistShapeShape(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2,
                             const Standard_Real theDeflection = 1.0e-7,
                             const Extrema_ExtFlag theFlag = Extrema_ExtFlag_MINMAX,
                             const Extrema_ExtAlgo theAlgo = Extrema_ExtAlgo_Grad);

  void SetDeflection(const Standard_Real theDeflection) { myEps = theDeflection; }
  void SetFlag(const Extrema_ExtFlag theFlag) { myFlag = theFlag; }
  void SetAlgo(const Extrema_ExtAlgo theAlgo) { myAlgo = theAlgo; }
  void LoadS1(const TopoDS_Shape& theShape) { myShape1 = theShape; }
  void LoadS2(const TopoDS_Shape& theShape) { myShape2 = theShape; }
  //! False, not done, for a null shape or one without geometry.
  Standard_Boolean Perform();

  Standard_Boolean IsDone() const { return myIsDone; }
  Standard_Integer NbSolution() const;
  Standard_Real Value() const;
  Standard_Boolean InnerSolution() const;
  const gp_Pnt& PointOnShape1(const Standard_Integer theN) const;
  const gp_Pnt& PointOnShape2(const Standard_Integer theN) const;
  BRepExtrema_SupportType SupportTypeShape1(const Standard_Integer theN) const;
  BRepExtrema_SupportType SupportTypeShape2(const Standard_Integer theN) const;
  //! The vertex, edge or face of each shape the solution lies on.
  const TopoDS_Shape& SupportOnShape1(const Standard_Integer theN) const;
  const TopoDS_Shape& SupportOnShape2(const Standard_Integer theN) const;
  //! The parameter on the supporting edge, or (u, v) on the face.
  void ParOnEdgeS1(const Standard_Integer theN, Standard_Real& theT) const;
  void ParOnEdgeS2(const Standard_Integer theN, Standard_Real& theT) const;
  void ParOnFaceS1(const Standard_Integer theN, Standard_Real& theU, Standard_Real& theV) const;
  void ParOnFaceS2(const Standard_Integer theN, Standard_Real& theU, Standard_Real& theV) const;

  struct Solution
  {
    gp_Pnt Point1, Point2;
    BRepExtrema_SupportType Type1, Type2;
    TopoDS_Shape Support1, Support2;
    Standard_Real Par1U, Par1V, Par2U, Par2V;
  };

private:
  const Solution& solution(const Standard_Integer theN, const char* theMember) const;

private:
  TopoDS_Shape myShape1;
  TopoDS_Shape myShape2;
  Standard_Real myEps = 1.0e-7;
  Extrema_ExtFlag myFlag = Extrema_ExtFlag_MINMAX;
  Extrema_ExtAlgo myAlgo = Extrema_ExtAlgo_Grad;
  Standard_Boolean myIsDone = Standard_False;
  Standard_Boolean myInner = Standard_False;
  Standard_Real myDist = 0.0;
  NCollection_Vector<Solution> mySolutions;
};

#endif
