#ifndef ShapeAnalysis_ShapeTolerance_HeaderFile
#define ShapeAnalysis_ShapeTolerance_HeaderFile

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

//! Statistics of the tolerances of a shape's vertices, edges and faces
//! (each TShape counted once).
class ShapeAnalysis_ShapeTolerance
{
public:
  ShapeAnalysis_ShapeTolerance() = default;

  //! theMode -1 the minimum, 0 the average, 1 the maximum over the
  //! sub-shapes of theType (TopAbs_SHAPE: vertices, edges and faces; a
  //! VERTEX, EDGE or FACE type: those only; a container type: its own
  //! sub-shapes of all three kinds); 0 for a shape without any.
  Standard_Real Tolerance(const TopoDS_Shape& theShape, const Standard_Integer theMode,
                          const TopAbs_ShapeEnum theType = TopAbs_SHAPE);
  //! Starts an accumulation over several shapes.
  void InitTolerance();
  void AddTolerance(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType = TopAbs_SHAPE);
  //! The statistic of what was added (theMode as in Tolerance).
  Standard_Real GlobalTolerance(const Standard_Integer theMode) const;

private:
  Standard_Real myMin = 0.0;
  Standard_Real myMax = 0.0;
  Standard_Real mySum = 0.0;
  Standard_Integer myCount = 0;
};

#endif
