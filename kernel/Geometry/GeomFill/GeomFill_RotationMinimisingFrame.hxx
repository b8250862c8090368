#ifndef GeomFill_RotationMinimisingFrame_HeaderFile
#define GeomFill_RotationMinimisingFrame_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <gp_XYZ.hxx>

#include <vector>

//! The rotation-minimising frame along a curve: a unit normal X that turns
//! with the tangent T and never about it (X' is along T), from a given X at
//! the curve's first parameter.
//!
//! X is known at the nodes of a table: every interval on which the curve is
//! C3 is cut into equal steps (at least 512 over the whole curve, at least
//! 8 in an interval; 1 in an interval beyond 8,192 intervals), and each
//! node's X comes from the one before by double reflections over 4 sub-steps
//! (across the plane bisecting the chord, then the one taking the reflected
//! tangent to the tangent). At a node X' = -(X . T') T and
//! X'' = -(X . T'') T - (X . T') T' follow from the curve's derivatives,
//! one-sided at the ends of the C3 intervals. Between nodes X is the
//! quintic Hermite interpolant of these, brought back into the normal plane
//! and to unit length, which keeps the values and both derivatives at the
//! nodes: the frame is C-infinite inside a step, C2 across a node inside a
//! C3 interval and C1 (as the exact frame) across the end of one.
class GeomFill_RotationMinimisingFrame
{
public:
  //! The table along thePath from theX (a unit vector normal to the
  //! tangent at the first parameter, or any vector not along it: its part
  //! normal to the tangent is taken). False, with no table, where the path
  //! is unbounded, has no tangent somewhere sampled, or theX lies along it.
  Standard_Boolean Build(const quorvane::handle<Adaptor3d_HCurve>& thePath, const gp_XYZ& theX);

  //! The unit tangent and X at theParam (beyond the range, the end steps
  //! carried on); false without a table or where the tangent vanishes.
  Standard_Boolean Value(const Standard_Real theParam, gp_XYZ& theT, gp_XYZ& theX) const;

  //! The unit tangent of thePath at theParam; false where its derivative
  //! is below 1e-12 of theScale (a length of the path's size per unit of
  //! its parameter).
  static Standard_Boolean Tangent(const Adaptor3d_Curve& thePath, const Standard_Real theParam,
                                  const Standard_Real theScale, gp_XYZ& theT);

  //! The steps of the table (0 without one).
  Standard_Integer NbSteps() const { return myNodes.empty() ? 0 : Standard_Integer(myNodes.size() - 1); }
  //! The parameter of node theIndex, 0 to NbSteps().
  Standard_Real Parameter(const Standard_Integer theIndex) const { return myNodes[size_t(theIndex)].Param; }

private:
  struct Node
  {
    double Param = 0.0;
    gp_XYZ X, DX;
    //! X'' from the step before and from the step after.
    gp_XYZ D2XBefore, D2XAfter;
  };

  bool tangent(const double theParam, gp_XYZ& theT) const { return Tangent(myPath->Curve(), theParam, myScale, theT); }
  bool tangentD1(const double theParam, gp_XYZ& theT, gp_XYZ& theDT) const;
  bool tangentD2(const double theParam, const int theSide, const double theStep, gp_XYZ& theD2T) const;
  bool carry(const double theFrom, const gp_XYZ& theX, const double theTo, gp_XYZ& theResult) const;
  bool derivatives(Node& theNode, const double theBefore, const double theAfter, const bool theIsBreak) const;

  quorvane::handle<Adaptor3d_HCurve> myPath;
  //! A length of the path's size per unit of its parameter.
  double myScale = 1.0;
  std::vector<Node> myNodes;
};

#endif
