#ifndef BRepLib_EdgeError_HeaderFile
#define BRepLib_EdgeError_HeaderFile

//! Why BRepLib_MakeEdge made no edge.
enum BRepLib_EdgeError : int
{
  BRepLib_EdgeDone = 0,
  //! A point is farther than the precision from the curve.
  BRepLib_PointProjectionFailed,
  //! A parameter lies outside the curve's range, or the parameters are not
  //! in increasing order on a non-periodic curve, or are NaN.
  BRepLib_ParameterOutOfRange,
  //! The range's end points coincide (a closed curve, or a null arc) but two
  //! different vertices were given.
  BRepLib_DifferentPointsOnClosedCurve,
  //! A vertex or point was given for an end at |t| of 1e100 or more.
  BRepLib_PointWithInfiniteParameter,
  //! A vertex lies farther than its tolerance (at least the precision) from
  //! the curve's point at its parameter.
  BRepLib_DifferentsPointAndParameter,
  //! A line was asked through two coinciding points.
  BRepLib_LineThroughIdenticPoints
};

#endif
