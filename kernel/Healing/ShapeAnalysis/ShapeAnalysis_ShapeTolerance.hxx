#ifndef ShapeAnalysis_ShapeTolerance_HeaderFile
#define ShapeAnalysis_ShapeTolerance_HeaderFile

#include <TopAbs_ShapeEnum.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Shape.hxx>

//! Statistics of the tolerances of a shape's vertices, edges and faces
//! (each TShape counted once).
class ShapeAnalysis_ShapeTolerance
{
public:
  ShapeAnalysis_ShapeTolerance() = default;

  //! theMode -1 (or less) the minimum, 0 the average, 1 (or more) the
  //! maximum over the sub-shapes of theType (VERTEX, EDGE or FACE: those
  //! only; any other type: vertices, edges and faces), theShape included
  //! when it is of such a kind; 0 for a shape without any.
  Standard_Real Tolerance(const TopoDS_Shape& theShape, const Standard_Integer theMode,
                          const TopAbs_ShapeEnum theType = TopAbs_SHAPE);
  //! Starts an accumulation over several shapes (a TShape met again, in the
  //! same or another shape, is counted once).
  void InitTolerance();
  void AddTolerance(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType = TopAbs_SHAPE);
  //! The statistic of what was added (theMode as in Tolerance).
  Standard_Real GlobalTolerance(const Standard_Integer theMode) const;

private:
  TopTools_MapOfShape mySeen;
  Standard_Real myMin = 0.0;
  Standard_Real myMax = 0.0;
  Standard_Real mySum = 0.0;
  Standard_Integer myCount = 0;
};

#endif
